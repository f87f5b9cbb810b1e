#pragma once

#include <string>

namespace tavimo {

// What a platform service made of one request.
struct ServiceResult {
  // NotWritten: a file the request was to make could not be written whole, and is not there. The
  // user is told of it wherever a failing printer step is passed over in silence: a PDF file
  // never fails unseen.
  enum class Outcome { Success, Cancelled, Failed, NotWritten };
  Outcome outcome = Outcome::Success;
  // For the user: why it failed, or, on success, where the result went when that is worth saying.
  std::u16string message;

  static ServiceResult Success() { return {}; }
  static ServiceResult Success(std::u16string note) { return {Outcome::Success, std::move(note)}; }
  static ServiceResult Cancelled() { return {Outcome::Cancelled, {}}; }
  static ServiceResult Failed(std::u16string why) { return {Outcome::Failed, std::move(why)}; }
  static ServiceResult NotWritten(std::u16string why) {
    return {Outcome::NotWritten, std::move(why)};
  }

  bool Succeeded() const { return outcome == Outcome::Success; }
};

}  // namespace tavimo
