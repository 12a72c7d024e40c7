// The module's side of the PDF printer interface: each call runs a PdfPrinterPort or a
// CupsPrinterPort and keeps every C++ exception on this side of the line. Built into
// korva_pdf_cups.so only.
#include <memory>
#include <new>
#include <string>

#include "printer/pdf_cups_module_abi.h"
#include "printer/printer_cups.h"
#include "printer/printer_pdf.h"

// The handle the program holds. It owns its port, so deleting the handle destroys the port too.
// Both kinds of printer sit behind the same base pointer, so the calls made after creation need
// not know which one they drive.
struct KorvaPdfPrinter {
  explicit KorvaPdfPrinter(std::unique_ptr<korva::PrinterPort> printer) : port(std::move(printer)) {}
  std::unique_ptr<korva::PrinterPort> port;
  // EndOfRunNote returns a pointer into this string, so the text has to live as long as the handle
  // and not in a local.
  std::string note;  // the last end-of-run note handed out
};

namespace {

// Out of memory goes back as such, for the program's own out-of-memory fault; anything
// else the printer cannot do is a failed print.
template <typename Call>
int Guarded(Call call) noexcept {
  try {
    return static_cast<int>(call());
  } catch (const std::bad_alloc&) {
    // This handler has to stand before the catch-all, or running out of memory would come back as
    // an ordinary IOError.
    return kKorvaPdfOutOfMemory;
  } catch (...) {
    return static_cast<int>(korva::PrinterStatus::IOError);
  }
}

// Building a std::string from a null pointer is undefined, so null becomes the empty text.
std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

korva::TextPage PageOf(const char* const* lines, int count) {
  korva::TextPage page;
  for (int i = 0; i < count; ++i) page.push_back(TextOf(lines[i]));
  return page;
}

korva::GraphLine LineOf(const KorvaPdfGraphLine& line) { return {line.at0, line.perInch}; }

korva::GraphPlane PlaneOf(const KorvaPdfGraphPlane& plane) {
  korva::GraphPlane copy;
  copy.measured = LineOf(plane.measured);
  copy.hasTarget = plane.hasTarget != 0;
  copy.target = LineOf(plane.target);
  copy.frontMove = plane.frontMove;
  copy.rearMove = plane.rearMove;
  copy.frontMoveLabel = TextOf(plane.frontMoveLabel);
  copy.rearMoveLabel = TextOf(plane.rearMoveLabel);
  for (std::size_t i = 0; i < copy.locked.size(); ++i) {
    copy.locked[i] = plane.locked[i] != 0;
    copy.lockedMove[i] = plane.lockedMove[i];
    copy.lockedMoveLabel[i] = TextOf(plane.lockedMoveLabel[i]);
  }
  copy.finalLine = LineOf(plane.finalLine);
  copy.plannedNote = TextOf(plane.plannedNote);
  return copy;
}

}  // namespace

extern "C" {

static KorvaPdfPrinter* Create(const char* path, double widthPt, double heightPt) {
  try {
    return new KorvaPdfPrinter(std::make_unique<korva::PdfPrinterPort>(path, korva::PdfPaper{widthPt, heightPt}));
  } catch (...) {
    // Whatever was thrown, the program sees only null, which its side reports as out of memory.
    return nullptr;
  }
}

static KorvaPdfPrinter* CreateCups(const char* destination, double widthPt, double heightPt) {
  try {
    return new KorvaPdfPrinter(
        std::make_unique<korva::CupsPrinterPort>(TextOf(destination), korva::PdfPaper{widthPt, heightPt}));
  } catch (...) {
    return nullptr;
  }
}

static int CupsHasDefault() {
  try {
    return korva::CupsHasDefaultDestination() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

static void Destroy(KorvaPdfPrinter* printer) { delete printer; }

static int Open(KorvaPdfPrinter* printer) {
  return Guarded([printer] { return printer->port->Open(); });
}

static int ReportPage(KorvaPdfPrinter* printer, const char* const* lines, int count) {
  return Guarded([printer, lines, count] { return printer->port->Report(PageOf(lines, count)); });
}

static int Graph(KorvaPdfPrinter* printer, const KorvaPdfGraph* graph) {
  return Guarded([printer, graph] {
    const korva::AlignmentGraph copy{.d1 = graph->d1,
                                     .d2 = graph->d2,
                                     .d3 = graph->d3,
                                     .vertical = PlaneOf(graph->vertical),
                                     .horizontal = PlaneOf(graph->horizontal),
                                     .company = TextOf(graph->company),
                                     .engineer = TextOf(graph->engineer),
                                     .project = TextOf(graph->project),
                                     .stationary = TextOf(graph->stationary),
                                     .moveable = TextOf(graph->moveable),
                                     .date = TextOf(graph->date),
                                     .notes = TextOf(graph->notes),
                                     .footLocked = graph->footLocked != 0,
                                     .stationaryInboard = graph->stationaryInboard,
                                     .stationaryOutboard = graph->stationaryOutboard,
                                     .distanceAxisTitle = TextOf(graph->distanceAxisTitle),
                                     .moveLegend = TextOf(graph->moveLegend),
                                     .verticalTitle = TextOf(graph->verticalTitle),
                                     .horizontalTitle = TextOf(graph->horizontalTitle),
                                     .smallestSpan = graph->smallestSpan,
                                     .rimFace = graph->rimFace == 1};
    return printer->port->Graph(copy);
  });
}

static int AddTextPage(KorvaPdfPrinter* printer, const char* const* lines, int count) {
  return Guarded([printer, lines, count] { return printer->port->Pages({PageOf(lines, count)}); });
}

static int Close(KorvaPdfPrinter* printer) {
  return Guarded([printer] { return printer->port->Close(); });
}

static const char* EndOfRunNote(KorvaPdfPrinter* printer) {
  try {
    printer->note = printer->port->EndOfRunNote();
    return printer->note.c_str();
  } catch (...) {
    return nullptr;
  }
}

__attribute__((visibility("default"))) extern const KorvaPdfCupsModule korvaPdfCupsModule = {
    kKorvaPdfCupsModuleAbi, Create, CreateCups, CupsHasDefault, Destroy, Open, ReportPage, Graph, AddTextPage, Close, EndOfRunNote};

}  // extern "C"
