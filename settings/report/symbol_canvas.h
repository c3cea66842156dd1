#pragma once
// Where QR symbols are drawn: a surface of device dots at a resolution (a
// printer page, a preview bitmap, a test picture).
#include <cstdint>

namespace tarnel {

class SymbolCanvas {
 public:
  virtual ~SymbolCanvas() = default;
  virtual int DotsPerInch() const = 0;
  // Fills a rectangle of dots with a colour 0xRRGGBB.
  virtual void FillDots(int x, int y, int width, int height, uint32_t rgb) = 0;
};

}  // namespace tarnel
