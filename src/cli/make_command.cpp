/*
 * Carries out the make command. RunMake wraps Make so that any exception becomes one line on err
 * and an exit status. Make first refuses an -o name that already holds something other than a
 * file. It then takes one of three paths: a drill, a sheet remade from --code, or a new class set.
 * Each path ends in WriteMade, which writes JSON (to the file or to out) or the PDF through
 * SetFiles and then prints a summary line. Every refusal goes through Refuse, which adds the
 * command's prefix and returns the status it was given.
 */
#include "cli/make_command.h"

#include <exception>
#include <functional>
#include <new>
#include <ostream>

#include "class_set/class_set_json.h"
#include "class_set/name_list.h"
#include "class_set/no_problem_cause.h"
#include "class_set/sheet_code.h"
#include "cli/drill_command.h"
#include "cli/make_messages.h"
#include "core/random_source.h"
#include "output/bounded_file.h"
#include "script/message_text.h"

namespace tavimo {

namespace {

constexpr std::string_view kPrefix = "tavimo-cli make: ";

int Refuse(std::ostream& err, int status, const std::string& reason) {
  // Flushed at once so the line is out before the status is returned and the process ends.
  err << kPrefix << reason << '\n' << std::flush;
  return status;
}

// The set the options describe, or the status and reason it is refused with.
struct SetOrRefusal {
  ClassSet set;
  // Left at kMade only when set holds a made set; a refusal leaves set empty and says why in
  // reason.
  int status = kMade;
  std::string reason;
};

SetOrRefusal Refused(int status, std::string reason) {
  return {{}, status, std::move(reason)};
}

// Why -o cannot be written before anything is made: a name that is not a file's.
std::optional<std::string> OutputRefusal(const std::string& path) {
  // An empty -o means output goes to standard output, so there is no name to check.
  if (path.empty()) return std::nullopt;
  // A trailing slash is taken as a folder without looking at the disk, so "out/" is refused even
  // when nothing is there.
  if (path.ends_with('/')) return NotAFileMessage(path, PathKind::Folder);
  const PathKind kind = PathKindAt(path);
  // Unknown is let through here; the write itself then finds what the name holds.
  if (kind == PathKind::Nothing || kind == PathKind::File || kind == PathKind::Unknown) {
    return std::nullopt;
  }
  return NotAFileMessage(path, kind);
}

struct ReadNames {
  std::vector<std::u16string> names;
  std::string error;
};

ReadNames ReadNamesFile(const std::string& path) {
  // The read stops at kLargestNameList bytes, so a wrong, huge file is refused as too large rather
  // than loaded whole.
  BoundedFileRead read = ReadFileBounded(path, kLargestNameList);
  if (read.fault != FileReadFault::None) return {{}, NamesFileMessage(path, read)};
  // The list's format is chosen from the path, for example by its extension.
  NameList list = ReadNameList(read.bytes, NameListFormatOf(path));
  if (list.fault != NameListFault::None) {
    return {{}, NameListMessage(path, list.fault, list.line)};
  }
  return {std::move(list.names), {}};
}

SetOrRefusal RemakeFromCode(const MakeOptions& options) {
  // A remade sheet takes only the code and the title from the options; the other settings come
  // from the code.
  const RemadeSheet remade = RemakeSheet(options.code);
  switch (remade.outcome) {
    case RemadeSheet::Outcome::BadCode:
      return Refused(kBadOptions, CodeMessage(options.code, remade.fault));
    case RemadeSheet::Outcome::NoProblemFits:
      // No set was ever made of such settings; the options that would loosen them do not go
      // with a code.
      return Refused(kTooFewProblems, "--code " + Quoted(options.code) +
                                          ": the settings of this code allow no problem; no set "
                                          "has printed it");
    case RemadeSheet::Outcome::Remade:
      break;
  }
  return {SetOfRemadeSheet(remade, options.request.settings.title), kMade, {}};
}

SetOrRefusal MakeSet(const MakeOptions& options) {
  // A copy, so the names read from the file and a drawn seed never change the caller's options.
  ClassSetRequest request = options.request;
  if (!options.namesFile.empty()) {
    ReadNames read = ReadNamesFile(options.namesFile);
    if (!read.error.empty()) return Refused(kBadOptions, read.error);
    request.names = std::move(read.names);
  }
  // Reduced modulo kSeedCount so a drawn seed always lies in the 0 to kSeedCount - 1 range that
  // MakeClassSet accepts.
  if (!options.seedGiven) request.seed = UnpredictableSeed() % kSeedCount;
  ClassSetResult result = MakeClassSet(request);
  switch (result.outcome) {
    case ClassSetResult::Outcome::Made:
      return {std::move(result.set), kMade, {}};
    case ClassSetResult::Outcome::InvalidRequest:
      return Refused(kBadOptions, RequestFaultMessage(result.fault));
    case ClassSetResult::Outcome::NoProblemFits:
      return Refused(kTooFewProblems,
                     NoProblemFitsMessage(WhyNoProblemFits(request.settings, request.choices)));
    case ClassSetResult::Outcome::NotEnoughProblems:
      return Refused(kTooFewProblems, TooFewProblemsMessage(result.available, result.needed));
  }
  // Reached only by an outcome value outside the four listed.
  return Refused(kBadOptions, "unknown outcome");
}

std::string PagesSaid(std::size_t sheets, AnswerOrder order) {
  // Each sheet has an answer page unless the order is None: 40 sheets with answers gives "40
  // sheets, 80 pages", and 1 sheet without them gives "1 sheet, 1 page".
  const std::size_t pages = order == AnswerOrder::None ? sheets : 2 * sheets;
  return Counted(static_cast<std::int64_t>(sheets), "sheet", "sheets") + ", " +
         Counted(static_cast<std::int64_t>(pages), "page", "pages");
}

int NotWritten(std::ostream& err, const std::string& path, const SetFileWrite& written) {
  switch (written.outcome) {
    case SetFileWrite::Outcome::NotAFile:
      // What the name holds came from the user, so this is a bad-options status; every other case
      // here is a write that failed.
      return Refuse(err, kBadOptions, NotAFileMessage(path, written.existing));
    case SetFileWrite::Outcome::Failed:
      return Refuse(err, kNotWritten,
                    NotWrittenMessage(path, written.error, IsFolder(FolderOf(path))));
    case SetFileWrite::Outcome::NotDrawn:
      return Refuse(err, kNotWritten,
                    "cannot write " + Quoted(path) + ": the PDF could not be drawn");
    case SetFileWrite::Outcome::Unavailable:
      return Refuse(err, kNotWritten,
                    "writing files needs the build with Qt (TAVIMO_BUILD_DESKTOP=ON)");
    case SetFileWrite::Outcome::Written:
      // Callers check Written first, so this case only completes the switch.
      break;
  }
  return kMade;
}

// The line that says what was written; a written file whose line cannot be said still ends the
// run with a failure, as standard output is part of what the user asked for.
int Summary(std::ostream& out, std::ostream& err, const std::string& path,
            const std::string& what) {
  out << ShownInMessage(path) << ": " << what << '\n' << std::flush;
  // A failed summary turns a written file into a kNotWritten exit, as the comment above explains.
  if (out) return kMade;
  return Refuse(err, kNotWritten,
                Quoted(path) + " was written, but standard output cannot be written");
}

// Writes what was made: the JSON (made only when asked for) to the file or to out, or the PDF.
int WriteMade(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err,
              std::size_t sheets, const std::function<std::string()>& json,
              const std::function<PrintDocument()>& document, const std::string& pagesSaid) {
  // json and document are callables so that only the chosen form is ever built; each is called at
  // most once.
  if (options.json) {
    const std::string text = json() + "\n";
    if (options.output.empty()) {
      out << text << std::flush;
      // With no -o, the JSON on standard output is the whole result, so a failed stream is a
      // failed run.
      return out ? kMade : Refuse(err, kNotWritten, "standard output cannot be written");
    }
    const SetFileWrite written = files.WriteText(text, options.output);
    if (!written.Written()) return NotWritten(err, options.output, written);
    // The JSON summary counts sheets only, since JSON has no pages.
    return Summary(out, err, options.output,
                   Counted(static_cast<std::int64_t>(sheets), "sheet", "sheets"));
  }

  // document() is called once here; Make's version moves the set into the document.
  const SetFileWrite written = files.WritePdf(document(), options.paper, options.output);
  if (!written.Written()) return NotWritten(err, options.output, written);
  return Summary(out, err, options.output, pagesSaid);
}

// A drill's sheets (百ます, 九九), made by their own rules and written as a set's are.
int MakeDrillSet(const MakeOptions& options, SetFiles& files, std::ostream& out,
                 std::ostream& err) {
  std::vector<std::u16string> names;
  if (!options.namesFile.empty()) {
    ReadNames read = ReadNamesFile(options.namesFile);
    if (!read.error.empty()) return Refuse(err, kBadOptions, read.error);
    names = std::move(read.names);
  }
  // MakeDrill returns the status, the reason, the counts, the JSON and the document together, so a
  // refusal needs nothing more.
  DrillMade made = MakeDrill(options, std::move(names));
  if (made.status != kMade) return Refuse(err, made.status, made.reason);
  // A drill states its own page count, unlike PagesSaid, which doubles the sheets when answers are
  // on.
  const std::string pagesSaid = Counted(static_cast<std::int64_t>(made.sheets), "sheet", "sheets") +
                                ", " +
                                Counted(static_cast<std::int64_t>(made.pages), "page", "pages");
  return WriteMade(
      options, files, out, err, made.sheets, [&] { return made.json; },
      [&] { return std::move(made.document); }, pagesSaid);
}

int Make(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err) {
  // Checked before anything is made, so a bad -o is refused without the cost of building the set.
  if (auto refusal = OutputRefusal(options.output)) return Refuse(err, kBadOptions, *refusal);
  // A code that names a drill sheet also takes the drill path, even without --drill.
  if (options.drill || IsDrillCode(options.code)) return MakeDrillSet(options, files, out, err);
  SetOrRefusal made = options.code.empty() ? MakeSet(options) : RemakeFromCode(options);
  if (made.status != kMade) return Refuse(err, made.status, made.reason);
  const std::size_t sheets = made.set.sheets.size();
  return WriteMade(
      options, files, out, err, sheets, [&] { return ClassSetJson(made.set); },
      [&] { return ClassSetDocument(std::move(made.set), options.print); },
      PagesSaid(sheets, options.print.answerOrder));
}

}  // namespace

int RunMake(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err) {
  // Any exception from making or writing becomes one line and kNotWritten; the catch-all covers
  // thrown values that are not std::exception.
  try {
    return Make(options, files, out, err);
  } catch (const std::bad_alloc&) {
    return Refuse(err, kNotWritten, "stopped: out of memory; nothing was written");
  } catch (const std::exception& fault) {
    return Refuse(
        err, kNotWritten,
        "stopped by an internal fault (" + ShownInMessage(fault.what()) + "); nothing was written");
  } catch (...) {
    return Refuse(err, kNotWritten, "stopped by an internal fault; nothing was written");
  }
}

}  // namespace tavimo
