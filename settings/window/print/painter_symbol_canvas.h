#pragma once
// Setting barcodes on a painter as filled rectangles of whole device dots:
// each colour's rectangles are painted in one call, which a PDF or printer
// device writes as one path of rectangles filled at once, so printers, PDF
// viewers and print filters draw every module as a sharp cell at any scale,
// with no seam between neighbouring modules. A rectangle that continues the
// one above it (the same run of modules on the next row) is merged into it:
// fewer rectangles make a smaller page and a faster print.
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <functional>
#include <unordered_map>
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
  void Discard() { colours_.clear(); }

 private:
  QPainter& painter_;
  int dpi_;
  struct RunEnd {
    int x, width, below;
    bool operator==(const RunEnd&) const = default;
  };
  struct RunEndHash {
    size_t operator()(const RunEnd& e) const {
      return std::hash<uint64_t>()((uint64_t(uint32_t(e.x)) << 32 | uint32_t(e.below)) ^
                                   (uint64_t(uint32_t(e.width)) << 16));
    }
  };
  struct ColourRects {
    uint32_t rgb = 0;
    std::vector<QRect> rects;
    // The rectangle a run continues: by its x, its width and the y below it.
    std::unordered_map<RunEnd, size_t, RunEndHash> endingAbove;
  };
  std::vector<ColourRects> colours_;
};

}  // namespace tarnel
