/*
 * Gathers rectangles by colour and paints them later, in Paint or at the latest in the destructor,
 * so the painter must still be active then.
 */
#include "settings/window/print/painter_symbol_canvas.h"

#include <algorithm>

namespace tarnel {

void PainterSymbolCanvas::FillDots(int x, int y, int width, int height, uint32_t rgb) {
  if (width <= 0 || height <= 0) return;
  auto it = std::find_if(colours_.begin(), colours_.end(),
                         [rgb](const ColourRects& c) { return c.rgb == rgb; });
  if (it == colours_.end()) it = colours_.insert(colours_.end(), {rgb, {}});
  // A run at x 10, width 4, y 20, height 5 is filed under y 25. The next run with that x and width
  // at y 25 finds it, makes it 10 high and files it under 30.
  auto above = it->endingAbove.find({x, width, y});
  if (above == it->endingAbove.end()) {
    it->endingAbove[{x, width, y + height}] = it->rects.size();
    it->rects.emplace_back(x, y, width, height);
    return;
  }
  const size_t index = above->second;
  it->endingAbove.erase(above);
  it->endingAbove[{x, width, y + height}] = index;
  QRect& rect = it->rects[index];
  rect.setHeight(rect.height() + height);
}

void PainterSymbolCanvas::Paint() {
  if (colours_.empty()) return;
  painter_.save();
  // Cells end on whole dots; smoothing their edges would grey them.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(Qt::NoPen);
  for (const ColourRects& c : colours_) {
    painter_.setBrush(QColor((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF));
    painter_.drawRects(c.rects.data(), static_cast<int>(c.rects.size()));
  }
  painter_.restore();
  // Emptied so that the destructor's Paint does not paint the same rectangles again.
  colours_.clear();
}

}  // namespace tarnel
