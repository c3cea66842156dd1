// The print module: the shared printer, its dialog and its print jobs,
// through Qt Print Support.
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "settings/window/print/printer_device.h"

namespace tarnel {
namespace {

// A page of a started print job; the job ends with the page.
class PrinterPage : public PrintPage {
 public:
  explicit PrinterPage(QPrinter& printer) : printer_(printer) {}
  ~PrinterPage() override {
    if (painter_.isActive()) painter_.end();
  }

  bool Begin() {
    if (!painter_.begin(&printer_)) return false;
    dpi_ = printer_.logicalDpiY();
    width_ = printer_.width();
    height_ = printer_.height();
    const QRect paint = printer_.pageLayout().paintRectPixels(printer_.resolution());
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
  bool NewPage() override { return printer_.newPage(); }

 private:
  QPrinter& printer_;
  QPainter painter_;
  int dpi_ = 0, width_ = 0, height_ = 0, offsetX_ = 0, offsetY_ = 0;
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
    auto page = std::make_unique<PrinterPage>(printer_);
    if (!page->Begin()) return nullptr;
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
