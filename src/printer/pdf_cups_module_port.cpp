#include "printer/pdf_cups_module_port.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <new>

// Set by the build: the module's file name, and its installed folder relative to the
// installed program's.
#if !defined(KORVA_PDF_CUPS_MODULE_NAME) || !defined(KORVA_PDF_CUPS_MODULE_DIR)
#error "KORVA_PDF_CUPS_MODULE_NAME and KORVA_PDF_CUPS_MODULE_DIR must be defined"
#endif

namespace korva {

namespace {

// Undoes the module's packing of results. The memory code is tested first, since the range test
// below could otherwise turn it into IOError. A status added outside the range from Ok to TimeOut
// would also arrive as IOError.
PrinterStatus Answer(int result) {
  if (result == kKorvaPdfOutOfMemory) throw std::bad_alloc();
  if (result < static_cast<int>(PrinterStatus::Ok) || result > static_cast<int>(PrinterStatus::TimeOut))
    return PrinterStatus::IOError;
  return static_cast<PrinterStatus>(result);
}

// The page's lines as the module takes them, valid while page is.
std::vector<const char*> LinesOf(const TextPage& page) {
  std::vector<const char*> lines;
  for (const std::string& line : page) lines.push_back(line.c_str());
  return lines;
}

KorvaPdfGraphLine LineOf(const GraphLine& line) { return {line.at0, line.perInch}; }

KorvaPdfGraphPlane PlaneOf(const GraphPlane& plane) {
  KorvaPdfGraphPlane c{.measured = LineOf(plane.measured),
                       .hasTarget = plane.hasTarget ? 1 : 0,
                       .target = LineOf(plane.target),
                       .frontMove = plane.frontMove,
                       .rearMove = plane.rearMove,
                       .frontMoveLabel = plane.frontMoveLabel.c_str(),
                       .rearMoveLabel = plane.rearMoveLabel.c_str(),
                       .locked = {},
                       .lockedMove = {},
                       .lockedMoveLabel = {},
                       .finalLine = LineOf(plane.finalLine),
                       .plannedNote = plane.plannedNote.c_str()};
  for (std::size_t i = 0; i < plane.locked.size(); ++i) {
    c.locked[i] = plane.locked[i] ? 1 : 0;
    c.lockedMove[i] = plane.lockedMove[i];
    c.lockedMoveLabel[i] = plane.lockedMoveLabel[i].c_str();
  }
  return c;
}

}  // namespace

PdfCupsModulePort::PdfCupsModulePort(ModulePrinter kind, std::string target, PdfPaper paper,
                             std::vector<std::string> modules)
    : kind_(kind), target_(std::move(target)), paper_(paper), modules_(std::move(modules)) {}

// The module stays loaded: cairo and fontconfig have released their caches when the
// printer went (see PdfPrinterPort), and the libraries they brought are not all safe to
// unload while the program still runs.
PdfCupsModulePort::~PdfCupsModulePort() {
  // The module allocated the printer, so the module has to free it. A printer exists only after
  // module_ was set, so the table is there.
  if (printer_ != nullptr) module_->destroy(printer_);
}

bool PdfCupsModulePort::LoadModule() {
  if (module_ != nullptr) return true;
  if (!loadError_.empty()) return false;  // tried once; the reason is the note
  {
    // With no places the loop below does not run, and this text stays as the reason.
    if (modules_.empty()) loadError_ = "the program's own folder is unknown (/proc/self/exe)";
    void* handle = nullptr;
    bool foundOne = false;
    for (const std::string& place : modules_) {
      // RTLD_NOW makes an unresolved function fail here, where the next place can still be tried,
      // and not in the middle of a print. RTLD_LOCAL keeps the module's symbols from resolving
      // those of libraries loaded later.
      handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle != nullptr) break;
      const char* why = dlerror();
      // A module that is there but does not load says more than a place without one.
      const bool there = access(place.c_str(), F_OK) == 0;
      // If the first place holds a broken module and the second holds none, the first reason is
      // kept; if both are missing, the last one stays.
      if (!foundOne || there) loadError_ = why != nullptr ? why : place + ": cannot be loaded";
      foundOne = foundOne || there;
    }
    if (handle == nullptr) return false;
    // An earlier place may have left its reason here, and EndOfRunNote would then report a failed
    // load although a later place worked.
    loadError_.clear();
    const void* symbol = dlsym(handle, KORVA_PDF_CUPS_MODULE_SYMBOL);
    if (symbol == nullptr) {
      const char* why = dlerror();
      loadError_ = why != nullptr ? why : "no " KORVA_PDF_CUPS_MODULE_SYMBOL " in the module";
      return false;
    }
    const auto* module = static_cast<const KorvaPdfCupsModule*>(symbol);
    // Checked before any function pointer is used, because a table with another number may be laid
    // out differently.
    if (module->abi != kKorvaPdfCupsModuleAbi) {
      loadError_ = "the module was built for another version of korva";
      return false;
    }
    // Set only after every check has passed, so a non-null module_ means a usable table.
    module_ = module;
  }
  return true;
}

