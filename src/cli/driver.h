#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/state_dump.h"
#include "core/random_source.h"
#include "ui/application.h"

namespace tavimo {

struct DriverOptions {
  // With a seed, clock readings become a counter, so one script gives the same sheets everywhere.
  std::optional<std::uint64_t> seed;
  std::string printTo;
  std::string documentsTo;
};

// Plays the application from script lines instead of a mouse.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  ~Driver();

  // Runs one line; returns the reason when the line is an error.
  std::optional<std::string> Execute(std::string_view line, std::ostream& out);
  bool HasEnded() const { return application_->HasEnded(); }
  const Application& App() const { return *application_; }
  const OutputRecord& Outputs() const { return outputs_; }

 private:
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Application> application_;
  OutputRecord outputs_;
};

// Runs a whole script: 0 when it ran to its end or the program ended, 2 on an error line.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const DriverOptions& options);

}  // namespace tavimo
