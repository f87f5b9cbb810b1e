// A class set of a thousand sheets with their answer pages as one PDF file, as `tavimo-cli make`
// writes it: sheets per second, and where the time goes (making the set, laying out the pages,
// drawing them into the PDF, writing the file).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "class_set/class_set_maker.h"
#include "class_set/set_document.h"
#include "output/designed_widths.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"
#include "qt/launch/freed_memory.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/page_painter.h"

namespace {

using namespace tavimo;

// Every phase makes, lays out, draws or writes this many sheets per iteration, and SheetsPerSecond
// multiplies by it.
constexpr int kSheets = kMaxSheets;

struct SetCase {
  const char* name;
  ClassSetSettings settings;
};

// Only the four rule fields and the title are set, and the rest keep their defaults; the Japanese
// title puts Japanese text on every page.
ClassSetSettings Settings(SheetKind kind, Operation operation, int rangeMode, CarryRule carryRule) {
  ClassSetSettings s;
  s.kind = kind;
  s.operation = operation;
  s.rangeMode = rangeMode;
  s.carryRule = carryRule;
  s.title = u"けいさんドリル";
  return s;
}

// Register crosses each case with all five phases, so these three cases give fifteen benchmarks.
const SetCase kCases[] = {
    {"normal_two_digit_addition_with_carry",
     Settings(SheetKind::Normal, Operation::Addition, 3, CarryRule::Required)},
    {"column_three_digits_times_two",
     Settings(SheetKind::Column, Operation::Multiplication, 5, CarryRule::Mixed)},
    {"column_three_digits_by_two",
     Settings(SheetKind::Column, Operation::Division, 5, CarryRule::Mixed)},
};

// The fixed seed makes every call produce the same set, so each phase of one case works on the
// same sheets.
ClassSet MakeSet(const ClassSetSettings& settings) {
  ClassSetRequest request;
  request.settings = settings;
  request.sheetCount = kSheets;
  request.seed = 2024;
  // Everyday pools hold fewer than 15,000 problems: the set goes round them again.
  request.allowRepeats = true;
  return MakeClassSet(request).set;
}

const QPageSize kA4(QPageSize::A4);

// A PDF writer into memory, set up as DocumentPdf sets it up.
struct PdfInMemory {
  // The buffer is declared before the writer: it must exist when the writer is built on its
  // address, and it must outlive the writer, since members are destroyed in reverse order.
  QBuffer buffer;
  QPdfWriter pdf{&buffer};

  PdfInMemory() {
    buffer.open(QIODevice::WriteOnly);
    pdf.setResolution(1200);
    pdf.setPageSize(kA4);
    pdf.setPageOrientation(QPageLayout::Portrait);
  }
};

// kIsRate divides the total by the measured time; with UseRealTime that is wall time, so 3
// iterations of 1,000 sheets in 1.5 s read as 2,000 sheets/s.
void SheetsPerSecond(benchmark::State& bench) {
  bench.counters["sheets/s"] = benchmark::Counter(static_cast<double>(bench.iterations()) * kSheets,
                                                  benchmark::Counter::kIsRate);
}

// Everything `tavimo-cli make` does after reading its options.
void WholeSet(benchmark::State& bench, const ClassSetSettings& settings) {
  // Faces and the temporary folder are set up once, outside the timed loop; the same file is
  // replaced each iteration and goes away with the folder.
  FontFaces faces;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("set.pdf"));
  for (auto _ : bench) {
    const std::optional<QByteArray> pdf =
        DocumentPdf(ClassSetDocument(MakeSet(settings), {}), kA4, faces);
    if (!pdf || !WriteFileWhole(path, *pdf, ExistingName::Replace).Written()) {
      bench.SkipWithError("not written");
    }
  }
  SheetsPerSecond(bench);
}

void Making(benchmark::State& bench, const ClassSetSettings& settings) {
  for (auto _ : bench) benchmark::DoNotOptimize(MakeSet(settings).sheets.data());
  SheetsPerSecond(bench);
}

void LayingOut(benchmark::State& bench, const ClassSetSettings& settings) {
  PdfInMemory device;
  DesignedTextWidths widths;
  const PrintDocument document = ClassSetDocument(MakeSet(settings), {});
  // The document is built once; only the layout onto the PDF writer's paper is timed.
  for (auto _ : bench) benchmark::DoNotOptimize(document.layOut(PaperOf(device.pdf), widths));
  SheetsPerSecond(bench);
}

void Drawing(benchmark::State& bench, const ClassSetSettings& settings) {
  FontFaces faces;
  std::vector<Page> pages;
  {
    PdfInMemory device;
    DesignedTextWidths widths;
    pages = ClassSetDocument(MakeSet(settings), {}).layOut(PaperOf(device.pdf), widths);
  }
  for (auto _ : bench) {
    // A new device each iteration starts an empty buffer, and End finishes the PDF, so each
    // iteration draws one whole file.
    PdfInMemory device;
    PagePainter painter(device.pdf, faces);
    for (const Page& page : pages) painter.Paint(page);
    painter.End();
    benchmark::DoNotOptimize(device.buffer.data().size());
  }
  SheetsPerSecond(bench);
}

void Writing(benchmark::State& bench, const ClassSetSettings& settings) {
  FontFaces faces;
  // The PDF is made once, untimed; only the write to disk is measured, and its size is reported as
  // the bytes counter.
  const QByteArray pdf = *DocumentPdf(ClassSetDocument(MakeSet(settings), {}), kA4, faces);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("set.pdf"));
  for (auto _ : bench) {
    if (!WriteFileWhole(path, pdf, ExistingName::Replace).Written()) {
      bench.SkipWithError("not written");
    }
  }
  bench.counters["bytes"] = static_cast<double>(pdf.size());
  SheetsPerSecond(bench);
}

void Register() {
  // The numbered prefixes keep the phases in order in the benchmark names.
  const std::pair<const char*, void (*)(benchmark::State&, const ClassSetSettings&)> phases[] = {
      {"whole", WholeSet},
      {"1_make", Making},
      {"2_lay_out", LayingOut},
      {"3_draw", Drawing},
      {"4_write", Writing}};
  for (const SetCase& c : kCases) {
    for (const auto& [phase, run] : phases) {
      // Real time is used because writing a file and drawing spend time outside the thread's CPU
      // time.
      benchmark::RegisterBenchmark(
          (std::string("SetPdf/1000_sheets_with_answers/") + c.name + "/" + phase).c_str(),
          [settings = c.settings, run = run](benchmark::State& bench) { run(bench, settings); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
}

}  // namespace

// The program has its own main because a QGuiApplication must exist before fonts and PDF writers
// are used.
int main(int argc, char** argv) {
  // Fonts and PDF writers, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program's name, so every command-line flag is left for benchmark::Initialize.
  int qtArgc = 1;
  QGuiApplication qt(qtArgc, argv);
  // As tavimo-cli make draws its sets.
  KeepFreedMemoryForReuse();
  // Benchmarks are registered before Initialize so that filters given on the command line can
  // match them.
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
