#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tavimo {

// Sets an environment variable for as long as it lives; then it is as it was, or unset again.
class Environment {
 public:
  Environment(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~Environment() {
    if (had_) {
      qputenv(name_, was_);
    } else {
      qunsetenv(name_);
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray was_;
};

}  // namespace tavimo
