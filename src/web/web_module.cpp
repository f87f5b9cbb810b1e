// The module a web page loads (WebAssembly, with embind): a session of the program and its JSON.
//   const tavimo = await TavimoModule();
//   const session = new tavimo.Session("7");        // a seed as decimal digits, or "" for none
//   session.play("click KazuSet.Command1");          // "" when played, else why not
//   JSON.parse(session.forms());                     // web/forms_json.h
//   JSON.parse(session.outputs());                   // WebSession::OutputsJson
//   JSON.parse(session.pages(0, "", 0, -1));         // output/page_json.h
//   session.offerFile("names.csv", uint8Array);      // before the click that opens the chooser
//   session.delete();
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <optional>
#include <string>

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
  std::string TakeDumps() { return session_.TakeDumps(); }
  std::string Dump() const { return session_.DumpJson(); }
  std::string Forms() const { return session_.FormsJson(); }
  bool Ended() const { return session_.HasEnded(); }
  std::string Outputs() { return session_.OutputsJson(); }
  std::string Pages(int output, const std::string& paper, int first, int count) {
    return session_.PagesJson(output, paper, first, count);
  }
  std::string OutputText(int output) const { return session_.OutputText(output); }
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
      .function("pages", &Session::Pages)
      .function("outputText", &Session::OutputText)
      .function("offerFile", &Session::OfferFile);
}
