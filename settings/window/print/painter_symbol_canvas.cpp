#include "settings/window/print/painter_symbol_canvas.h"

#include <algorithm>

namespace tarnel {

void PainterSymbolCanvas::FillDots(int x, int y, int width, int height, uint32_t rgb) {
  if (width <= 0 || height <= 0) return;
  auto it = std::find_if(paths_.begin(), paths_.end(),
                         [rgb](const auto& entry) { return entry.first == rgb; });
  if (it == paths_.end()) it = paths_.insert(paths_.end(), {rgb, QPainterPath()});
  it->second.addRect(x, y, width, height);
}

void PainterSymbolCanvas::Paint() {
  if (paths_.empty()) return;
  painter_.save();
  // Cells end on whole dots; smoothing their edges would grey them.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(Qt::NoPen);
  for (auto& [rgb, path] : paths_) {
    path.setFillRule(Qt::WindingFill);
    painter_.fillPath(path, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  }
  painter_.restore();
  paths_.clear();
}

}  // namespace tarnel
