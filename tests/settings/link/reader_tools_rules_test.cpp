// What the reader tools make of the reader's bytes and of the user's choices:
// terminal text, capture commands and sizes, thumbnails, scan-test figures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/core/model/model_rules.h"
#include "settings/link/commands/family_a/picture_tool_rules_a.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/commands/family_b/picture_tool_rules_b.h"
#include "settings/link/commands/image_capture_rules.h"
#include "settings/link/commands/picture_size.h"
#include "settings/link/commands/scan_test_data.h"
#include "settings/link/commands/terminal_text.h"

namespace tarnel {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string FeedAll(TerminalText& terminal, std::initializer_list<std::string_view> reads) {
  std::string shown;
  for (std::string_view read : reads) shown += terminal.Feed(Bytes(read));
  return shown;
}

TEST(TerminalTextTest, ControlBytesAndLineBreaksFollowTheTerminator) {
  struct Case {
    int mode;
    std::vector<std::string_view> reads;
    std::string shown;
  } cases[] = {
      {1, {"AB\r"}, "AB[0D]\r\n"},
      {3, {"AB\r\n"}, "AB[0D][0A]\r\n"},
      {3, {"AB\rX", "Y\n"}, "AB[0D]XY[0A]\r\n"},  // the CR keeps waiting for an LF
      {3, {"A\nB"}, "A[0A]B"},                    // an LF alone breaks nothing
      {0, {"A\x03"}, "A[03]\r\n"},
      {2, {"A\rB\n"}, "A[0D]B[0A]\r\n"},
      {1, {"\x7f \x1f"}, "[7F] [1F]"},
      // Modes 4 to 7 break as the link's terminator of that mode ends.
      {4, {"A\r"}, "A[0D]\r\n"},
      {5, {"A\x03"}, "A[03]\r\n"},
      {6, {"A\n"}, "A[0A]\r\n"},
      {7, {"A\r\n"}, "A[0D][0A]\r\n"},
  };
  for (const Case& c : cases) {
    TerminalText terminal(c.mode);
    std::string shown;
    for (std::string_view read : c.reads) shown += terminal.Feed(Bytes(read));
    EXPECT_EQ(shown, c.shown) << "mode " << c.mode;
  }
}

TEST(TerminalTextTest, ADoubleByteCharacterSplitAcrossReadsIsShownOnceWhole) {
  TerminalText terminal(1);
  // "あ" in CP932 is 82 A0; its second byte comes with the next read.
  EXPECT_EQ(terminal.Feed(Bytes("A\x82")), "A");
  EXPECT_TRUE(terminal.HoldsLeadByte());
  EXPECT_EQ(terminal.Feed(Bytes("\xA0"
                                "B\r")),
            "\x82\xA0"
            "B[0D]\r\n");
  EXPECT_FALSE(terminal.HoldsLeadByte());
  // A pair in one read: its second byte is never taken for a control byte.
  EXPECT_EQ(FeedAll(terminal, {"\x81\x0D"}), "\x81\x0D");
}

TEST(CaptureRulesTest, CommandsFollowTheChoices) {
  struct Case {
    CaptureChoice choice;
    const char* command;
  } cases[] = {
      {{0, 0, 0, 0, 1}, "IMAGEOUT#B#0#F"},
      {{1, 1, 1, 1, 1}, "IMAGEOUT#J#2#C#0"},
      {{1, 0, 2, 2, 0}, "IMAGEOUT#J2#4#F#2"},
      {{1, 1, 0, 2, 2}, "IMAGEOUT#J1#4#C"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildCaptureCommand(c.choice), c.command);
  EXPECT_EQ(BuildTestCommand(true), "IMAGEOUT#B#0#F#2#L");
  EXPECT_EQ(BuildTestCommand(false), "IMAGEOUT#B#0#F#2#D");
}

TEST(CaptureRulesTest, ExpectedSizesByCameraFormatAndSize) {
  // Rows: BMP, JPEG Low, Normal, High; columns 1/1, 1/4, 1/16.
  struct Camera {
    int type;
    int sizes[4][3];
  } cameras[] = {
      {0, {{307200, 76800, 19200}, {12800, 3200, 800}, {25600, 6400, 1600}, {51200, 12800, 3200}}},
      {1, {{360960, 90240, 22560}, {15040, 3760, 940}, {30080, 7520, 1880}, {60160, 15040, 3760}}},
      {2,
       {{480000, 120000, 30000}, {20000, 5000, 1250}, {40000, 10000, 2500}, {80000, 20000, 5000}}},
      {7, {{307200, 76800, 19200}, {12800, 3200, 800}, {25600, 6400, 1600}, {51200, 12800, 3200}}},
  };
  for (const Camera& camera : cameras)
    for (int format = 0; format < 4; ++format)
      for (int size = 0; size < 3; ++size) {
        CaptureChoice c;
        c.imageType = format == 0 ? 0 : 1;
        c.jpegQuality = format == 0 ? 1 : format - 1;
        c.imageSize = size;
        EXPECT_EQ(ExpectedImageSize(camera.type, c), camera.sizes[format][size])
            << "camera " << camera.type << " format " << format << " size " << size;
      }
}

std::vector<uint8_t> Bmp(uint32_t size, size_t length = 64) {
  std::vector<uint8_t> file(length, 0);
  file[0] = 'B';
  file[1] = 'M';
  for (int i = 0; i < 4; ++i) file[2 + i] = static_cast<uint8_t>(size >> (8 * i));
  return file;
}

std::vector<uint8_t> Jpeg(std::string_view marker, size_t at, size_t length = 200) {
  std::vector<uint8_t> file(length, 0);
  file[0] = 0xFF;
  file[1] = 0xD8;
  if (at + marker.size() <= length) std::copy(marker.begin(), marker.end(), file.begin() + at);
  return file;
}

// A file with `marker` at `at` that does not begin with the JPEG start bytes.
std::vector<uint8_t> Unstarted(std::string_view marker, size_t at) {
  std::vector<uint8_t> file = Jpeg(marker, at);
  file[0] = file[1] = 0;
  return file;
}

TEST(CaptureRulesTest, ThumbnailsAndScanTestPicturesByTheirMarks) {
  using K = PictureKind;
  struct Case {
    std::vector<uint8_t> file;
    int camera;
    K thumbnail;
    K testPicture;
  } cases[] = {
      {Bmp(5878), 0, K::Bmp, K::Bmp},
      {Bmp(6838), 1, K::Bmp, K::Bmp},
      {Bmp(7990), 2, K::Bmp, K::None},
      {Bmp(5878), 9, K::Bmp, K::Bmp},  // any other camera counts as VGA
      {Bmp(5878), 1, K::None, K::None},
      {Bmp(307254), 0, K::None, K::None},
      {Jpeg("THUMB", 99), 0, K::Jpeg, K::None},
      {Jpeg("THUMB", 100), 0, K::None, K::None},
      {Jpeg("THUMB", 2), 1, K::Jpeg, K::Jpeg},
      {Jpeg("41X_T", 50), 0, K::None, K::Jpeg},
      {Jpeg("41X_T", 50), 1, K::None, K::None},
      {Jpeg("THUMB", 195), 0, K::None, K::None},
      // Shorter than the marks: the scans stay within the file.
      {Jpeg("THU", 2, 5), 0, K::None, K::None},
      {{'B', 'M', 0xF6}, 0, K::None, K::None},
  };
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureThumbnail(c.file, c.camera), c.thumbnail) << "row " << row;
    EXPECT_EQ(ScanTestPicture(c.file, c.camera), c.testPicture) << "row " << row;
    ++row;
  }
}

