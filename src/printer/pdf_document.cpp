#include "printer/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "printer/graph_renderer.h"
#include "printer/text_page_renderer.h"

namespace korva {

namespace {

cairo_status_t WriteThrough(void* closure, const unsigned char* data, unsigned int length) {
  return (*static_cast<const PdfWrite*>(closure))(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The page's lines, as many as the paper holds to each PDF page; at least one page.
void DrawTextPage(cairo_t* cr, const TextPage& text, PdfPaper paper) {
  const auto perPage = static_cast<std::size_t>(LinesPerPage(paper.heightPt));
  std::size_t first = 0;
  do {
    const std::size_t end = std::min(text.size(), first + perPage);
    const auto lines = [&](std::size_t at) { return text.begin() + static_cast<std::ptrdiff_t>(at); };
    DrawPrintedPage(cr, PrintedPageOf(TextPage(lines(first), lines(end))), paper.widthPt);
    cairo_show_page(cr);
    first = end;
  } while (first < text.size());
}

}  // namespace

bool WritePdfDocument(const std::vector<PdfPrint>& prints, PdfPaper paper, const PdfWrite& write) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteThrough, const_cast<PdfWrite*>(&write), paper.widthPt, paper.heightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "KORVA alignment report");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "KORVA " KORVA_VERSION);
  cairo_t* cr = cairo_create(surface);
  for (const PdfPrint& print : prints) {
    if (print.report) DrawTextPage(cr, *print.report, paper);
    if (print.graph) {
      DrawGraphPage(cr, *print.graph, paper.widthPt, paper.heightPt);
      cairo_show_page(cr);
    }
    for (const TextPage& text : print.pages) DrawTextPage(cr, text, paper);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return drawn;
}

void ReleasePdfFonts() {
  // Cairo's cached fonts hold fontconfig objects, so cairo must let go of them first.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace korva
