#pragma once

#include <string>

namespace tavimo {

// What a platform service made of one request.
struct ServiceResult {
  enum class Outcome { Success, Cancelled, Failed };
  Outcome outcome = Outcome::Success;
  std::u16string message;  // for the user, when it failed

  static ServiceResult Success() { return {}; }
  static ServiceResult Cancelled() { return {Outcome::Cancelled, {}}; }
  static ServiceResult Failed(std::u16string why) { return {Outcome::Failed, std::move(why)}; }

  bool Succeeded() const { return outcome == Outcome::Success; }
};

}  // namespace tavimo