// Family B's capture: a VGA camera's JPEG thumbnail carries "41X_T", and an
// image size type 2 is no SVGA camera but VGA.
TEST(CaptureRulesTest, FamilyBKnowsItsThumbnailsByItsOwnMarks) {
  using K = PictureKind;
  const PictureToolRules b = PictureToolRulesB();
  struct Case {
    std::vector<uint8_t> file;
    int camera;
    K thumbnail;
  } cases[] = {
      {Jpeg("41X_T", 50), 0, K::Jpeg}, {Jpeg("THUMB", 50), 0, K::None},
      {Jpeg("THUMB", 50), 1, K::Jpeg}, {Jpeg("41X_T", 50), 1, K::None},
      {Jpeg("41X_T", 50), 2, K::Jpeg}, {Bmp(7990), 2, K::None},
      {Bmp(5878), 2, K::Bmp},          {Bmp(6838), 1, K::Bmp},
  };
  int row = 0;
  for (const Case& c : cases)
    EXPECT_EQ(CaptureThumbnail(c.file, c.camera, b), c.thumbnail) << row++;
  EXPECT_EQ(b.Camera(2), 0);
  EXPECT_EQ(PictureToolRules{}.Camera(2), 2);
}

// Family A's capture: a JPEG thumbnail carries the mark of its model's
// series and camera, which the window hands the link; an image size type 2
// is VGA.
TEST(CaptureRulesTest, FamilyAKnowsItsThumbnailsByTheirModelsMarks) {
  const ModelRules& rules = FamilyAModelRules();
  struct MarkCase {
    const char* series;
    int camera;
    const char* mark;
  } marks[] = {{"FJ-78", 0, "J78_T"}, {"WP52", 0, "P52_T"}, {"RV41", 0, "41X_T"},
               {"HN57", 0, "41X_T"},  {"WP52", 1, "THUMB"}, {"FJ-78", 1, "THUMB"}};
  for (const MarkCase& m : marks)
    EXPECT_EQ(FamilyAThumbnailMark(rules, m.series, m.camera), m.mark)
        << m.series << " " << m.camera;
  // The scan test's pictures: only WP5 marks its own.
  const MarkCase testMarks[] = {
      {"WP52", 0, "P52_T"}, {"FJ-78", 0, "41X_T"}, {"RV41", 0, "41X_T"}, {"WP52", 1, "THUMB"}};
  for (const MarkCase& m : testMarks)
    EXPECT_EQ(FamilyAScanTestMark(rules, m.series, m.camera), m.mark)
        << m.series << " " << m.camera;
  EXPECT_EQ(ScanTestPicture(Jpeg("P52_T", 50), 0, "P52_T"), PictureKind::Jpeg);
  EXPECT_EQ(ScanTestPicture(Jpeg("41X_T", 50), 0, "P52_T"), PictureKind::None);

  using K = PictureKind;
  const PictureToolRules a = PictureToolRulesA();
  struct Case {
    std::vector<uint8_t> file;
    int camera;
    std::string_view mark;
    K thumbnail;
  } cases[] = {
      {Jpeg("J78_T", 50), 0, "J78_T", K::Jpeg},
      {Jpeg("41X_T", 50), 0, "J78_T", K::None},
      {Jpeg("P52_T", 50), 0, "P52_T", K::Jpeg},
      {Jpeg("THUMB", 50), 0, "41X_T", K::None},
      {Jpeg("THUMB", 50), 1, "THUMB", K::Jpeg},
      {Bmp(5878), 2, "41X_T", K::Bmp},
      {Bmp(7990), 2, "41X_T", K::None},
      // The WP5's mark stands alone; the other marks need the JPEG start.
      {Unstarted("P52_T", 50), 0, "P52_T", K::Jpeg},
      {Unstarted("P52_T", 100), 0, "P52_T", K::None},
      {Unstarted("41X_T", 50), 0, "41X_T", K::None},
      {Unstarted("J78_T", 50), 0, "J78_T", K::None},
  };
  int row = 0;
  for (const Case& c : cases)
    EXPECT_EQ(CaptureThumbnail(c.file, c.camera, a, c.mark), c.thumbnail) << row++;
  EXPECT_EQ(a.Camera(2), 0);
  EXPECT_EQ(a.replyBytes, 3000u);
}

