#include "settings/report/setting_code_layout.h"

#include <algorithm>

#include "settings/core/tools/print_scale.h"
#include "settings/report/symbol_split.h"

namespace tarnel {
namespace {

constexpr double kGapMm = 10.0;
constexpr int kGapUnits = 150;
constexpr int kSettingProperty26 = 0;
constexpr int kSettingProperty17 = 1;

SettingCodePlacement Place(SymbolCanvas* canvas, CGlyphorPro& control,
                           std::span<const uint8_t> data, int x, int y, int dpi,
                           const SETTING_FILE_INFO& context, bool useContextCellSize,
                           bool compressed, SettingCodeKind kind, bool copyEachSymbol) {
  SettingCodePlacement placement;
  placement.nextY = y;
  dpi = std::max(dpi, 1);
  const double scale = static_cast<double>(control.GetProperty11()) / dpi;
  int drawX = static_cast<int>(x * scale);
  int drawY = static_cast<int>(y * scale);
  LoadSettingCode(control, data, context, useContextCellSize, compressed, kind);
  const int count = control.SymbolCount();
  float width = 0.0f;
  for (int j = 1; j <= count; ++j) {
    control.SetSymbolNumber(static_cast<int16_t>(j));
    if (!control.Refresh()) {
      placement.symbols.clear();
      placement.errorId = control.ErrorId();
      placement.errorArg = control.ErrorArg();
      placement.nextY = y;
      return placement;
    }
    if (canvas) {
      control.Draw(*canvas, drawX, drawY);
      if (copyEachSymbol) control.InvokeMethod51(0);
    }
    const int side =
        (control.Symbol()->side + 2 * CGlyphorPro::kQuietModules) * control.ModuleDots(dpi);
    placement.symbols.push_back(
        {static_cast<int>(static_cast<int64_t>(drawX) * dpi / control.GetProperty11()),
         static_cast<int>(static_cast<int64_t>(drawY) * dpi / control.GetProperty11()), side,
         side});
    width = control.GetSymbolWidth();
    float height = control.GetSymbolHeight();
    // Whole-dot modules may come out so much larger than the cell size asks
    // (a screen's low resolution) that the symbol would reach past the gap
    // into the next row or the caption lines; the step then follows the
    // drawn size.
    const float drawnMm = static_cast<float>(side * 25.4 / dpi);
    const float reachMm = drawnMm + static_cast<float>(kGapUnits * 25.4 / control.GetProperty11());
    if (reachMm > static_cast<int>(width) + kGapMm) width = height = drawnMm;
    if (j % 2 == 1 || j == count) {
      drawX = static_cast<int>((x + MmToDots(dpi, static_cast<int>(height) + kGapMm)) * scale) +
              kGapUnits;
    } else {
      y += MmToDots(dpi, static_cast<int>(width) + kGapMm);
      drawY = static_cast<int>(y * scale) + kGapUnits;
      drawX = static_cast<int>(x * scale);
    }
  }
  const double below = kind == SettingCodeKind::ChargerMenu ? 0.0 : kGapMm;
  placement.nextY = y + MmToDots(dpi, static_cast<int>(width) + below);
  return placement;
}

}  // namespace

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
  if (kind == SettingCodeKind::ChargerMenu) {
    control.SetProperty6(CGlyphorPro::kLevelL);
  } else {
    control.SetProperty6(CGlyphorPro::kLevelM);
    control.SetProperty17(kSettingProperty17);
  }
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
                                        SettingCodeKind kind) {
  return Place(nullptr, control, data, x, y, dotsPerInch, context, useContextCellSize, compressed,
               kind, false);
}

SettingCodePlacement DrawSettingCodes(SymbolCanvas& canvas, CGlyphorPro& control,
                                      std::span<const uint8_t> data, int x, int y,
                                      const SETTING_FILE_INFO& context, bool useContextCellSize,
                                      bool compressed, SettingCodeKind kind, bool copyEachSymbol) {
  return Place(&canvas, control, data, x, y, canvas.DotsPerInch(), context, useContextCellSize,
               compressed, kind, copyEachSymbol);
}

}  // namespace tarnel
