#include "printer/pdf_append.h"

// Only qpdf's std::shared_ptr interface, none of its older pointer class.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <exception>
#include <map>
#include <new>
#include <set>
#include <string_view>

namespace korva {

namespace {

// Runs read, turning anything qpdf throws into why; out of memory goes on as itself.
template <typename Read>
bool Reading(std::string& why, Read read) {
  try {
    read();
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

// The number after the last "startxref" in the file's last kilobyte, where a reader looks
// for it; -1 when there is none.
long LastXrefOffset(std::FILE* file, long size) {
  const long tail = std::min<long>(size, 1024);
  std::string bytes(static_cast<std::size_t>(tail), '\0');
  if (std::fseek(file, size - tail, SEEK_SET) != 0 || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
    return -1;
  const std::size_t keyword = bytes.rfind("startxref");
  if (keyword == std::string::npos) return -1;
  std::size_t at = bytes.find_first_not_of(" \t\r\n", keyword + 9);
  long offset = -1;
  for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
    if (offset > size) return -1;  // past the end already: no offset of this file
    offset = std::max(offset, 0L) * 10 + (bytes[at] - '0');
  }
  return offset;
}

std::string Entry(const std::string& key, QPDFObjectHandle value) {
  return QPDFObjectHandle::newName(key).unparse() + " " + value.unparse() + " ";
}

// The new pages' objects renumbered from the file's first free number on, in PDF text.
class Renumbered {
 public:
  explicit Renumbered(long first) : next_(first) {}

  // Numbers every object reachable from page (whose /Parent is gone) that has none yet.
  void Collect(QPDFObjectHandle page) {
    std::vector<QPDFObjectHandle> pending{page};
    while (!pending.empty()) {
      QPDFObjectHandle h = pending.back();
      pending.pop_back();
      if (h.isIndirect()) {
        if (!numbers_.emplace(h.getObjGen(), next_).second) continue;
        ++next_;
        order_.push_back(h);
      }
      if (h.isStream()) {
        pending.push_back(h.getDict());
      } else if (h.isArray()) {
        for (QPDFObjectHandle item : h.aitems()) pending.push_back(item);
      } else if (h.isDictionary()) {
        for (auto item : h.ditems()) pending.push_back(item.second);
      }
    }
  }

  std::string Reference(QPDFObjectHandle h) const { return std::to_string(numbers_.at(h.getObjGen())) + " 0 R"; }
  const std::vector<QPDFObjectHandle>& Objects() const { return order_; }
  long Next() const { return next_; }

  // An object's value: references by their new numbers, everything else as qpdf writes it.
  // extra: entries added to a dictionary.
  std::string Value(QPDFObjectHandle h, bool top, const std::string& extra = "") const {
    if (h.isIndirect() && !top) return Reference(h);
    if (h.isArray()) {
      std::string text = "[";
      for (QPDFObjectHandle item : h.aitems()) text += Value(item, false) + " ";
      return text + "]";
    }
    if (h.isDictionary()) {
      std::string text = "<< ";
      for (auto item : h.ditems())
        text += QPDFObjectHandle::newName(item.first).unparse() + " " + Value(item.second, false) + " ";
      return text + extra + ">>";
    }
    return h.unparseResolved();
  }

 private:
  long next_;
  std::map<QPDFObjGen, long> numbers_;
  std::vector<QPDFObjectHandle> order_;
};

class UpdateText {
 public:
  UpdateText(long base, bool lineEndFirst) : base_(base) {
    if (lineEndFirst) text_ += '\n';
  }

  void Object(long number, const std::string& body) {
    offsets_.emplace(number, Offset());
    text_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }

  // A stream's object: its data as stored, filters and all, its length given directly
  // where the new document may have named an object that holds it.
  void Stream(long number, QPDFObjectHandle stream, const Renumbered& numbers) {
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    QPDFObjectHandle dict = stream.getDict().shallowCopy();
    dict.removeKey("/Length");
    offsets_.emplace(number, Offset());
    text_ += std::to_string(number) + " 0 obj\n" +
             numbers.Value(dict, true, "/Length " + std::to_string(data->getSize()) + " ") + "\nstream\n";
    text_.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    text_ += "\nendstream\nendobj\n";
  }

  // The cross-reference section of the objects written, in runs of consecutive numbers,
  // and the trailer that chains it to the one before. Returns the section's offset.
  long Finish(const PdfTail& tail, long size) {
    const long xref = Offset();
    text_ += "xref\n";
    for (auto run = offsets_.begin(); run != offsets_.end();) {
      auto end = run;
      long next = run->first;
      while (end != offsets_.end() && end->first == next) ++end, ++next;
      text_ += std::to_string(run->first) + " " + std::to_string(next - run->first) + "\n";
      for (; run != end; ++run) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010ld 00000 n\r\n", run->second);
        text_ += entry;
      }
    }
    text_ += "trailer\n<< " + tail.trailerKeys + "/Size " + std::to_string(size) + " /Prev " +
             std::to_string(tail.lastXref) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return xref;
  }

  std::string& Text() { return text_; }

 private:
  long Offset() const { return base_ + static_cast<long>(text_.size()); }

  long base_;
  std::string text_;
  std::map<long, long> offsets_;
};

// The page tree root's number, from "N G R".
long ObjectNumber(const std::string& reference) { return std::stol(reference); }

constexpr std::string_view kEndOfFile = "%%EOF";

// The offset just past a "%%EOF" at at and its line end.
std::size_t PastEndOfFile(const std::string& bytes, std::size_t at) {
  at += kEndOfFile.size();
  if (at < bytes.size() && bytes[at] == '\r') ++at;
  if (at < bytes.size() && bytes[at] == '\n') ++at;
  return at;
}

// Whether torn is, or begins with, the start of an update adding to a file whose page
// tree's root is object root: that object's number, " 0 obj", and its dictionary.
bool StartsAnUpdate(std::string_view torn, long root) {
  if (!torn.empty() && torn.front() == '\n') torn.remove_prefix(1);
  const std::string start = std::to_string(root) + " 0 obj\n<< ";
  const std::size_t length = std::min(torn.size(), start.size());
  return !torn.empty() && torn.substr(0, length) == std::string_view(start).substr(0, length);
}

}  // namespace

PdfTail ReadPdfTail(std::FILE* file, long size, const std::string& name, std::string& why) {
  PdfTail tail;
  tail.size = size;
  tail.lastXref = LastXrefOffset(file, size);
  if (tail.lastXref < 0) {
    why = "no cross-reference offset (startxref) at its end";
    return tail;
  }
  if (std::fseek(file, size - 1, SEEK_SET) == 0) {
    const int last = std::fgetc(file);
    tail.lineEndFirst = last != '\n' && last != '\r';
  }
  std::rewind(file);
  const bool read = Reading(why, [&] {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);  // a file that would need repair is not added to
    pdf.processFile(name.c_str(), file, false);
    if (pdf.isEncrypted()) {
      why = "it is encrypted";
      return;
    }
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle pages = pdf.getRoot().getKey("/Pages");
    if (!pages.isIndirect() || !pages.isDictionary() || !pages.getKey("/Kids").isArray() ||
        !pages.getKey("/Count").isInteger() || !trailer.getKey("/Size").isInteger()) {
      why = "it has no page tree";
      return;
    }
    tail.nextObject = static_cast<long>(trailer.getKey("/Size").getIntValue());
    tail.pagesRef = pages.unparse();
    for (auto item : pages.ditems())
      if (item.first != "/Kids" && item.first != "/Count") tail.pagesKeys += Entry(item.first, item.second);
    for (QPDFObjectHandle kid : pages.getKey("/Kids").aitems()) tail.kids.push_back(kid.unparse());
    tail.count = pages.getKey("/Count").getIntValue();
    for (const char* key : {"/Root", "/Info", "/ID"})
      if (trailer.hasKey(key)) tail.trailerKeys += Entry(key, trailer.getKey(key));
    // Anything qpdf had to make good on the way is damage it would have repaired.
    if (pdf.anyWarnings()) why = pdf.getWarnings().front().what();
  });
  (void)read;
  return tail;
}

long WholeUpdateEnd(std::FILE* file, long size, const std::string& name, PdfTail& tail) {
  // A whole update ends the file with "%%EOF" and a line end: nothing to read further.
  constexpr long kEndLength = 7;
  std::string last(static_cast<std::size_t>(std::min(size, kEndLength)), '\0');
  if (std::fseek(file, size - static_cast<long>(last.size()), SEEK_SET) != 0 ||
      std::fread(last.data(), 1, last.size(), file) != last.size())
    return -1;
  const std::size_t lastEnd = last.rfind(kEndOfFile);
  if (lastEnd != std::string::npos && PastEndOfFile(last, lastEnd) == last.size()) return -1;

  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::rewind(file);
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return -1;
  const std::size_t at = bytes.rfind(kEndOfFile);
  if (at == std::string::npos) return -1;
  const std::size_t end = PastEndOfFile(bytes, at);
  std::FILE* whole = fmemopen(bytes.data(), end, "rb");
  if (whole == nullptr) return -1;
  std::string why;
  tail = ReadPdfTail(whole, static_cast<long>(end), name, why);
  std::fclose(whole);
  if (!why.empty() || !StartsAnUpdate(std::string_view(bytes).substr(end), ObjectNumber(tail.pagesRef))) return -1;
  return static_cast<long>(end);
}

std::string PdfUpdateAdding(PdfTail& tail, const std::string& fresh, std::string& why) {
  std::string text;
  const bool read = Reading(why, [&] {
    QPDF added;
    added.setSuppressWarnings(true);
    added.processMemoryFile("the new pages", fresh.data(), fresh.size());
    added.pushInheritedAttributesToPage();  // each page carries its own size and resources
    const std::vector<QPDFObjectHandle> pages = added.getAllPages();
    Renumbered numbers(tail.nextObject);
    for (QPDFObjectHandle page : pages) {
      page.removeKey("/Parent");  // else the new document's page tree would come along
      numbers.Collect(page);
    }
    std::set<QPDFObjGen> isPage;
    for (QPDFObjectHandle page : pages) isPage.insert(page.getObjGen());

    UpdateText update(tail.size, tail.lineEndFirst);
    std::vector<std::string> kids = tail.kids;
    for (QPDFObjectHandle page : pages) kids.push_back(numbers.Reference(page));
    std::string kidsText;
    for (const std::string& kid : kids) kidsText += kid + " ";
    const long long count = tail.count + static_cast<long long>(pages.size());
    update.Object(ObjectNumber(tail.pagesRef),
                  "<< " + tail.pagesKeys + "/Kids [" + kidsText + "] /Count " + std::to_string(count) + " >>");
    const std::string parent = "/Parent " + tail.pagesRef + " ";
    long number = tail.nextObject;
    for (QPDFObjectHandle object : numbers.Objects()) {
      if (object.isStream()) {
        update.Stream(number, object, numbers);
      } else {
        update.Object(number, numbers.Value(object, true, isPage.count(object.getObjGen()) != 0 ? parent : ""));
      }
      ++number;
    }
    const long size = std::max(numbers.Next(), ObjectNumber(tail.pagesRef) + 1);
    const long xref = update.Finish(tail, size);

    text = std::move(update.Text());
    tail.size += static_cast<long>(text.size());
    tail.lastXref = xref;
    tail.nextObject = size;
    tail.kids = std::move(kids);
    tail.count = count;
    tail.lineEndFirst = false;
  });
  return read ? text : std::string();
}

}  // namespace korva