// A BMP header of `width` by `height` pixels.
std::vector<uint8_t> BmpHeader(int32_t width, int32_t height) {
  std::vector<uint8_t> b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  for (int i = 0; i < 4; ++i) {
    b[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
    b[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
  }
  return b;
}

// A JPEG head: SOI, the segments given, then a frame header of `marker`.
std::vector<uint8_t> JpegHead(std::vector<std::vector<uint8_t>> segments, uint8_t marker, int width,
                              int height) {
  std::vector<uint8_t> b{0xFF, 0xD8};
  for (const auto& segment : segments) b.insert(b.end(), segment.begin(), segment.end());
  const std::vector<uint8_t> frame{0xFF,
                                   marker,
                                   0,
                                   11,
                                   8,
                                   static_cast<uint8_t>(height >> 8),
                                   static_cast<uint8_t>(height),
                                   static_cast<uint8_t>(width >> 8),
                                   static_cast<uint8_t>(width),
                                   1,
                                   1,
                                   0x11,
                                   0};
  b.insert(b.end(), frame.begin(), frame.end());
  return b;
}

TEST(CaptureRulesTest, PictureSizesFromTheirHeaders) {
  const std::vector<uint8_t> app0{0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F'};
  const std::vector<uint8_t> comment{0xFF, 0xFE, 0, 7, 'T', 'H', 'U', 'M', 'B'};
  const std::vector<uint8_t> table{0xFF, 0xC4, 0, 3, 0};  // DHT is no frame header
  const std::vector<uint8_t> scan{0xFF, 0xDA, 0, 2};
  std::vector<uint8_t> cut = JpegHead({app0}, 0xC0, 640, 480);
  cut.resize(cut.size() - 6);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::optional<PictureSize> size;
  } cases[] = {
      {"bottom-up BMP", BmpHeader(640, 480), PictureSize{640, 480}},
      {"top-down BMP", BmpHeader(752, -480), PictureSize{752, 480}},
      {"BMP without width", BmpHeader(0, 60), std::nullopt},
      {"BMP cut short", {'B', 'M', 1, 2, 3}, std::nullopt},
      {"baseline JPEG", JpegHead({app0, comment}, 0xC0, 320, 240), PictureSize{320, 240}},
      {"progressive JPEG", JpegHead({app0, table}, 0xC2, 800, 600), PictureSize{800, 600}},
      {"JPEG cut in its frame header", cut, std::nullopt},
      {"JPEG whose scan comes first", JpegHead({scan}, 0xC0, 80, 60), std::nullopt},
      {"no picture", Bytes("END OF TEST"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureSizeOf(c.file), c.size) << c.what;
}

// The picture within a received file: a BMP as long as its header says, a
// JPEG through its end marker past an embedded picture's end marker and
// stuffed or restart bytes in its scan; the transfer's padding dropped.
TEST(CaptureRulesTest, PictureLengthLeavesTheTransfersPaddingOut) {
  auto padded = [](std::vector<uint8_t> file) {
    file.resize((file.size() + 1023) / 1024 * 1024, 0x1A);
    return file;
  };
  std::vector<uint8_t> bmp = BmpHeader(80, 60);
  bmp.resize(5878, 0x40);
  for (int i = 0; i < 4; ++i) bmp[2 + i] = static_cast<uint8_t>(5878u >> (8 * i));
  // An APP1 segment holding a whole small JPEG, end marker included.
  const std::vector<uint8_t> app1{0xFF, 0xE1, 0, 8, 0xFF, 0xD8, 0xFF, 0xD9, 0, 0};
  const std::vector<uint8_t> table{0xFF, 0xC4, 0, 3, 0};
  std::vector<uint8_t> jpeg = JpegHead({app1, table}, 0xC0, 320, 240);
  const std::vector<uint8_t> scan{0xFF, 0xDA, 0,    2,    0x12, 0xFF, 0x00,
                                  0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD9};
  jpeg.insert(jpeg.end(), scan.begin(), scan.end());
  std::vector<uint8_t> wrongBmp = bmp;
  wrongBmp[4] = 0x7F;  // a length beyond what arrived
  struct Case {
    const char* what;
    std::vector<uint8_t> received;
    size_t length;
  } cases[] = {
      {"BMP", padded(bmp), bmp.size()},
      {"JPEG", padded(jpeg), jpeg.size()},
      {"BMP as it is", bmp, bmp.size()},
      {"BMP whose header claims more", padded(wrongBmp), 6144},
      {"JPEG without its end", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 2), jpeg.size() - 2},
      {"no picture", Bytes("END OF TEST"), 11},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureFileLength(c.received), c.length) << c.what;
}

TEST(CaptureRulesTest, CapturedSizeByCameraAndFraction) {
  struct Case {
    int camera, imageSize;
    PictureSize size;
  } cases[] = {{0, 0, {640, 480}}, {1, 0, {752, 480}}, {2, 0, {800, 600}},
               {1, 1, {376, 240}}, {2, 2, {200, 150}}, {7, 1, {320, 240}}};
  for (const Case& c : cases) {
    CaptureChoice choice;
    choice.imageSize = c.imageSize;
    EXPECT_EQ(CapturedPictureSize(c.camera, choice), c.size) << c.camera << " " << c.imageSize;
  }
  EXPECT_EQ(PictureSizeText({640, 480}), "640 x 480");
}

TEST(CaptureRulesTest, TheThumbnailFilesCannotBeChosenAsTheTarget) {
  EXPECT_TRUE(IsThumbnailPath("/data/Thumb.jpg", "/data"));
  EXPECT_TRUE(IsThumbnailPath("/data/./Thumb.bmp", "/data/"));
  EXPECT_FALSE(IsThumbnailPath("/data/SettingFiles/Thumb.jpg", "/data"));
  EXPECT_FALSE(IsThumbnailPath("/data/picture.jpg", "/data"));
  EXPECT_EQ(ThumbnailPath("/data", PictureKind::Jpeg), "/data/Thumb.jpg");
}

ScanTestData Parse(std::string_view text) {
  ScanTestData data;
  ParseScanTestData(Bytes(text), &data);
  return data;
}

TEST(ScanTestDataTest, TheExampleGivesTheResultALineAndARectangle) {
  const ScanTestData d = Parse("S#D#1#L#255#10#20#110#20#R#65280#5#5#90#60#E#");
  EXPECT_EQ(d.result, 1);
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_EQ(d.lines[0], (ScanFigure{255, 10, 20, 110, 20}));
  ASSERT_EQ(d.rectangles.size(), 1u);
  EXPECT_EQ(d.rectangles[0], (ScanFigure{65280, 5, 5, 90, 60}));
  EXPECT_TRUE(d.points.empty());
  EXPECT_TRUE(d.crosses.empty());
  const std::vector<ScanSegment> segments = ScanTestSegments(d);
  ASSERT_EQ(segments.size(), 5u);
  EXPECT_EQ(segments[0], (ScanSegment{255, 10, 20, 110, 20}));
  EXPECT_EQ(segments[1], (ScanSegment{65280, 5, 5, 90, 5}));
  EXPECT_EQ(segments[4], (ScanSegment{65280, 5, 60, 5, 5}));
}

// Families A and B read the first 300 bytes only and draw no crosses: a "C"
// token is no letter there, so it spoils the values of the figure it is in.
TEST(ScanTestDataTest, FamiliesAAndBReadThreeHundredBytesAndNoCrosses) {
  struct Case {
    std::string text;
    bool familyB;
    int result;
    size_t lines, crosses;
  } cases[] = {
      {"S#D#1#C#255#1#2#3#4#L#255#10#20#110#20#E#", false, 1, 1, 1},
      {"S#D#1#C#255#1#2#3#4#L#255#10#20#110#20#E#", true, -1, 1, 0},
      {"S#" + std::string(296, 'x') + "#L#255#10#20#110#20#E#", false, -1, 1, 0},
      {"S#" + std::string(296, 'x') + "#L#255#10#20#110#20#E#", true, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<PictureToolRules> families =
        c.familyB ? std::vector{PictureToolRulesA(), PictureToolRulesB()}
                  : std::vector{PictureToolRules{}};
    for (const PictureToolRules& rules : families) {
      ScanTestData d;
      ParseScanTestData(Bytes(c.text), &d, rules);
      SCOPED_TRACE(c.text.substr(0, 20) + (c.familyB ? " A/B" : " D"));
      EXPECT_EQ(d.result, c.result);
      EXPECT_EQ(d.lines.size(), c.lines);
      EXPECT_EQ(d.crosses.size(), c.crosses);
    }
  }
}

TEST(ScanTestDataTest, MalformedFiguresAreDropped) {
  struct Case {
    const char* text;
    int result;
    size_t lines, points, rectangles, crosses;
  } cases[] = {
      {"S#D#2#E#", -1, 0, 0, 0, 0},                    // D takes only 0 or 1
      {"xxDCDOP#2#E#", 2, 0, 0, 0, 0},                 // the marker takes what it finds
      {"S#L#1#2#3#4#E#", -1, 0, 0, 0, 0},              // four values
      {"S#L#1#2#3#4#5#6#E#", -1, 0, 0, 0, 0},          // six values
      {"S#L#1#2#3#4#5#", -1, 0, 0, 0, 0},              // never closed
      {"S#P#9#4#5#C#1#0#0#10#10#E#", -1, 0, 1, 0, 1},  // a point and a cross
      {"S#L#1#2#x#3#4#5#6#7#E#", -1, 1, 0, 0, 0},      // "x" empties what came before
      {"S#L#1##3#4#5#E#", -1, 1, 0, 0, 0},             // an empty token counts as 0
      {"S#D#0#E#", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ScanTestData d = Parse(c.text);
    EXPECT_EQ(d.result, c.result) << c.text;
    EXPECT_EQ(d.lines.size(), c.lines) << c.text;
    EXPECT_EQ(d.points.size(), c.points) << c.text;
    EXPECT_EQ(d.rectangles.size(), c.rectangles) << c.text;
    EXPECT_EQ(d.crosses.size(), c.crosses) << c.text;
  }
  EXPECT_EQ(Parse("S#L#1##3#4#5#E#").lines[0], (ScanFigure{1, 0, 3, 4, 5}));
}

TEST(ScanTestDataTest, OnlyTheFirst1024BytesAndAtMost100OfEachAreRead) {
  // 127 points fit in 1,024 bytes: the first 100 are kept, the rest ignored.
  std::string points = "S#";
  for (int i = 0; i < 127; ++i) points += "P#" + std::to_string(i) + "#1#1#";
  points.resize(std::min<size_t>(points.size(), 1020));
  points += "E#";
  const ScanTestData many = Parse(points);
  ASSERT_EQ(many.points.size(), ScanTestData::kMaxFigures);
  EXPECT_EQ(many.points[99].colour, 99u);

  // Values beyond the 100th of one figure are ignored, never stored.
  std::string longFigure = "S#L#";
  for (int i = 0; i < 300; ++i) longFigure += "1#";
  longFigure += "E#";
  EXPECT_TRUE(Parse(longFigure).lines.empty());

  // Data past the first 1,024 bytes is not read.
  std::string late(1030, ' ');
  late += "#S#D#1#E#";
  EXPECT_EQ(Parse(late).result, -1);
}

}  // namespace
}  // namespace tarnel
