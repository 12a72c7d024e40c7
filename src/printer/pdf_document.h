#pragma once
// The PDF of a run's prints: each print's report page, then its graph page when it brought
// a graph, then its pages of text, each page drawn from its lines as the printer would
// lay them out. Shared by the PDF file and the CUPS printer.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "printer/alignment_graph.h"
#include "printer/text_page.h"

namespace korva {

struct PdfPaper {
  double widthPt;
  double heightPt;
};
constexpr PdfPaper kPaperLetter{612, 792};
constexpr PdfPaper kPaperA4{595.276, 841.890};

struct PdfPrint {
  std::optional<TextPage> report;  // from the top of form, as the pages after the graph
  std::optional<AlignmentGraph> graph;
  std::vector<TextPage> pages;  // after the graph
};

// Answers false to stop the document: the bytes could not be written.
using PdfWrite = std::function<bool(const unsigned char* data, std::size_t length)>;

// Writes the whole document through write; false when it could not be drawn or written.
// A page of text with more lines than the paper holds goes on over the next page, as it
// would on the printer.
bool WritePdfDocument(const std::vector<PdfPrint>& prints, PdfPaper paper, const PdfWrite& write);

// Gives back what cairo and fontconfig keep for the fonts; only when no cairo object is
// left (every one is made and destroyed within WritePdfDocument). A later document
// builds them again.
void ReleasePdfFonts();

}  // namespace korva
