#pragma once
// The C interface between korva and the module that draws its PDF pages and hands them to
// CUPS, korva_pdf_cups.so. The module carries cairo, fontconfig, libqpdf and libcups (and
// the forty-odd libraries they load), so that the program maps none of them unless it
// prints to a PDF or through CUPS. Only C types cross this line: no C++ object, ownership
// of an allocation or exception changes sides.
// The module's printer, opaque on the program's side.
struct KorvaPdfPrinter;

extern "C" {

// Raised whenever the table below changes, so that a stale installed module is refused.
constexpr int kKorvaPdfCupsModuleAbi = 8;

// What open, close and the calls of a print answer: a korva::PrinterStatus as an int, or this.
constexpr int kKorvaPdfOutOfMemory = -1;

// The job's alignment graph for a print (AlignmentGraph, printer/alignment_graph.h); the
// texts come formatted in the job's units (the module knows none), the project's and the
// notes in code page 437, and are copied before the call returns.
struct KorvaPdfGraphLine {
  double at0;
  double perInch;
};
struct KorvaPdfGraphPlane {
  KorvaPdfGraphLine measured;
  int hasTarget;
  KorvaPdfGraphLine target;
  double frontMove;
  double rearMove;
  const char* frontMoveLabel;
  const char* rearMoveLabel;
  int locked[4];  // a foot lock's, by foot pair
  double lockedMove[4];
  const char* lockedMoveLabel[4];
  KorvaPdfGraphLine finalLine;
  const char* plannedNote;
};
struct KorvaPdfGraph {
  double d1;
  double d2;
  double d3;
  KorvaPdfGraphPlane vertical;
  KorvaPdfGraphPlane horizontal;
  const char* company;
  const char* engineer;
  const char* project;
  const char* stationary;
  const char* moveable;
  const char* date;
  const char* notes;
  int footLocked;
  double stationaryInboard;
  double stationaryOutboard;
  const char* distanceAxisTitle;
  const char* moveLegend;
  const char* verticalTitle;
  const char* horizontalTitle;
  double smallestSpan;
  int rimFace;  // 1 for a rim-and-face job (both dials at x = 0, d1 0), 0 otherwise
};

struct KorvaPdfCupsModule {
  int abi;
  // A printer for the PDF at path on paper of that size; null when out of memory.
  KorvaPdfPrinter* (*create)(const char* path, double widthPt, double heightPt);
  // A printer that submits each print, drawn on paper of that size, to the CUPS
  // destination ("NAME" or "NAME/INSTANCE", "" the default); null when out of memory.
  KorvaPdfPrinter* (*createCups)(const char* destination, double widthPt, double heightPt);
  // 1 when CUPS names a default destination (asked within the printer deadline), else 0.
  int (*cupsHasDefault)(void);
  void (*destroy)(KorvaPdfPrinter* printer);
  int (*open)(KorvaPdfPrinter* printer);
  // The print's report page (printer/text_page.h): count lines of code page 437, copied
  // before the call returns.
  int (*reportPage)(KorvaPdfPrinter* printer, const char* const* lines, int count);
  int (*graph)(KorvaPdfPrinter* printer, const KorvaPdfGraph* graph);
  // One page of text after the graph, as the report page.
  int (*textPage)(KorvaPdfPrinter* printer, const char* const* lines, int count);
  int (*close)(KorvaPdfPrinter* printer);
  // The printer's end-of-run note ("" for none), valid until the next call on it; null
  // when out of memory.
  const char* (*endOfRunNote)(KorvaPdfPrinter* printer);
};

// The one symbol the program looks up in the module.
#define KORVA_PDF_CUPS_MODULE_SYMBOL "korvaPdfCupsModule"
extern const KorvaPdfCupsModule korvaPdfCupsModule;

}  // extern "C"
