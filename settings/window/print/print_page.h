#pragma once
// A page being printed or previewed: its painter in device dots, the
// printable area, the printer's physical offsets, and the step to the next
// page. The printer (the print module), the PDF file and the preview picture
// each provide one.
#include <QImage>
#include <QPainter>

namespace tarnel {

class PrintPage {
 public:
  virtual ~PrintPage() = default;
  virtual QPainter& Painter() = 0;
  // Vertical resolution; lengths in millimetres use it in both directions.
  virtual int DotsPerInch() const = 0;
  // Printable area in dots, from its top-left corner.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Where the printable area begins on the paper.
  virtual int OffsetX() const = 0;
  virtual int OffsetY() const = 0;
  // Ends the page and starts the next; false when the device refused.
  virtual bool NewPage() = 0;
  // Ends the job the page belongs to (a printer's page; destroying the page
  // ends it too): false when what was printed did not reach the printer or
  // its file whole.
  virtual bool EndJob() { return true; }
};

// A picture that stands for a page (the preview): one page, no offsets.
class PicturePage : public PrintPage {
 public:
  PicturePage(QImage& picture, QPainter& painter, int dotsPerInch)
      : picture_(picture), painter_(painter), dpi_(dotsPerInch) {}
  QPainter& Painter() override { return painter_; }
  int DotsPerInch() const override { return dpi_; }
  int Width() const override { return picture_.width(); }
  int Height() const override { return picture_.height(); }
  int OffsetX() const override { return 0; }
  int OffsetY() const override { return 0; }
  bool NewPage() override { return false; }

 private:
  QImage& picture_;
  QPainter& painter_;
  int dpi_;
};

}  // namespace tarnel
