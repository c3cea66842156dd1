#pragma once
// The printer the print commands share. It lives in the print module beside
// the library, loaded on the first print or print setup, so that starting
// the library does not load Qt Print Support and the print system under it.
#include <QString>
#include <memory>

#include "settings/window/print/print_page.h"

class QPrinter;
class QWidget;

namespace tarnel {

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // The printer itself, for the window's print dialog hook.
  virtual QPrinter& Printer() = 0;
  // The system's print dialog on the printer; true on OK. `pageRange` false
  // hides the page range (print setup).
  virtual bool RunDialog(QWidget* parent, bool pageRange) = 0;
  virtual QString OutputFileName() const = 0;
  virtual void SetOutputFileName(const QString& path) = 0;
  virtual void SetDocName(const QString& name) = 0;
  // Starts a job: its first page, or nullptr when the printer refused (or,
  // printing to a file, when the file cannot be made). The job ends with the
  // page's EndJob or when the page is destroyed; a file is written then, as
  // a whole or not at all.
  virtual std::unique_ptr<PrintPage> Begin() = 0;
};

inline constexpr char kPrintModule[] = "TarnelPrint";
inline constexpr char kPrinterDeviceFactory[] = "QuorellNewPrinterDevice";

// An A4 printer of the print module; nullptr when the module is missing or
// cannot be loaded.
std::unique_ptr<PrinterDevice> LoadPrinterDevice();

}  // namespace tarnel
