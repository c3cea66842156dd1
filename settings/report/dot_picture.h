#pragma once
// A grey picture that symbols are drawn on, saved as PGM or PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/report/symbol_canvas.h"

namespace tarnel {

class DotPicture : public SymbolCanvas {
 public:
  // A picture of width x height dots at the resolution, filled with `rgb`.
  DotPicture(int width, int height, int dotsPerInch, uint32_t rgb = 0xFFFFFF);

  int DotsPerInch() const override { return dpi_; }
  // Clipped to the picture.
  void FillDots(int x, int y, int width, int height, uint32_t rgb) override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint8_t At(int x, int y) const { return grey_[static_cast<size_t>(y) * width_ + x]; }

  std::string ToPgm() const;
  // 8-bit grey PNG; empty when zlib fails.
  std::string ToPng() const;

 private:
  int width_;
  int height_;
  int dpi_;
  std::vector<uint8_t> grey_;
};

}  // namespace tarnel
