/*
 * Encodes bytes into one or more QR symbols with libqrencode and draws the selected one. The
 * setters only store their values, and those that affect the modules mark the symbols stale.
 * Refresh encodes again when needed and points current_ at the chosen symbol; drawing, measuring
 * and the clipboard all work from that pointer. So Refresh must follow a change of data, count,
 * number or level before it shows, while colours, mirroring and cell size act on the next drawing.
 */
#include "settings/report/glyphor_pro.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "settings/core/strings/report_ids.h"
#include "settings/report/symbol_split.h"

namespace tarnel {
namespace {

constexpr int kMaxSymbols = 16;  // structured append's limit

QrModules ModulesOf(const QRcode& code) {
  QrModules m;
  m.version = code.version;
  m.side = code.width;
  m.dark.resize(static_cast<size_t>(code.width) * code.width);
  // The library keeps other flags in the higher bits of each byte; only the lowest says dark or
  // light.
  for (size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = code.data[i] & 1;
  return m;
}

// One overload for each library type, so Owned always calls the matching free function.
struct InputDeleter {
  void operator()(QRinput* p) const { QRinput_free(p); }
  void operator()(QRinput_Struct* p) const { QRinput_Struct_free(p); }
  void operator()(QRcode* p) const { QRcode_free(p); }
  void operator()(QRcode_List* p) const { QRcode_List_free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, InputDeleter>;

// An 8-bit-mode input of one piece at the smallest version; null on failure.
QRinput* PieceInput(std::span<const uint8_t> piece, QRecLevel level) {
  QRinput* input = QRinput_new2(0, level);
  if (input &&
      QRinput_append(input, QR_MODE_8, static_cast<int>(piece.size()), piece.data()) != 0) {
    QRinput_free(input);
    return nullptr;
  }
  return input;
}

// Encodes every symbol; false when the library refused (errno ERANGE: too long).
bool EncodeSymbols(std::span<const uint8_t> data, int count, QRecLevel level,
                   std::vector<QrModules>& out) {
  out.clear();
  if (count == 1) {
    Owned<QRinput> input(PieceInput(data, level));
    if (!input) return false;
    Owned<QRcode> code(QRcode_encodeInput(input.get()));
    if (!code) return false;
    out.push_back(ModulesOf(*code));
    return true;
  }
  Owned<QRinput_Struct> parts(QRinput_Struct_new());
  if (!parts) return false;
  uint8_t parity = 0;
  // Structured append carries the XOR of all data bytes in each symbol, so a scanner can tell
  // which symbols belong together.
  for (uint8_t b : data) parity ^= b;
  QRinput_Struct_setParity(parts.get(), parity);
  for (int i = 0; i < count; ++i) {
    const ByteRange range = SymbolChunk(data.size(), count, i);
    QRinput* input = PieceInput(data.subspan(range.begin, range.end - range.begin), level);
    if (!input) return false;
    if (QRinput_Struct_appendInput(parts.get(), input) < 0) {
      // The structure owns an input only once it was appended, so a refused one is freed here.
      QRinput_free(input);
      return false;
    }
  }
  if (QRinput_Struct_insertStructuredAppendHeaders(parts.get()) != 0) return false;
  Owned<QRcode_List> list(QRcode_encodeInputStructured(parts.get()));
  if (!list) return false;
  for (QRcode_List* entry = list.get(); entry; entry = entry->next)
    out.push_back(ModulesOf(*entry->code));
  return static_cast<int>(out.size()) == count;
}

}  // namespace

void CGlyphorPro::SetData(std::span<const uint8_t> bytes) {
  data_.assign(bytes.begin(), bytes.end());
  stale_ = true;
}

void CGlyphorPro::SetSymbolCount(int16_t count) {
  // A count of 0 becomes 1 and 20 becomes 16. Only a real change forces a new encoding.
  const int clamped = std::clamp<int>(count, 1, kMaxSymbols);
  if (clamped != count_) stale_ = true;
  count_ = clamped;
}

// Kept unchecked: Refresh reports a number out of range, and selecting another symbol needs no
// encoding.
void CGlyphorPro::SetSymbolNumber(int16_t number) { number_ = number; }

void CGlyphorPro::SetCellSize(int16_t thousandthsOfInch) {
  cellSize_ = std::max<int>(thousandthsOfInch, 1);
}

void CGlyphorPro::SetProperty6(int32_t level) {
  const int32_t chosen = level == kLevelL ? kLevelL : kLevelM;
  if (chosen != level_) stale_ = true;
  level_ = chosen;
}

bool CGlyphorPro::Refresh() {
  // Cleared first because it points into symbols_, which may be rebuilt below.
  current_ = nullptr;
  errorId_ = 0;
  errorArg_.clear();
  if (stale_) {
    symbols_.clear();
    bool empty = data_.empty();
    for (int i = 0; i < count_ && !empty; ++i) {
      const ByteRange range = SymbolChunk(data_.size(), count_, i);
      // One empty piece counts as no data, as when 3 bytes are spread over 5 symbols.
      empty = range.begin == range.end;
    }
    if (empty) {
      errorId_ = ids::kSettingCodeNoData;
      return false;
    }
    // Reset so that an old ERANGE is not taken for this encoding's error. After a failure stale_
    // stays set, and the next call tries again.
    errno = 0;
    if (!EncodeSymbols(data_, count_, level_ == kLevelL ? QR_ECLEVEL_L : QR_ECLEVEL_M, symbols_)) {
      symbols_.clear();
      errorId_ = errno == ERANGE ? ids::kSettingCodeTooLong : ids::kSettingCodeNoData;
      errorArg_ = std::to_string(data_.size());
      return false;
    }
    stale_ = false;
  }
  if (number_ < 1 || number_ > static_cast<int>(symbols_.size())) {
    errorId_ = ids::kSettingCodeNoData;
    return false;
  }
  current_ = &symbols_[static_cast<size_t>(number_ - 1)];
  return true;
}

const QrModules* CGlyphorPro::Symbol() const { return current_; }

float CGlyphorPro::GetSymbolWidth() const {
  if (!current_) return 0.0f;
  const int modules = current_->side + 2 * kQuietModules;
  // A side of 21 with cell size 10 gives 29 modules, 290 units and so 7.366 mm.
  return static_cast<float>(modules * cellSize_ * 25.4 / kUnitsPerInch);
}

int CGlyphorPro::ModuleDots(int dotsPerInch) const {
  dotsPerInch = std::max(dotsPerInch, 1);
  // Rounds to the nearest dot: cell size 10 gives 3 dots at 300 dpi; at 96 dpi it gives 1, which
  // the minimum raises to 2.
  const int dots = (cellSize_ * dotsPerInch + kUnitsPerInch / 2) / kUnitsPerInch;
  return std::max(dots, kMinModuleDots);
}

DotPicture CGlyphorPro::Picture(int dotsPerInch) const {
  if (!current_) return DotPicture(0, 0, dotsPerInch);
  const int side = (current_->side + 2 * kQuietModules) * ModuleDots(dotsPerInch);
  DotPicture picture(side, side, dotsPerInch, back_);
  Draw(picture, 0, 0);
  return picture;
}

int16_t CGlyphorPro::InvokeMethod51(int16_t mode) const {
  if (!current_ || !clipboard_) return -1;
  clipboard_(Picture(kClipboardDotsPerInch), mode);
  return 0;
}

int16_t CGlyphorPro::Draw(SymbolCanvas& canvas, int32_t x, int32_t y) const {
  if (!current_) return -1;
  const int dpi = std::max(canvas.DotsPerInch(), 1);
  const int module = ModuleDots(dpi);
  // The product is formed in 64 bits, since a large position times the resolution can exceed 32.
  const int left = static_cast<int>(static_cast<int64_t>(x) * dpi / kUnitsPerInch);
  const int top = static_cast<int>(static_cast<int64_t>(y) * dpi / kUnitsPerInch);
  const QrModules& m = *current_;
  const int whole = (m.side + 2 * kQuietModules) * module;
  // Fills the quiet zone and all light modules at once, so only dark runs remain to be drawn.
  canvas.FillDots(left, top, whole, whole, back_);
  const int originX = left + kQuietModules * module, originY = top + kQuietModules * module;
  for (int row = 0; row < m.side; ++row) {
    // Runs of dark modules in the drawn (possibly mirrored) order.
    int col = 0;
    while (col < m.side) {
      auto darkAt = [&](int c) { return m.IsDark(mirrored_ ? m.side - 1 - c : c, row); };
      if (!darkAt(col)) {
        ++col;
        continue;
      }
      int end = col + 1;
      while (end < m.side && darkAt(end)) ++end;
      canvas.FillDots(originX + col * module, originY + row * module, (end - col) * module, module,
                      fore_);
      col = end;
    }
  }
  return 0;
}

}  // namespace tarnel