// Creates the printer once; a later Open uses the same one again.
bool PdfCupsModulePort::Load() {
  if (printer_ != nullptr) return true;
  if (!LoadModule()) return false;
  printer_ = kind_ == ModulePrinter::Cups ? module_->createCups(target_.c_str(), paper_.widthPt, paper_.heightPt)
                                          : module_->create(target_.c_str(), paper_.widthPt, paper_.heightPt);
  if (printer_ == nullptr) throw std::bad_alloc();
  return true;
}

// Needs no printer, only the table. A module that cannot be loaded counts as no default.
bool PdfCupsModulePort::CupsHasDefault() { return LoadModule() && module_->cupsHasDefault() == 1; }

PrinterStatus PdfCupsModulePort::Open() {
  if (!Load()) return PrinterStatus::IOError;
  return Answer(module_->open(printer_));
}

PrinterStatus PdfCupsModulePort::Send(std::uint8_t byte) {
  (void)byte;
  return PrinterStatus::IOError;
}

PrinterStatus PdfCupsModulePort::Report(const TextPage& page) {
  if (printer_ == nullptr) return PrinterStatus::IOError;
  const std::vector<const char*> lines = LinesOf(page);
  return Answer(module_->reportPage(printer_, lines.data(), static_cast<int>(lines.size())));
}

PrinterStatus PdfCupsModulePort::Graph(const AlignmentGraph& graph) {
  if (printer_ == nullptr) return PrinterStatus::IOError;
  const KorvaPdfGraph c{.d1 = graph.d1,
                        .d2 = graph.d2,
                        .d3 = graph.d3,
                        .vertical = PlaneOf(graph.vertical),
                        .horizontal = PlaneOf(graph.horizontal),
                        .company = graph.company.c_str(),
                        .engineer = graph.engineer.c_str(),
                        .project = graph.project.c_str(),
                        .stationary = graph.stationary.c_str(),
                        .moveable = graph.moveable.c_str(),
                        .date = graph.date.c_str(),
                        .notes = graph.notes.c_str(),
                        .footLocked = graph.footLocked ? 1 : 0,
                        .stationaryInboard = graph.stationaryInboard,
                        .stationaryOutboard = graph.stationaryOutboard,
                        .distanceAxisTitle = graph.distanceAxisTitle.c_str(),
                        .moveLegend = graph.moveLegend.c_str(),
                        .verticalTitle = graph.verticalTitle.c_str(),
                        .horizontalTitle = graph.horizontalTitle.c_str(),
                        .smallestSpan = graph.smallestSpan,
                        .rimFace = graph.rimFace ? 1 : 0};
  return Answer(module_->graph(printer_, &c));
}

PrinterStatus PdfCupsModulePort::Pages(const std::vector<TextPage>& pages) {
  if (printer_ == nullptr) return PrinterStatus::IOError;
  for (const TextPage& page : pages) {
    const std::vector<const char*> lines = LinesOf(page);
    const PrinterStatus status = Answer(module_->textPage(printer_, lines.data(), static_cast<int>(lines.size())));
    if (status != PrinterStatus::Ok) return status;
  }
  return PrinterStatus::Ok;
}

// Without a printer there is nothing to finish, so a failed load shows in Open's answer and the
// note, not here.
PrinterStatus PdfCupsModulePort::Close() {
  if (printer_ == nullptr) return PrinterStatus::Ok;
  return Answer(module_->close(printer_));
}

std::string PdfCupsModulePort::EndOfRunNote() const {
  if (!loadError_.empty()) {
    if (kind_ == ModulePrinter::PdfFile)
      return "korva: " + target_ + ": no PDF printed, its PDF and CUPS printer module could not be loaded: " + loadError_;
    const std::string name = target_.empty() ? "the default CUPS destination" : "CUPS destination " + target_;
    return "korva: " + name + ": nothing printed, its PDF and CUPS printer module could not be loaded: " + loadError_;
  }
  if (printer_ == nullptr) return "";
  // The pointer is good only until the next call on the printer, so the text is copied into the
  // returned string at once.
  const char* note = module_->endOfRunNote(printer_);
  return note != nullptr ? note : "";
}

std::string PdfCupsModulePort::Name() const {
  if (kind_ == ModulePrinter::PdfFile) return target_;
  return target_.empty() ? "cups" : "cups:" + target_;
}

// The order counts, since LoadModule takes the first place that loads: beside the program, then
// the installed folder.
std::vector<std::string> PdfCupsModulePlaces(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  return {programFolder + "/" KORVA_PDF_CUPS_MODULE_NAME,
          programFolder + "/" KORVA_PDF_CUPS_MODULE_DIR "/" KORVA_PDF_CUPS_MODULE_NAME};
}

std::string ProgramFolder() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without saying so, so a result that fills the buffer is refused as
  // possibly incomplete.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  // For "/usr/bin/korva" the last slash is at 8, giving "/usr/bin". For "/korva" it is at 0, where
  // substr would give the empty text that means unknown.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace korva
