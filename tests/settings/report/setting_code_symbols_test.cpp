// QR symbols of the setting barcodes: the split rule, the symbols read back
// by the real decoder byte for byte, refusals, and the layout on a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "decode_support.h"
#include "settings/core/strings/report_ids.h"
#include "settings/core/tools/print_scale.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/setting_code_layout.h"
#include "settings/report/symbol_split.h"

namespace tarnel {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Random(size_t size, unsigned seed, int spread = 256) {
  std::mt19937 rng(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<uint8_t>(rng() % spread);
  return out;
}

SETTING_FILE_INFO Context(int cellSize, bool mirrored, bool whiteOnBlack) {
  SETTING_FILE_INFO context;
  context.identPart1 = "0102";
  context.identPart2 = "0200";
  context.modelPart = "NVR41-R:0100308";
  context.cellSize = cellSize;
  context.reverseCode = mirrored ? 1 : 0;
  context.whiteOnBlack = whiteOnBlack ? 1 : 0;
  return context;
}

// All symbols of a frame on one picture, as a page would hold them.
DotPicture DrawAll(CGlyphorPro& control, const Bytes& frame, const SETTING_FILE_INFO& context,
                   bool compressed, int dpi, SettingCodePlacement* placementOut = nullptr) {
  const int margin = MmToDots(dpi, 5.0);
  const SettingCodePlacement layout =
      LayoutSettingCodes(control, frame, margin, margin, dpi, context, true, compressed);
  EXPECT_TRUE(layout.ok()) << layout.errorId;
  int right = 0, bottom = layout.nextY;
  for (const DotRect& r : layout.symbols) {
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  DotPicture picture(right + margin, bottom + margin, dpi);
  const SettingCodePlacement drawn =
      DrawSettingCodes(picture, control, frame, margin, margin, context, true, compressed);
  EXPECT_EQ(drawn.nextY, layout.nextY);
  if (placementOut) *placementOut = drawn;
  return picture;
}

TEST(SettingSymbols, CountFollowsTheSplitRule) {
  struct Case {
    size_t length;
    bool compressed;
    int count;
  } cases[] = {{1, false, 1},    {1100, false, 1}, {1101, false, 2}, {2200, false, 2},
               {2201, false, 3}, {3300, false, 3}, {3301, false, 4}, {16 + 4240, false, 4},
               {9000, false, 4}, {5000, true, 1},  {1101, true, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(SettingSymbolCount(c.length, c.compressed), c.count) << c.length;
    // The chunks follow each other and cover the frame.
    size_t next = 0;
    for (int i = 0; i < c.count; ++i) {
      const ByteRange range = SymbolChunk(c.length, c.count, i);
      EXPECT_EQ(range.begin, next);
      EXPECT_EQ(range.end - range.begin,
                std::min((c.length + c.count - 1) / c.count, c.length - range.begin));
      next = range.end;
    }
    EXPECT_EQ(next, c.length);
  }
}

TEST(SettingSymbols, DecoderReturnsTheExactFrame) {
  const Bytes image = Random(3088, 1, 9);
  const Bytes smallBlock = Random(144 + 500, 2);
  const Bytes middleBlock = Random(144 + 1800, 3);
  const Bytes largestBlock = Random(4240, 4);
  struct Source {
    bool param;
    const Bytes* block;
    bool compressed;
    int symbols;
  } sources[] = {
      {true, &image, true, 1},           // compressed family-D image
      {false, &smallBlock, false, 1},    // short script
      {false, &middleBlock, false, 2},   // 16 + 1,944 bytes
      {true, &image, false, 3},          // plain family-D image, 3,120 bytes
      {false, &largestBlock, false, 4},  // the largest plain script frame
  };
  const int cellSizes[] = {8, 10, 12, 18};
  int sourceIndex = 0;
  for (const Source& s : sources) {
    ModelWideValues model;
    model.CompressSettingCodes = s.compressed;
    const SETTING_FILE_INFO base = Context(10, false, false);
    const CodeBytes frame =
        s.param ? BuildParamFrame(base, *s.block, model) : BuildScriptFrame(*s.block, model);
    ASSERT_TRUE(frame.ok());
    for (int option = 0; option < 4; ++option) {
      const bool mirrored = option & 1, whiteOnBlack = option & 2;
      // Every option meets every cell size over the sources.
      const int cellSize = cellSizes[(option + sourceIndex) % 4];
      SCOPED_TRACE(::testing::Message()
                   << frame.bytes.size() << " bytes, cell " << cellSize
                   << (mirrored ? ", mirrored" : "") << (whiteOnBlack ? ", white on black" : ""));
      CGlyphorPro control;
      const DotPicture picture = DrawAll(
          control, frame.bytes, Context(cellSize, mirrored, whiteOnBlack), s.compressed, 300);
      EXPECT_EQ(control.SymbolCount(), s.symbols);
      const Bytes decoded = testing::DecodeWithZbar(picture, whiteOnBlack);
      ASSERT_EQ(decoded, frame.bytes);
      const testing::ReadFrame read = testing::ReadSettingFrame(decoded);
      EXPECT_TRUE(read.lengthGood && read.checkGood);
      EXPECT_EQ(read.block, *s.block);
    }
    ++sourceIndex;
  }
}

TEST(SettingSymbols, PicturesSaveAsPngAndKeepTheirColours) {
  const Bytes frame = ChargerMenuFrame();
  for (bool whiteOnBlack : {false, true}) {
    CGlyphorPro control;
    const DotPicture picture =
        DrawAll(control, frame, Context(12, false, whiteOnBlack), false, 600);
    // The quiet zone takes the background colour.
    const int margin = MmToDots(600, 5.0);
    EXPECT_EQ(picture.At(margin + 2, margin + 2), whiteOnBlack ? 0 : 255);
    const auto png = testing::ScratchFile(whiteOnBlack ? "inverted.png" : "plain.png");
    testing::WriteBytes(png, picture.ToPng());
    std::string command = "zbarimg --raw -q -Sbinary ";
    if (whiteOnBlack) command += "-Stest-inverted ";
    EXPECT_EQ(testing::RunCapture(command + "'" + png.string() + "'"), frame);
    std::filesystem::remove(png);

    // The current symbol alone, as the clipboard and documents take it.
    const DotPicture alone = control.Picture(300);
    EXPECT_EQ(alone.Width(), (21 + 8) * control.ModuleDots(300));
    EXPECT_EQ(alone.Height(), alone.Width());
    EXPECT_EQ(testing::DecodeWithZbar(alone, whiteOnBlack, "alone.pgm"), frame);
  }
}

TEST(SettingSymbols, MirrorFlipsTheColumns) {
  CGlyphorPro control;
  control.SetData(Random(200, 12));
  control.SetSymbolNumber(1);
  control.SetCellSize(10);
  ASSERT_TRUE(control.Refresh());
  const int side = (control.Symbol()->side + 2 * CGlyphorPro::kQuietModules) * 3;
  DotPicture plain(side, side, 300), mirrored(side, side, 300);
  control.Draw(plain, 0, 0);
  control.SetReverseCode(1);
  control.Draw(mirrored, 0, 0);
  int differing = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      ASSERT_EQ(mirrored.At(x, y), plain.At(side - 1 - x, y));
      differing += mirrored.At(x, y) != plain.At(x, y);
    }
  EXPECT_GT(differing, 0);
}

TEST(SettingSymbols, SecretModeCopiesEachSymbolToTheClipboardSink) {
  const Bytes frame = Random(2500, 13);  // three symbols
  CGlyphorPro control;
  std::vector<DotPicture> copied;
  std::vector<int16_t> modes;
  control.SetClipboardSink([&](const DotPicture& picture, int16_t mode) {
    modes.push_back(mode);
    copied.push_back(picture);
  });
  DotPicture page(4000, 4000, 300);
  const SETTING_FILE_INFO context = Context(10, false, false);
  ASSERT_TRUE(DrawSettingCodes(page, control, frame, 0, 0, context, true, false).ok());
  EXPECT_TRUE(copied.empty());
  ASSERT_TRUE(DrawSettingCodes(page, control, frame, 0, 0, context, true, false,
                               SettingCodeKind::Setting, true)
                  .ok());
  ASSERT_EQ(copied.size(), 3u);
  EXPECT_EQ(modes, (std::vector<int16_t>{0, 0, 0}));
  // The copies side by side are the whole set again.
  int width = 0, height = 0;
  for (const DotPicture& p : copied) {
    width += p.Width();
    height = std::max(height, p.Height());
  }
  DotPicture strip(width, height, 300);
  int left = 0;
  for (const DotPicture& p : copied) {
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        strip.FillDots(left + x, y, 1, 1, p.At(x, y) ? 0xFFFFFF : 0x000000);
    left += p.Width();
  }
  EXPECT_EQ(testing::DecodeWithZbar(strip, false), frame);
  EXPECT_EQ(control.InvokeMethod51(1), 0);
  control.SetClipboardSink(nullptr);
  EXPECT_EQ(control.InvokeMethod51(1), -1);
}

TEST(SettingSymbols, WhatNoSymbolCanHoldIsRefused) {
  // A long compressed frame is one symbol and does not fit version 40.
  ModelWideValues model;
  model.CompressSettingCodes = true;
  const CodeBytes frame = BuildScriptFrame(Random(4240, 5), model);
  ASSERT_TRUE(frame.ok());
  ASSERT_GT(frame.bytes.size(), 2400u);
  CGlyphorPro control;
  const SettingCodePlacement layout =
      LayoutSettingCodes(control, frame.bytes, 0, 40, 600, Context(10, false, false), true, true);
  EXPECT_FALSE(layout.ok());
  EXPECT_EQ(layout.errorId, ids::kSettingCodeTooLong);
  EXPECT_EQ(layout.errorArg, std::to_string(frame.bytes.size()));
  EXPECT_TRUE(layout.symbols.empty());
  EXPECT_EQ(layout.nextY, 40);
  EXPECT_EQ(control.Symbol(), nullptr);

  // One symbol at level M holds 2,331 bytes in 8-bit mode, not one more.
  for (size_t size : {size_t{2331}, size_t{2332}}) {
    control.SetData(Random(size, 6));
    control.SetSymbolCount(1);
    control.SetSymbolNumber(1);
    control.SetProperty6(CGlyphorPro::kLevelM);
    EXPECT_EQ(control.Refresh(), size == 2331) << size;
    if (size == 2331) {
      EXPECT_EQ(control.Symbol()->version, 40);
    }
  }
  // No data, or a symbol number past the count: no symbol.
  control.SetData({});
  EXPECT_FALSE(control.Refresh());
  EXPECT_EQ(control.ErrorId(), ids::kSettingCodeNoData);
  control.SetData(Random(100, 7));
  control.SetSymbolCount(2);
  control.SetSymbolNumber(3);
  EXPECT_FALSE(control.Refresh());
  DotPicture picture(10, 10, 96);
  EXPECT_EQ(control.Draw(picture, 0, 0), -1);
}

TEST(SettingSymbols, SymbolsComeInTheirSmallestVersion) {
  CGlyphorPro control;
  struct Case {
    size_t size;
    int32_t level;
    int version;
  } cases[] = {{14, CGlyphorPro::kLevelL, 1},
               {14, CGlyphorPro::kLevelM, 1},
               {15, CGlyphorPro::kLevelM, 2},
               {17, CGlyphorPro::kLevelL, 1},
               {18, CGlyphorPro::kLevelL, 2}};
  for (const Case& c : cases) {
    control.SetData(Random(c.size, 8));
    control.SetSymbolCount(1);
    control.SetSymbolNumber(1);
    control.SetProperty6(c.level);
    ASSERT_TRUE(control.Refresh());
    EXPECT_EQ(control.Symbol()->version, c.version) << c.size << " level " << c.level;
  }
}

TEST(SettingSymbols, ParamFrameCountIsSetEveryTime) {
  const Bytes image = Random(3088, 9);
  SETTING_FILE_INFO context = Context(10, false, false);
  context.modelPart = "QX12345";
  const CodeBytes plain = BuildParamFrame(context, image, ModelWideValues{});
  ASSERT_EQ(plain.bytes.size(), 3120u);
  CGlyphorPro control;
  LoadSettingCode(control, Random(4256, 10), Context(10, false, false), true, false);
  EXPECT_EQ(control.SymbolCount(), 4);
  LoadSettingCode(control, plain.bytes, Context(10, false, false), true, false);
  EXPECT_EQ(control.SymbolCount(), 3);
  LoadSettingCode(control, ChargerMenuFrame(), Context(10, false, false), true, false,
                  SettingCodeKind::ChargerMenu);
  EXPECT_EQ(control.SymbolCount(), 1);
}

TEST(SettingSymbols, LayoutTwoPerRow) {
  // A plain family-D parameter frame: three symbols, two in the first row.
  SETTING_FILE_INFO context = Context(18, false, false);
  context.modelPart = "QX12345";
  const CodeBytes frame = BuildParamFrame(context, Random(3088, 11), ModelWideValues{});
  ASSERT_EQ(frame.bytes.size(), 3120u);
  CGlyphorPro control;
  const int dpi = 600, x = 100, y = 200;
  const SettingCodePlacement layout =
      LayoutSettingCodes(control, frame.bytes, x, y, dpi, Context(10, false, false), false, false);
  ASSERT_TRUE(layout.ok());
  ASSERT_EQ(layout.symbols.size(), 3u);
  // 1,040 bytes a symbol: version 26 at level M (121 modules, 129 with the
  // quiet zone); cell size 18 (the printed size, not the context's): 11 dots
  // a module at 600 dpi, a symbol of 1,419 dots (60.07 mm where the cell
  // size asks 58.98). Each step is the drawn size and the gap of 10 mm
  // (236 dots) and 150 units (90 dots).
  EXPECT_EQ(control.Symbol()->version, 26);
  EXPECT_NEAR(control.GetSymbolWidth(), 129 * 18 * 0.0254, 1e-3);
  const DotRect a = layout.symbols[0], b = layout.symbols[1], c = layout.symbols[2];
  EXPECT_EQ(a.width, 129 * 11);
  // (100, 200) dots -> (166, 333) control units -> (99, 199) dots.
  EXPECT_EQ(a.x, 99);
  EXPECT_EQ(a.y, 199);
  // Right: 99 + 1,419 + 326 dots.
  EXPECT_EQ(b.x, 1844);
  EXPECT_EQ(b.y, a.y);
  // Next row: 199 + 1,419 + 326 dots.
  EXPECT_EQ(c.x, a.x);
  EXPECT_EQ(c.y, 1944);
  EXPECT_GT(c.y, a.y + a.height);
  EXPECT_GT(b.x, a.x + a.width);
  // 10 mm below the second row.
  EXPECT_EQ(layout.nextY, 1944 + 1419 + 236);

  // Where a second symbol would reach past the right edge given, it starts
  // the next row: one symbol a row.
  const SettingCodePlacement narrow =
      LayoutSettingCodes(control, frame.bytes, x, y, dpi, Context(10, false, false), false, false,
                         SettingCodeKind::Setting, b.x + b.width - 1);
  ASSERT_EQ(narrow.symbols.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(narrow.symbols[i].x, a.x) << i;
    EXPECT_EQ(narrow.symbols[i].y, a.y + i * (1419 + 326)) << i;
  }
  EXPECT_EQ(narrow.nextY, a.y + 2 * (1419 + 326) + 1419 + 236);

  // On a screen (96 dpi) a module of 1.73 dots is drawn as 2: the steps
  // follow the drawn symbols, so no row and no caption runs into one.
  const int screen = 96;
  const SettingCodePlacement shown = LayoutSettingCodes(control, frame.bytes, 10, 20, screen,
                                                        Context(10, false, false), false, false);
  ASSERT_EQ(shown.symbols.size(), 3u);
  const DotRect& first = shown.symbols[0];
  const DotRect& second = shown.symbols[1];
  const DotRect& third = shown.symbols[2];
  EXPECT_EQ(first.width, 129 * 2);
  EXPECT_GT(second.x, first.x + first.width);
  EXPECT_GT(third.y, first.y + first.height);
  EXPECT_GT(shown.nextY, third.y + third.height);

  // The charger code: one symbol, no gap below.
  CGlyphorPro charger;
  const SettingCodePlacement menu =
      LayoutSettingCodes(charger, ChargerMenuFrame(), x, y, dpi, Context(10, false, false), false,
                         false, SettingCodeKind::ChargerMenu);
  ASSERT_EQ(menu.symbols.size(), 1u);
  // Version 1 (21 modules, 29 with the quiet zone) of 11 dots: right below it.
  EXPECT_EQ(menu.nextY, 199 + 29 * 11);
}

}  // namespace
}  // namespace tarnel
