#pragma once
// FILE.pdf or a CUPS destination as the printer, through the PDF and CUPS printer module
// (korva_pdf_cups.so), which is loaded at the first print. A module that cannot be loaded
// makes every print an I/O error, and the reason is the end-of-run note.
#include <string>
#include <vector>

#include "printer/pdf_cups_module_abi.h"
#include "printer/printer_pdf.h"
#include "printer/printer_port.h"

namespace korva {

// What the module prints to.
enum class ModulePrinter { PdfFile, Cups };

class PdfCupsModulePort : public PrinterPort {
 public:
  // target: the PDF's path, or the CUPS destination ("" the default one). modules: where
  // to look for the module, in order.
  PdfCupsModulePort(ModulePrinter kind, std::string target, PdfPaper paper, std::vector<std::string> modules);
  PdfCupsModulePort(std::string path, PdfPaper paper, std::vector<std::string> modules)
      : PdfCupsModulePort(ModulePrinter::PdfFile, std::move(path), paper, std::move(modules)) {}
  ~PdfCupsModulePort() override;
  PdfCupsModulePort(const PdfCupsModulePort&) = delete;
  PdfCupsModulePort& operator=(const PdfCupsModulePort&) = delete;

  PrinterStatus Open() override;
  // An I/O error: the module draws pages from their lines and takes no printer bytes.
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Report(const TextPage& page) override;
  PrinterStatus Graph(const AlignmentGraph& graph) override;
  PrinterStatus Pages(const std::vector<TextPage>& pages) override;
  PrinterStatus Close() override;
  std::string EndOfRunNote() const override;
  std::string Name() const override;
  DestinationKind Destination() override {
    return kind_ == ModulePrinter::Cups ? DestinationKind::Spooler : DestinationKind::File;
  }

  // Whether CUPS names a default destination; false when the module cannot be loaded.
  bool CupsHasDefault();

  ModulePrinter Kind() const { return kind_; }

 private:
  bool LoadModule();
  bool Load();

  ModulePrinter kind_;
  std::string target_;
  PdfPaper paper_;
  std::vector<std::string> modules_;
  const KorvaPdfCupsModule* module_ = nullptr;
  KorvaPdfPrinter* printer_ = nullptr;
  std::string loadError_;  // why the module could not be loaded
};

// The module's places for a program in programFolder: beside it (the build tree), then
// in the library folder it is installed to.
std::vector<std::string> PdfCupsModulePlaces(const std::string& programFolder);

// The folder of the running program, from /proc/self/exe; empty when that cannot be read.
std::string ProgramFolder();

}  // namespace korva
