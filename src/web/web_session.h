#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random_source.h"
#include "output/memory_clipboard.h"
#include "output/print_document.h"
#include "output/service_result.h"
#include "script/state_dump.h"
#include "ui/application.h"
#include "web/kept_outputs.h"

namespace tavimo {

// The program as a web page runs it: the same Application as the desktop's and the driver's, whose
// outputs are kept for the page to print, save or show. The page draws the windows from
// FormsJson, routes the user's actions as script lines (the names the driver's scripts use), and
// draws every output's pages from PagesJson: the pages the desktop's PDF is drawn from.
class WebSession {
 public:
  // With a seed, the sheets are those of the driver's run with the same seed.
  explicit WebSession(std::optional<std::uint64_t> seed = std::nullopt,
                      TwipSize screen = {28800, 16200});
  ~WebSession();
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // Plays one line of the driver's script language ("click Tavimo.Command12", "type KazuSet.Text1
  // 12", "blur …", "close …"); the reason when the line is refused, else empty. A "dump" line
  // leaves its dump for TakeDumps.
  std::string Play(std::string_view line);
  // The user replaced the whole text of a box with text (UTF-8, CR LF line ends): as "type", but
  // for the many-line boxes too, whose text a script line cannot hold. The reason when refused.
  std::string Type(std::string_view window, std::string_view control, std::string_view text);
  // The dumps of the lines played since the last call, one a line, as the driver writes them.
  std::string TakeDumps();
  // The state and the windows as the driver's dump gives them.
  std::string DumpJson() const;
  // Every window and control, as designed and as now (web/forms_json.h).
  std::string FormsJson() const;
  bool HasEnded() const;

  // The file the next file dialog answers with (once), as the browser's file chooser read it.
  void OfferFile(std::string name, std::string bytes);
  // When the last action asked for a file and none was offered: the choice as one line of JSON,
  // {"title":"…","kind":"…","suffixes":["txt","csv"],"maxBytes":N}, for the page to open the
  // browser's chooser with and play the action again with the file; else empty. Asked once.
  std::string TakeFileAsked();

  // What the program has printed, saved, previewed or transferred, in order, as one line of JSON:
  // [{"kind":"print"|"pdf"|"preview"|"document","title":"…","paper":"a4"|"b5"|null,
  //   "pages":N (on the document's own paper, A4 when it asks for none; 0 for a document)},…]
  std::string OutputsJson();
  // The page has made a PDF or a transferred document into a file, or not: outcome "written",
  // "stopped" (中止), or else it failed, for the reason why. The window that asked for it says so
  // in its status line as the desktop's does once its file is written (an output the page has yet
  // to make claims nothing). Nothing for an output that awaits no word, or has had its word.
  void EndOutput(int output, std::string_view outcome, std::string_view why);
  int OutputCount() const { return static_cast<int>(outputs_.size()); }
  // Pages [first, first + count) of an output (count < 0: to the end), laid out on the paper given
  // ("a4", "b5") or, when that is empty, on the document's own (A4 when it asks for none), as
  // output/page_json.h writes them; an empty object for an output that is no document.
  std::string PagesJson(int output, std::string_view paper = {}, int first = 0, int count = -1);
  // The text a print job keeps beside its pages (a worked key's text art); may be empty.
  std::string OutputText(int output) const;
  // A transferred document's files, to be put into one package in their order (the first stored
  // uncompressed), and the name the package goes by, as one line of JSON:
  // {"name":"tavimo.odt","files":[{"name":"mimetype","text":"…"},…]}; {} for any other output.
  std::string DocumentJson(int output) const;

 private:
  struct Laid;
  // A PDF or a document the page is to write, and what the window that asked for it says once it
  // is written.
  struct AwaitedOutput {
    std::string window;
    std::u16string done;
  };
  OutputRecord Record() const;
  void AwaitNewOutputs(std::string_view window, std::size_t outputsBefore);
  const Laid& LaidOut(int output, std::optional<PaperSize> paper);

  RunRandom random_;
  KeptOutputs outputs_;
  KeepingPrinter printer_{outputs_};
  KeepingPdfExport pdf_{outputs_};
  KeepingDocuments documents_{outputs_};
  MemoryClipboard clipboard_;
  OfferedFileChooser files_;
  std::unique_ptr<Application> application_;
  std::string dumps_;
  std::unique_ptr<Laid> laid_;           // the last output laid out, kept for its next pages
  std::vector<std::size_t> pageCounts_;  // of the outputs counted so far, on their own paper
  std::map<int, AwaitedOutput> awaited_;
};

}  // namespace tavimo
