/*
 * Places the symbols of a setting code on a page, two to a row, in device dots. Measuring and
 * drawing share one routine, which draws nothing when it has no canvas, so the same arguments and
 * resolution give the same rectangles. It loads the control first, then selects and refreshes each
 * symbol before reading its size. Measuring therefore changes the control too: it is left holding
 * this code and the last symbol number reached.
 */
#include "settings/report/setting_code_layout.h"

#include <algorithm>

#include "settings/core/tools/print_scale.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/symbol_split.h"

namespace tarnel {
namespace {

constexpr double kGapMm = 10.0;
constexpr int kGapUnits = 150;
constexpr int kSettingProperty26 = 0;
constexpr int kSettingProperty17 = 1;

// Control units that the control draws at dot `dots` (at most a dot past it
// above 1,000 dpi, where a unit is more than a dot).
int32_t UnitsAt(int dots, int dpi, int unitsPerInch) {
  // Rounds up so that DotsAt, which rounds down, returns to the same dot. With 1,000 units an inch
  // at 600 dpi, dot 100 becomes unit 167 and comes back as 100; unit 166 would come back as 99.
  return static_cast<int32_t>((static_cast<int64_t>(dots) * unitsPerInch + dpi - 1) / dpi);
}

int DotsAt(int32_t units, int dpi, int unitsPerInch) {
  return static_cast<int>(static_cast<int64_t>(units) * dpi / unitsPerInch);
}

// Symbols go two to a row, each placed by the size it is drawn at (whole-dot
// modules come out larger or smaller than the cell size asks, most at low
// resolutions) with the gap of 10 mm and 150 units after it; a second symbol
// that would reach past `right` (0: no limit) starts the next row instead.
SettingCodePlacement Place(SymbolCanvas* canvas, CGlyphorPro& control,
                           std::span<const uint8_t> data, int x, int y, int dpi,
                           const SETTING_FILE_INFO& context, bool useContextCellSize,
                           bool compressed, SettingCodeKind kind, bool copyEachSymbol, int right) {
  SettingCodePlacement placement;
  placement.nextY = y;
  // Keeps the divisions by dpi below from dividing by zero.
  dpi = std::max(dpi, 1);
  const int units = control.GetProperty11();
  const double scale = static_cast<double>(units) / dpi;
  const int gap = MmToDots(dpi, kGapMm) + DotsAt(kGapUnits, dpi, units);
  LoadSettingCode(control, data, context, useContextCellSize, compressed, kind);
  const int count = control.SymbolCount();
  // The first symbol where the caller's position lands in control units.
  const int32_t firstX = static_cast<int32_t>(x * scale);
  const int32_t firstY = static_cast<int32_t>(y * scale);
  // Taken back from the rounded units, because that is where the control really draws. At 600 dpi
  // and 1,000 units an inch, x = 101 becomes unit 168, which is dot 100.
  const int left = DotsAt(firstX, dpi, units);
  int rowTop = DotsAt(firstY, dpi, units);
  int rowHeight = 0;
  int rowRight = left;
  int inRow = 0;
  for (int j = 1; j <= count; ++j) {
    control.SetSymbolNumber(static_cast<int16_t>(j));
    // One failing symbol voids the whole placement: the rectangles collected so far are dropped
    // and the y passed in is returned. Symbols drawn before it stay on the canvas.
    if (!control.Refresh()) {
      placement.symbols.clear();
      placement.errorId = control.ErrorId();
      placement.errorArg = control.ErrorArg();
      placement.nextY = y;
      return placement;
    }
    // Read after the refresh, since it depends on the symbol just made; the quiet zone on both
    // sides is included.
    const int side =
        (control.Symbol()->side + 2 * CGlyphorPro::kQuietModules) * control.ModuleDots(dpi);
    int32_t drawX = firstX, drawY = firstY;
    // Reaching `right` exactly still fits. With rowRight 240, gap 40 and right 500, a side of 220
    // stays in the row and one of 221 starts the next. A third symbol fails the first test and
    // starts a new row as well.
    if (inRow == 1 && (right <= 0 || rowRight + gap + side <= right)) {
      drawX = UnitsAt(rowRight + gap, dpi, units);
      drawY = UnitsAt(rowTop, dpi, units);
    } else if (inRow > 0) {
      // The old row's height has to be added before it is reset. drawX keeps firstX, so the new
      // row begins at the left.
      rowTop += rowHeight + gap;
      rowHeight = inRow = 0;
      drawY = UnitsAt(rowTop, dpi, units);
    }
    if (canvas) {
      control.Draw(*canvas, drawX, drawY);
      if (copyEachSymbol) control.InvokeMethod51(0);
    }
    // Records where the symbol is drawn after unit rounding, not the dot that was asked for.
    const DotRect rect{DotsAt(drawX, dpi, units), DotsAt(drawY, dpi, units), side, side};
    placement.symbols.push_back(rect);
    rowRight = rect.x + side;
    // Measured from rowTop rather than taken as the side, because rounding can put a symbol a dot
    // below the top of its row.
    rowHeight = std::max(rowHeight, rect.y + side - rowTop);
    ++inRow;
  }
  const int below = kind == SettingCodeKind::ChargerMenu ? 0 : MmToDots(dpi, kGapMm);
  placement.nextY = rowTop + rowHeight + below;
  return placement;
}

}  // namespace

// The printed size is also handed to the rule lookup as its fallback, so a missing rule name,
// missing rules and a rule without an answer all end in the same value.
int PrintedCellSize(const ReportVariant& variant, const ReportFlags& flags) {
  if (variant.settingCodeCellRule.empty() || !flags.modelRules) return kPrintedCellSize;
  return flags.modelRules->Number(variant.settingCodeCellRule, flags.seriesName, kPrintedCellSize);
}

void LoadSettingCode(CGlyphorPro& control, std::span<const uint8_t> data,
                     const SETTING_FILE_INFO& context, bool useContextCellSize, bool compressed,
                     SettingCodeKind kind) {
  control.SetCellSize(
      static_cast<int16_t>(useContextCellSize ? context.cellSize : kPrintedCellSize));
  control.SetProperty26(kSettingProperty26);
  // Property 17 is set for setting codes only; for the charger menu the control keeps the value it
  // had.
  if (kind == SettingCodeKind::ChargerMenu) {
    control.SetProperty6(CGlyphorPro::kLevelL);
  } else {
    control.SetProperty6(CGlyphorPro::kLevelM);
    control.SetProperty17(kSettingProperty17);
  }
  // Zero and negative values both count as off, here and for the mirrored code.
  const bool whiteOnBlack = context.whiteOnBlack > 0;
  control.SetForeColor(whiteOnBlack ? 0xFFFFFF : 0x000000);
  control.SetBackColor(whiteOnBlack ? 0x000000 : 0xFFFFFF);
  control.SetReverseCode(context.reverseCode > 0 ? 1 : 0);
  control.SetData(data);
  control.SetSymbolCount(static_cast<int16_t>(SettingSymbolCount(data.size(), compressed)));
}

SettingCodePlacement LayoutSettingCodes(CGlyphorPro& control, std::span<const uint8_t> data, int x,
                                        int y, int dotsPerInch, const SETTING_FILE_INFO& context,
                                        bool useContextCellSize, bool compressed,
                                        SettingCodeKind kind, int right) {
  return Place(nullptr, control, data, x, y, dotsPerInch, context, useContextCellSize, compressed,
               kind, false, right);
}

SettingCodePlacement DrawSettingCodes(SymbolCanvas& canvas, CGlyphorPro& control,
                                      std::span<const uint8_t> data, int x, int y,
                                      const SETTING_FILE_INFO& context, bool useContextCellSize,
                                      bool compressed, SettingCodeKind kind, bool copyEachSymbol,
                                      int right) {
  return Place(&canvas, control, data, x, y, canvas.DotsPerInch(), context, useContextCellSize,
               compressed, kind, copyEachSymbol, right);
}

DotPicture ChargerMenuPicture(int moduleDots) {
  CGlyphorPro control;
  SETTING_FILE_INFO plain;
  // At one dot a control unit the cell size is the module's dots.
  plain.cellSize = std::max(moduleDots, CGlyphorPro::kMinModuleDots);
  // The context's cell size has to be asked for here, or the printed size would replace the module
  // size set above.
  LoadSettingCode(control, ChargerMenuFrame(), plain, true, false, SettingCodeKind::ChargerMenu);
  control.SetSymbolNumber(1);
  if (control.SymbolCount() != 1 || !control.Refresh())
    return DotPicture(0, 0, CGlyphorPro::kUnitsPerInch);
  return control.Picture(CGlyphorPro::kUnitsPerInch);
}

}  // namespace tarnel
