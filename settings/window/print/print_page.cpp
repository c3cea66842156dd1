/*
 * Reads the page's size, resolution and offsets from the printer once, in the constructor, so a
 * later change of the printer's layout does not reach them.
 */
#include "settings/window/print/print_page.h"

#include <QPrinter>

namespace tarnel {

PrinterPage::PrinterPage(QPrinter& printer, QPainter& painter)
    : printer_(printer), painter_(painter) {
  dpi_ = printer.logicalDpiY();
  width_ = printer.width();
  height_ = printer.height();
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  offsetX_ = paint.left();
  offsetY_ = paint.top();
}

bool PrinterPage::NewPage() { return printer_.newPage(); }

}  // namespace tarnel
