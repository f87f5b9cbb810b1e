#include "cli/make_command.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "class_set/class_set_json.h"
#include "class_set/name_list.h"
#include "class_set/sheet_code.h"
#include "core/random_source.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr std::string_view kPrefix = "tavimo-cli make: ";

int Refuse(std::ostream& err, int status, const std::string& reason) {
  err << kPrefix << reason << '\n';
  return status;
}

struct ReadNames {
  std::vector<std::u16string> names;
  std::string error;
};

ReadNames ReadNamesFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, "--names " + path + ": cannot be read"};
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return {{}, "--names " + path + ": cannot be read"};
  NameList list = ReadNameList(bytes, NameListFormatOf(path));
  if (!list.error.empty()) return {{}, "--names " + path + ": " + list.error};
  return {std::move(list.names), {}};
}

// The set the options describe, or the status and reason it is refused with.
struct SetOrRefusal {
  ClassSet set;
  int status = kMade;
  std::string reason;
};

SetOrRefusal RemakeFromCode(const MakeOptions& options) {
  const RemadeSheet remade = RemakeSheet(options.code);
  switch (remade.outcome) {
    case RemadeSheet::Outcome::BadCode:
      return {{}, kBadOptions, "--code " + options.code + ": " + remade.reason};
    case RemadeSheet::Outcome::NoProblemFits:
      return {{}, kTooFewProblems, "--code " + options.code + ": " + remade.reason};
    case RemadeSheet::Outcome::Remade:
      break;
  }
  return {SetOfRemadeSheet(remade, options.request.settings.title), kMade, {}};
}

SetOrRefusal MakeSet(const MakeOptions& options) {
  ClassSetRequest request = options.request;
  if (!options.namesFile.empty()) {
    ReadNames read = ReadNamesFile(options.namesFile);
    if (!read.error.empty()) return {{}, kBadOptions, read.error};
    request.names = std::move(read.names);
  }
  if (!options.seedGiven) request.seed = UnpredictableSeed() % kSeedCount;
  ClassSetResult result = MakeClassSet(request);
  switch (result.outcome) {
    case ClassSetResult::Outcome::Made:
      return {std::move(result.set), kMade, {}};
    case ClassSetResult::Outcome::InvalidRequest:
      return {{}, kBadOptions, result.reason};
    case ClassSetResult::Outcome::NoProblemFits:
      return {{},
              kTooFewProblems,
              "no problem fits these settings: widen the numbers (--digits, --min, --max) or "
              "change --carry"};
    case ClassSetResult::Outcome::NotEnoughProblems:
      return {{},
              kTooFewProblems,
              result.reason +
                  ". Widen the numbers, make fewer sheets, or add --allow-repeats to let a "
                  "problem come again on another sheet"};
  }
  return {{}, kBadOptions, "unknown outcome"};
}

std::string PagesSaid(std::size_t sheets, AnswerOrder order) {
  const std::size_t pages = order == AnswerOrder::None ? sheets : 2 * sheets;
  return std::to_string(sheets) + (sheets == 1 ? " sheet, " : " sheets, ") + std::to_string(pages) +
         (pages == 1 ? " page" : " pages");
}

}  // namespace

int RunMake(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err) {
  SetOrRefusal made = options.code.empty() ? MakeSet(options) : RemakeFromCode(options);
  if (made.status != kMade) return Refuse(err, made.status, made.reason);
  const std::size_t sheets = made.set.sheets.size();

  if (options.json) {
    const std::string json = ClassSetJson(made.set) + "\n";
    if (options.output.empty()) {
      out << json << std::flush;
      return out ? kMade : Refuse(err, kNotWritten, "standard output cannot be written");
    }
    const ServiceResult written = files.WriteText(json, options.output);
    if (!written.Succeeded()) return Refuse(err, kNotWritten, ToUtf8(written.message));
    out << options.output << ": " << sheets << (sheets == 1 ? " sheet" : " sheets") << '\n';
    return kMade;
  }

  const ServiceResult written = files.WritePdf(ClassSetDocument(std::move(made.set), options.print),
                                               options.paper, options.output);
  if (!written.Succeeded()) return Refuse(err, kNotWritten, ToUtf8(written.message));
  out << options.output << ": " << PagesSaid(sheets, options.print.answerOrder) << '\n';
  return kMade;
}

}  // namespace tavimo
