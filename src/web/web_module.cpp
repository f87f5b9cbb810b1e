// The module a web page loads (WebAssembly, with embind): a session of the program and its JSON.
//   const tavimo = await TavimoModule();
//   const session = new tavimo.Session("7");        // a seed as decimal digits, or "" for none
//   session.play("click KazuSet.Command1");          // "" when played, else why not
//   JSON.parse(session.forms());                     // web/forms_json.h
//   JSON.parse(session.outputs());                   // WebSession::OutputsJson
//   JSON.parse(session.pages(0, "", 0, -1));         // output/page_json.h
//   session.endOutput(0, "written", "");              // or "stopped", or "failed" and why
//   JSON.parse(session.document(1));                 // a transfer's files,
//   WebSession::DocumentJson session.offerFile("names.csv", uint8Array);      // before the click
//   that opens the chooser session.takeFileAsked();                         // the chooser a click
//   found nothing offered to session.type("MatomeSet", "Text3", "a\r\nb");    // a box's whole
//   text, many lines too tavimo.fitClient(w, h, sheetRoom, roomW, roomH)  // ui/window_fit.h, in
//   CSS pixels tavimo.fileNameFor("1年 たしざん", ".pdf")       // a download's name,
//   output/file_name.h session.delete();
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <optional>
#include <string>

#include "core/utf8.h"
#include "output/file_name.h"
#include "ui/window_fit.h"
#include "web/web_session.h"

namespace {

using emscripten::val;

std::optional<std::uint64_t> SeedOf(const std::string& digits) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return seed;
}

class Session {
 public:
  explicit Session(const std::string& seed) : session_(SeedOf(seed)) {}
  std::string Play(const std::string& line) { return session_.Play(line); }
  std::string Type(const std::string& window, const std::string& control, const std::string& text) {
    return session_.Type(window, control, text);
  }
  std::string TakeDumps() { return session_.TakeDumps(); }
  std::string Dump() const { return session_.DumpJson(); }
  std::string Forms() const { return session_.FormsJson(); }
  bool Ended() const { return session_.HasEnded(); }
  std::string Outputs() { return session_.OutputsJson(); }
  std::string TakeFileAsked() { return session_.TakeFileAsked(); }
  int OutputCount() const { return session_.OutputCount(); }
  std::string Pages(int output, const std::string& paper, int first, int count) {
    return session_.PagesJson(output, paper, first, count);
  }
  std::string OutputText(int output) const { return session_.OutputText(output); }
  void EndOutput(int output, const std::string& outcome, const std::string& why) {
    session_.EndOutput(output, outcome, why);
  }
  std::string Document(int output) const { return session_.DocumentJson(output); }
  // The bytes come as a Uint8Array, copied in one go into the module's memory.
  void OfferFile(const std::string& name, const val& bytes) {
    std::string copy(bytes["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", bytes);
    session_.OfferFile(name, std::move(copy));
  }

 private:
  tavimo::WebSession session_;
};

// How the windows fit the browser's window: the desktop's rules, for the page to draw by.
val FitClient(int width, int height, int sheetRoom, int roomWidth, int roomHeight) {
  const tavimo::ClientFit fit =
      tavimo::FitClient({width, height}, sheetRoom, {roomWidth, roomHeight});
  val result = val::object();
  result.set("scale", fit.scale);
  result.set("left", fit.left);
  result.set("growDown", fit.growDown);
  return result;
}

double ShrinkToFit(int width, int height, int roomWidth, int roomHeight) {
  return tavimo::ShrinkToFit({width, height}, {roomWidth, roomHeight});
}

val KeepInside(int left, int top, int width, int height, int roomWidth, int roomHeight) {
  const tavimo::ScreenRect inside =
      tavimo::KeepInside({left, top, width, height}, {0, 0, roomWidth, roomHeight});
  val result = val::object();
  result.set("left", inside.left);
  result.set("top", inside.top);
  return result;
}

// The name a download of a document with this title gets, as the desktop's save dialog proposes
// it ("プリント.pdf" for a title that leaves nothing).
std::string FileNameFor(const std::string& title, const std::string& suffix) {
  return tavimo::ToUtf8(
      tavimo::FileNameFor(tavimo::FromUtf8(title), tavimo::FromUtf8(suffix), u"プリント"));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tavimo) {
  emscripten::class_<Session>("Session")
      .constructor<const std::string&>()
      .function("play", &Session::Play)
      .function("takeDumps", &Session::TakeDumps)
      .function("dump", &Session::Dump)
      .function("forms", &Session::Forms)
      .function("ended", &Session::Ended)
      .function("outputs", &Session::Outputs)
      .function("outputCount", &Session::OutputCount)
      .function("takeFileAsked", &Session::TakeFileAsked)
      .function("pages", &Session::Pages)
      .function("outputText", &Session::OutputText)
      .function("endOutput", &Session::EndOutput)
      .function("document", &Session::Document)
      .function("offerFile", &Session::OfferFile)
      .function("type", &Session::Type);
  emscripten::function("fitClient", &FitClient);
  emscripten::function("shrinkToFit", &ShrinkToFit);
  emscripten::function("keepInside", &KeepInside);
  emscripten::function("fileNameFor", &FileNameFor);
}
