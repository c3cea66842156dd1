#pragma once
// The QR code control: data, symbol count and number, colours, mirror and
// cell size in, standard QR symbols out (always 8-bit mode, the smallest
// version that fits, structured append above one symbol), drawn on a canvas
// or as modules. Sizes and positions are in control units, thousandths of an
// inch; a module is a whole number of device dots, at least two.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "settings/report/dot_picture.h"
#include "settings/report/symbol_canvas.h"

namespace tarnel {

// One symbol's modules without the quiet zone, row by row; 1 = dark.
struct QrModules {
  int version = 0;
  int side = 0;
  std::vector<uint8_t> dark;
  bool IsDark(int x, int y) const { return dark[static_cast<size_t>(y) * side + x] != 0; }
};

class CGlyphorPro {
 public:
  static constexpr int16_t kUnitsPerInch = 1000;
  static constexpr int kQuietModules = 4;
  static constexpr int kMinModuleDots = 2;
  // Values of property 6.
  static constexpr int32_t kLevelL = 1;
  static constexpr int32_t kLevelM = 2;

  void SetData(std::span<const uint8_t> bytes);
  void SetSymbolCount(int16_t count);    // 1 to 16
  void SetSymbolNumber(int16_t number);  // from 1
  void SetCellSize(int16_t thousandthsOfInch);
  void SetForeColor(uint32_t rgb) { fore_ = rgb; }
  void SetBackColor(uint32_t rgb) { back_ = rgb; }
  // Non-zero: the symbol is drawn mirrored (columns flipped).
  void SetReverseCode(int32_t on) { mirrored_ = on != 0; }
  // Error correction: 1 level L, anything else level M.
  void SetProperty6(int32_t level);
  // Kept for the callers' sake; they change nothing here.
  void SetProperty17(int32_t value) { property17_ = value; }
  void SetProperty26(int32_t value) { property26_ = value; }
  void SetProperty31(int32_t value) { property31_ = value; }

  int16_t GetProperty11() const { return kUnitsPerInch; }
  // Size of the current symbol with its quiet zone, in millimetres; 0
  // without a symbol.
  float GetSymbolWidth() const;
  float GetSymbolHeight() const { return GetSymbolWidth(); }

  // Builds the symbols of the data when data or options changed, and selects
  // the symbol number. False (no current symbol) when the data is empty, a
  // piece does not fit the largest version, or the number is out of range;
  // ErrorId() then tells which.
  bool Refresh();
  int ErrorId() const { return errorId_; }
  const std::string& ErrorArg() const { return errorArg_; }

  // Draws the current symbol, quiet zone included, with its top-left at
  // (x, y) control units. 0 when drawn, -1 without a symbol.
  int16_t Draw(SymbolCanvas& canvas, int32_t x, int32_t y) const;
  // Dots of one module at a resolution.
  int ModuleDots(int dotsPerInch) const;
  // The current symbol alone, quiet zone included, as a picture (for the
  // clipboard and documents); an empty picture without a symbol.
  DotPicture Picture(int dotsPerInch) const;

  // Method 51: the current symbol to the clipboard as a picture. The core has
  // no clipboard; the window gives the sink that puts the picture there, with
  // the mode (0 for the older word processor, the label copy and secret
  // mode, else 1). 0 when handed on, -1 without a symbol or a sink.
  using ClipboardSink = std::function<void(const DotPicture& picture, int16_t mode)>;
  static constexpr int kClipboardDotsPerInch = 300;
  void SetClipboardSink(ClipboardSink sink) { clipboard_ = std::move(sink); }
  int16_t InvokeMethod51(int16_t mode) const;

  // The current symbol's modules as encoded (not mirrored), or null.
  const QrModules* Symbol() const;
  int SymbolCount() const { return count_; }

 private:
  std::vector<uint8_t> data_;
  int count_ = 1;
  int number_ = 1;
  int cellSize_ = 10;
  uint32_t fore_ = 0x000000;
  uint32_t back_ = 0xFFFFFF;
  bool mirrored_ = false;
  int32_t level_ = kLevelM;
  int32_t property17_ = 0, property26_ = 0, property31_ = 0;

  ClipboardSink clipboard_;
  bool stale_ = true;
  std::vector<QrModules> symbols_;
  const QrModules* current_ = nullptr;
  int errorId_ = 0;
  std::string errorArg_;
};

}  // namespace tarnel
