#pragma once
// Setting barcodes on a painter as filled rectangles of whole device dots:
// each colour's rectangles become one path, so printers, PDF viewers and
// print filters draw every module as a sharp cell at any scale, with no
// seam between neighbouring modules.
#include <QPainter>
#include <QPainterPath>
#include <utility>
#include <vector>

#include "settings/report/symbol_canvas.h"

namespace tarnel {

class PainterSymbolCanvas : public SymbolCanvas {
 public:
  PainterSymbolCanvas(QPainter& painter, int dotsPerInch) : painter_(painter), dpi_(dotsPerInch) {}
  ~PainterSymbolCanvas() override { Paint(); }
  PainterSymbolCanvas(const PainterSymbolCanvas&) = delete;
  PainterSymbolCanvas& operator=(const PainterSymbolCanvas&) = delete;

  int DotsPerInch() const override { return dpi_; }
  void FillDots(int x, int y, int width, int height, uint32_t rgb) override;
  // Paints what was filled so far, colours in the order they first came.
  void Paint();
  // Drops what was filled and not yet painted.
  void Discard() { paths_.clear(); }

 private:
  QPainter& painter_;
  int dpi_;
  std::vector<std::pair<uint32_t, QPainterPath>> paths_;
};

}  // namespace tarnel
