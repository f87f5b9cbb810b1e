#pragma once

#include <string>

namespace tavimo {

// What a platform service made of one request.
struct ServiceResult {
  enum class Outcome { Success, Cancelled, Failed };
  Outcome outcome = Outcome::Success;
  // For the user: why it failed, or, on success, where the result went when that is worth saying.
  std::u16string message;

  static ServiceResult Success() { return {}; }
  static ServiceResult Success(std::u16string note) { return {Outcome::Success, std::move(note)}; }
  static ServiceResult Cancelled() { return {Outcome::Cancelled, {}}; }
  static ServiceResult Failed(std::u16string why) { return {Outcome::Failed, std::move(why)}; }

  bool Succeeded() const { return outcome == Outcome::Success; }
};

}  // namespace tavimo
