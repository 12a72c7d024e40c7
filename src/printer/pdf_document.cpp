/*
 * Draws prints with cairo into one PDF, whose bytes leave through the caller's write function as
 * cairo produces them. Printer bytes are laid out into pages of cells and text pages are turned
 * into the same kind of cells, so that one routine draws both; a graph has its own. A cairo
 * surface keeps its first error and ignores later drawing, so the outcome is read once, at the
 * end.
 */
#include "printer/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "printer/escp_layout.h"
#include "printer/escp_renderer.h"
#include "printer/graph_renderer.h"

namespace korva {

namespace {

// A page of text in the printer's cells: line by line from the top of form.
PrintedPage PrintedPageOf(const TextPage& text) {
  PrintedPage page;
  for (std::size_t row = 0; row < text.size(); ++row) {
    // Text beyond the last printer column is dropped, not wrapped onto the next row.
    for (std::size_t col = 0; col < text[row].size() && col < static_cast<std::size_t>(kEscpColumns); ++col) {
      const auto code = static_cast<std::uint8_t>(text[row][col]);
      if (code != ' ') page.cells.push_back({static_cast<int>(row), static_cast<int>(col), code, false});
    }
  }
  return page;
}

cairo_status_t WriteThrough(void* closure, const unsigned char* data, unsigned int length) {
  return (*static_cast<const PdfWrite*>(closure))(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool WritePdfDocument(const std::vector<PdfPrint>& prints, PdfPaper paper, const PdfWrite& write) {
  // The surface keeps a pointer to write, which stays valid because the surface is destroyed
  // before this returns.
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteThrough, const_cast<PdfWrite*>(&write), paper.widthPt, paper.heightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "KORVA alignment report");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "KORVA " KORVA_VERSION);
  cairo_t* cr = cairo_create(surface);
  std::vector<std::uint8_t> ignored;  // the note counts each print once, as it comes
  for (const PdfPrint& print : prints) {
    for (const PrintedPage& page : LayOutEscp(print.bytes, EscpLinesPerPage(paper.heightPt), ignored)) {
      DrawPrintedPage(cr, page, paper.widthPt);
      cairo_show_page(cr);
    }
    if (print.graph) {
      DrawGraphPage(cr, *print.graph, paper.widthPt, paper.heightPt);
      cairo_show_page(cr);
    }
    for (const TextPage& text : print.pages) {
      DrawPrintedPage(cr, PrintedPageOf(text), paper.widthPt);
      cairo_show_page(cr);
    }
  }
  cairo_destroy(cr);
  // Finishing sends the last bytes through write, so a failure there shows in the status only
  // afterwards.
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

void NoteUnknownBytes(const PdfPrint& print, PdfPaper paper, std::vector<std::uint8_t>& unknown) {
  (void)LayOutEscp(print.bytes, EscpLinesPerPage(paper.heightPt), unknown);
}

}  // namespace korva
