#pragma once
// Adds the pages of a new PDF after the pages of an existing one, as an incremental
// update: the existing bytes stay as they are, and the new pages' objects, the page tree's
// root with its new kids and count, and one cross-reference section follow them. A reader
// that stops at the old end still finds the old document whole. libqpdf reads both
// documents; the update is written here in the PDF's plain object syntax.
#include <cstdio>
#include <string>
#include <vector>

namespace korva {

// What an update needs to know of the file it is added to, as its last update left it:
// so that a run's later prints need not read the file again, and cost the same however
// long it has grown.
struct PdfTail {
  long size = 0;          // the file's length
  long lastXref = 0;      // the offset of its last cross-reference section
  long nextObject = 0;    // the trailer's /Size: the first free object number
  std::string pagesRef;   // the page tree's root, as a reference ("3 0 R")
  std::string pagesKeys;  // the root's entries other than /Kids and /Count, as PDF text
  std::vector<std::string> kids;  // its kids, as references
  long long count = 0;            // its /Count
  std::string trailerKeys;        // /Root, /Info and /ID of the trailer, as PDF text
  bool lineEndFirst = false;      // the file does not end with a line end
};

// Reads the tail of the PDF in file (open for reading, size bytes long). A file that is
// not a PDF, is damaged (anything qpdf would have to repair), is encrypted or has no page
// tree is refused: why is set and the tail is not to be used.
PdfTail ReadPdfTail(std::FILE* file, long size, const std::string& name, std::string& why);

// A file whose last update was cut short (a print killed while it wrote it): the PDF up to
// the end of its last whole update, and that part's tail. -1 when the file ends with a
// whole update, or what follows its last "%%EOF" is not the start of an update this
// program writes, or the part before it is not a PDF pages can be added to.
long WholeUpdateEnd(std::FILE* file, long size, const std::string& name, PdfTail& tail);

// The update that adds the pages of fresh (a whole PDF) to the file tail describes, to be
// written at its end; tail then describes the file with the update written. Empty, with
// why set, when fresh cannot be read.
std::string PdfUpdateAdding(PdfTail& tail, const std::string& fresh, std::string& why);

}  // namespace korva
