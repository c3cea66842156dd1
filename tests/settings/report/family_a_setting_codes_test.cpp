// Family A's setting barcodes: the cell size its rules give a model when none
// is chosen, never a compressed frame, and the family-A parameter frame read
// back by the real decoder at that size.
#include <gtest/gtest.h>

#include <random>

#include "decode_support.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/tools/print_scale.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/family_d/family_d_report.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/setting_code_layout.h"

namespace tarnel {
namespace {

ReportFlags FamilyAFlags(const char* series) {
  ReportFlags flags;
  flags.seriesName = series;
  flags.modelRules = &FamilyAModelRules();
  return flags;
}

TEST(FamilyASettingCodes, CellSizeWithoutAChosenOneByModel) {
  EXPECT_EQ(PrintedCellSize(FamilyAReport(), FamilyAFlags("WP43")), 12);
  EXPECT_EQ(PrintedCellSize(FamilyAReport(), FamilyAFlags("WP53")), 18);
  EXPECT_EQ(PrintedCellSize(FamilyAReport(), FamilyAFlags("LM41")), 18);
  EXPECT_EQ(PrintedCellSize(FamilyAReport(), {}), 18);  // no model: the printed size
  EXPECT_EQ(PrintedCellSize(FamilyDReport(), FamilyAFlags("WP43")), 18);
}

// The frame of a family-A image: plain bytes, split by length alone, and the
// decoder returns it whole at the WP43's cell size.
TEST(FamilyASettingCodes, ParameterFrameDecodesAtTheModelsCellSize) {
  std::mt19937 rng(7);
  std::vector<uint8_t> image(1040);
  for (auto& b : image) b = static_cast<uint8_t>(rng() % 9);
  SETTING_FILE_INFO context;
  context.identPart1 = "0102";
  context.identPart2 = "0200";
  context.modelPart = "WP43-R:0100310";
  ModelWideValues model;  // family A has no compression key
  const CodeBytes frame = BuildParamFrame(context, image, model);
  ASSERT_TRUE(frame.ok());
  context.cellSize = PrintedCellSize(FamilyAReport(), FamilyAFlags("WP43"));
  CGlyphorPro control;
  const int dpi = 300, margin = MmToDots(dpi, 5.0);
  const SettingCodePlacement layout =
      LayoutSettingCodes(control, frame.bytes, margin, margin, dpi, context, true, false);
  ASSERT_TRUE(layout.ok());
  EXPECT_EQ(control.SymbolCount(), frame.bytes.size() <= 1100 ? 1 : 2);
  int right = 0, bottom = layout.nextY;
  for (const DotRect& r : layout.symbols) {
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  DotPicture picture(right + margin, bottom + margin, dpi);
  ASSERT_TRUE(
      DrawSettingCodes(picture, control, frame.bytes, margin, margin, context, true, false).ok());
  EXPECT_EQ(testing::DecodeWithZbar(picture, false), frame.bytes);
}

}  // namespace
}  // namespace tarnel
