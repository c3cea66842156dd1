// The print module: the shared printer, its dialog and its print jobs,
// through Qt Print Support.
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <memory>

#include "settings/window/print/printer_device.h"

namespace tarnel {
namespace {

// A page of a started print job on a printer or a PDF writer; the job ends
// with EndJob or with the page.
class PrinterPage : public PrintPage {
 public:
  explicit PrinterPage(QPagedPaintDevice& device) : device_(device) {}
  ~PrinterPage() override { PrinterPage::EndJob(); }

  bool Begin(int resolution) {
    if (!painter_.begin(&device_)) return false;
    dpi_ = device_.logicalDpiY();
    width_ = device_.width();
    height_ = device_.height();
    const QRect paint = device_.pageLayout().paintRectPixels(resolution);
    offsetX_ = paint.left();
    offsetY_ = paint.top();
    return true;
  }

  QPainter& Painter() override { return painter_; }
  int DotsPerInch() const override { return dpi_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int OffsetX() const override { return offsetX_; }
  int OffsetY() const override { return offsetY_; }
  bool NewPage() override { return device_.newPage(); }
  bool EndJob() override { return !painter_.isActive() || painter_.end(); }

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  int dpi_ = 0, width_ = 0, height_ = 0, offsetX_ = 0, offsetY_ = 0;
};

// A job printed to a file: the PDF is made in memory, with the printer's
// page and resolution, and written to the file only when it is whole, in
// one step (a disk that fills up or a folder that refuses leaves no empty
// or half file, and a file of the same name as it was).
struct PdfInMemory {
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QPdfWriter writer{&buffer};
};

class PdfFilePage : private PdfInMemory, public PrinterPage {
 public:
  PdfFilePage(const QPrinter& printer, std::unique_ptr<QSaveFile> file)
      : PrinterPage(writer), file_(std::move(file)) {
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
  }
  ~PdfFilePage() override { PdfFilePage::EndJob(); }

  bool Begin() {
    return buffer.open(QIODevice::WriteOnly) && PrinterPage::Begin(writer.resolution());
  }

  bool EndJob() override {
    if (!file_) return written_;
    written_ = PrinterPage::EndJob() && file_->write(bytes) == bytes.size() && file_->commit();
    file_.reset();  // a file not committed is removed
    return written_;
  }

 private:
  std::unique_ptr<QSaveFile> file_;
  bool written_ = false;
};

class QtPrinterDevice : public PrinterDevice {
 public:
  QtPrinterDevice() : printer_(QPrinter::HighResolution) {
    printer_.setPageSize(QPageSize(QPageSize::A4));
  }

  QPrinter& Printer() override { return printer_; }
  bool RunDialog(QWidget* parent, bool pageRange) override {
    QPrintDialog dialog(&printer_, parent);
    if (!pageRange) dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
  }
  QString OutputFileName() const override { return printer_.outputFileName(); }
  void SetOutputFileName(const QString& path) override { printer_.setOutputFileName(path); }
  void SetDocName(const QString& name) override { printer_.setDocName(name); }
  std::unique_ptr<PrintPage> Begin() override {
    if (!printer_.outputFileName().isEmpty()) {
      // The file is taken first: a folder that cannot hold it refuses the job.
      auto file = std::make_unique<QSaveFile>(printer_.outputFileName());
      if (!file->open(QIODevice::WriteOnly)) return nullptr;
      auto page = std::make_unique<PdfFilePage>(printer_, std::move(file));
      if (!page->Begin()) return nullptr;
      return page;
    }
    auto page = std::make_unique<PrinterPage>(printer_);
    if (!page->Begin(printer_.resolution())) return nullptr;
    return page;
  }

 private:
  QPrinter printer_;
};

}  // namespace
}  // namespace tarnel

extern "C" __attribute__((visibility("default"))) tarnel::PrinterDevice* QuorellNewPrinterDevice() {
  return new tarnel::QtPrinterDevice;
}
