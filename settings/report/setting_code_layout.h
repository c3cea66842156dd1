#pragma once
// Setting barcodes on a page: the control loaded as the setting barcodes
// need it, the symbols of a frame two per row by their drawn size with a gap
// of 10 mm plus 150 control units, and the y below them. Positions are
// device dots.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/core/files/setting_file_info.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/report_context.h"
#include "settings/report/report_variant.h"
#include "settings/report/symbol_canvas.h"

namespace tarnel {

inline constexpr int kPrintedCellSize = 18;

enum class SettingCodeKind {
  Setting,      // frames and the address label: level M
  ChargerMenu,  // the charger reflect menu code: level L, no gap below
};

// The cell size of printed codes when none is chosen: the family's rule
// for the model, else kPrintedCellSize.
int PrintedCellSize(const ReportVariant& variant, const ReportFlags& flags);

// Options, colours, level, data and the split-rule symbol count (one when
// `compressed`); the cell size is the context's or the printed 18.
void LoadSettingCode(CGlyphorPro& control, std::span<const uint8_t> data,
                     const SETTING_FILE_INFO& context, bool useContextCellSize, bool compressed,
                     SettingCodeKind kind = SettingCodeKind::Setting);

struct DotRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct SettingCodePlacement {
  std::vector<DotRect> symbols;  // in symbol order
  int nextY = 0;                 // below the last row (the y given on failure)
  int errorId = 0;               // no symbol could be made
  std::string errorArg;
  bool ok() const { return errorId == 0; }
};

// Where the symbols of `data` go on a device of `dotsPerInch` with the first
// at (x, y); nothing is drawn. A symbol that would reach past `right` (a
// column's or the page's edge; 0: none) goes to the next row rather than
// beside the one before it.
SettingCodePlacement LayoutSettingCodes(CGlyphorPro& control, std::span<const uint8_t> data, int x,
                                        int y, int dotsPerInch, const SETTING_FILE_INFO& context,
                                        bool useContextCellSize, bool compressed,
                                        SettingCodeKind kind = SettingCodeKind::Setting,
                                        int right = 0);

// The same, drawn on the canvas; with `copyEachSymbol` (secret mode) each
// symbol also goes to the control's clipboard sink (method 51 with 0).
SettingCodePlacement DrawSettingCodes(SymbolCanvas& canvas, CGlyphorPro& control,
                                      std::span<const uint8_t> data, int x, int y,
                                      const SETTING_FILE_INFO& context, bool useContextCellSize,
                                      bool compressed,
                                      SettingCodeKind kind = SettingCodeKind::Setting,
                                      bool copyEachSymbol = false, int right = 0);

// The charger reflect menu code as the print and the document load it (one
// symbol), dark on white and not mirrored, quiet zone included, with modules
// of `moduleDots` whole dots: for a screen a reader scans. An empty picture
// when the code could not be made.
DotPicture ChargerMenuPicture(int moduleDots);

}  // namespace tarnel
