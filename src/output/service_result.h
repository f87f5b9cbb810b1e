#pragma once

#include <string>

namespace tavimo {

// What a platform service made of one request.
struct ServiceResult {
  // Cancelled: the user said no before anything was done (a dialog closed). Stopped: the user
  // stopped the work halfway ("中止"), and nothing came of it: no file, no print job.
  // NotWritten: a file the request was to make could not be written whole, and is not there. The
  // user is told of it wherever a failing printer step is passed over in silence: a PDF file
  // never fails unseen.
  enum class Outcome { Success, Cancelled, Stopped, Failed, NotWritten };
  Outcome outcome = Outcome::Success;
  // For the user: why it failed, or, on success, where the result went when that is worth saying.
  std::u16string message;
  // On success, the file the result went into where the user chose it: its folder and its name,
  // as the user knows them (empty when the user chose no file).
  std::u16string folder = {};
  std::u16string file = {};

  static ServiceResult Success() { return {}; }
  static ServiceResult Success(std::u16string note) { return {Outcome::Success, std::move(note)}; }
  static ServiceResult SavedAs(std::u16string folder, std::u16string file) {
    return {Outcome::Success, {}, std::move(folder), std::move(file)};
  }
  static ServiceResult Cancelled() { return {Outcome::Cancelled, {}}; }
  static ServiceResult Stopped() { return {Outcome::Stopped, {}}; }
  static ServiceResult Failed(std::u16string why) { return {Outcome::Failed, std::move(why)}; }
  static ServiceResult NotWritten(std::u16string why) {
    return {Outcome::NotWritten, std::move(why)};
  }

  bool Succeeded() const { return outcome == Outcome::Success; }
};

}  // namespace tavimo
