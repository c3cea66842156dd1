/*
 * Tests arrays of CHAR_CELL, in which each cell pairs a character code with its display text:
 * counting, comparing, converting from and to bytes, rendering, and loading from a text file. An
 * array is read up to its first end code or, without one, up to its capacity. Key names for the
 * high codes depend on the SETTINGS record as well as on the cell, so tests change single fields
 * of s between calls and the order of their lines matters. The file test also checks which
 * warnings reach the message box that the fixture records.
 */
#include "settings/core/record/char_cells.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/record/preset_file.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/vocab/symbology_list.h"
#include "test_support.h"

namespace tarnel {
namespace {

using testing::CoreFixture;

// Clears the whole array first, so cells after the listed codes hold the end code. A list as long
// as the capacity leaves no end code, as with four codes and capacity 4. The list must not be
// longer than that, since the index is not checked. Code 257 stands for a NUL character and gets
// the text "NULL".
std::vector<CHAR_CELL> Cells(std::initializer_list<int> codes, int capacity = 8) {
  std::vector<CHAR_CELL> cells(capacity);
  ClearCharCells(cells.data(), capacity);
  int i = 0;
  for (int code : codes) {
    cells[i].code = code;
    SetCellText(cells[i], code == 257 ? "NULL" : std::string(1, static_cast<char>(code)));
    ++i;
  }
  return cells;
}

class CharCells : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    InitSettings(s, d);
  }
  // Sets both the Bluetooth profile and the transfer switch. Clearing specialKeyTransfer alone is
  // enough to turn the key names off again.
  void TransferOn() {
    s.Bluetooth.profile = 1;
    s.Keyboard.specialKeyTransfer = 1;
  }
  const FamilyProfile& d = FamilyDProfile();
  SETTINGS s;
};

TEST_F(CharCells, CountAndCompare) {
  auto full = Cells({'A', 'B', 'C', 'D'}, 4);
  EXPECT_EQ(CountCharCells(full.data(), 4), 4);  // no end code: the capacity
  auto two = Cells({'A', 'B'});
  EXPECT_EQ(CountCharCells(two.data(), 8), 2);

  auto other = Cells({'A', 'B'});
  // Only codes are compared: a different text in a cell does not make the arrays unequal.
  SetCellText(other[0], "different");
  other[5].code = 'Z';  // after the end: ignored
  EXPECT_TRUE(CompareCharCells(two.data(), other.data(), 8));
  other[1].code = 'C';
  EXPECT_FALSE(CompareCharCells(two.data(), other.data(), 8));
  // The count limits the comparison to the first cell, so the 'C' against 'B' in the second is not
  // seen.
  EXPECT_TRUE(CompareCharCells(two.data(), other.data(), 1));
}

TEST_F(CharCells, BytesRoundTrips) {
  auto cells = Cells({'A', 257, 'B'});
  uint8_t bytes[8];
  // Filling with 0xAA first shows that the conversion writes zeros after the end code and does not
  // merely leave old bytes there.
  std::memset(bytes, 0xAA, sizeof bytes);
  CharCellsToBytes(cells.data(), 8, bytes);
  const uint8_t expected[8] = {'A', 0, 'B', 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes, expected, 8), 0);

  // BytesToCharCells turns 0xFF into an empty cell. BytesToCharCellsEx, below, keeps it as code
  // 0xFF and shows it in hex.
  const uint8_t marks[4] = {'Q', 'R', 0xFF, 0xFF};
  CHAR_CELL four[4];
  BytesToCharCells(s, four, 4, marks);
  EXPECT_EQ(four[0].code, 'Q');
  EXPECT_STREQ(four[1].text, "R");
  EXPECT_EQ(four[2].code, kCellEmpty);
  EXPECT_EQ(four[3].code, kCellEmpty);

  const uint8_t raw[3] = {0x0D, 0xFF, 0xEC};
  CHAR_CELL ex[4];
  BytesToCharCellsEx(ex, 3, raw, false);
  EXPECT_STREQ(ex[0].text, "CR");
  EXPECT_EQ(ex[1].code, 0xFF);
  EXPECT_STREQ(ex[1].text, "FF");
  EXPECT_STREQ(ex[2].text, "EC");
  // The last argument asks for key names in place of hex: 0xEC is 236, which is "Enter".
  BytesToCharCellsEx(ex, 3, raw, true);
  EXPECT_STREQ(ex[2].text, "Enter");
  EXPECT_STREQ(ex[1].text, "");  // no key name below 228 or above 253
}

TEST_F(CharCells, SpecificNamesOnlyWithTransmissionOn) {
  const uint8_t enter[1] = {236};
  CHAR_CELL cell[1];
  BytesToCharCells(s, cell, 1, enter);
  EXPECT_STREQ(cell[0].text, "EC");
  TransferOn();
  BytesToCharCells(s, cell, 1, enter);
  EXPECT_STREQ(cell[0].text, "Enter");
  EXPECT_EQ(FormatCharCells(d, s, cell, 1), "<Enter>");

  // BackSpace (228) needs its availability byte, HOME/END (229, 230) theirs.
  auto keys = Cells({228, 229, 231});
  // Rewrites the texts from the codes, so one array can be refreshed after each change of
  // settings. Without the availability byte 228 and 229 show as raw characters, while 231 already
  // has its name.
  UpdateSpecificCharCellTexts(d, s, keys.data(), 8);
  EXPECT_STREQ(keys[0].text, std::string(1, static_cast<char>(228)).c_str());
  EXPECT_STREQ(keys[1].text, std::string(1, static_cast<char>(229)).c_str());
  EXPECT_STREQ(keys[2].text, "LeftShift");
  // This one field brings in the names of both 228 and 229; nothing else changes between the two
  // calls.
  s.Head.availSpkeyBs = 1;
  UpdateSpecificCharCellTexts(d, s, keys.data(), 8);
  EXPECT_STREQ(keys[0].text, "BackSpace");
  EXPECT_STREQ(keys[1].text, "HOME");
  s.Keyboard.specialKeyTransfer = 0;
  UpdateSpecificCharCellTexts(d, s, keys.data(), 8);
  EXPECT_STREQ(keys[0].text, "E4");
  // With transfer off the codes appear as hex in square brackets: 228 is E4, 229 is E5 and 231 is
  // E7.
  EXPECT_EQ(FormatCharCells(d, s, keys.data(), 8), "[E4][E5][E7]");
  // No BackSpace key outside family D.
  EXPECT_EQ(FirstSpecificCode(FamilyAProfile(), s), 231);
}

TEST_F(CharCells, Renderings) {
  CHAR_CELL cells[6];
  // Six cells take five bytes, so the sixth keeps its end code and the renderings stop there.
  ClearCharCells(cells, 6);
  const uint8_t bytes[5] = {' ', 'A', 0x02, 0x7F, 0x85};
  BytesToCharCellsEx(cells, 5, bytes, false);
  EXPECT_EQ(FormatCharCells(d, s, cells, 6), "<SP>A<STX><DEL>[85]");
  EXPECT_EQ(FormatCharCellsBlankSpace(d, s, cells, 6), " A<STX><DEL>[85]");
  auto nul = Cells({257, 'x'});
  EXPECT_EQ(FormatCharCells(d, s, nul.data(), 8), "<NULL>x");
  // This form keeps a space as a space and drops the angle brackets from NULL, though not from
  // control codes such as STX.
  EXPECT_EQ(FormatCharCellsBlankSpace(d, s, nul.data(), 8), "NULLx");
  CHAR_CELL marks[4];
  const uint8_t m[4] = {'Q', ' ', 0xFF, 0xFF};
  BytesToCharCells(s, marks, 4, m);
  EXPECT_EQ(FormatCharCellsEnd255(d, s, marks, 4), "Q<SP>");
  EXPECT_EQ(CharCellsToRawText(cells, 6), std::string(reinterpret_cast<const char*>(bytes), 5));
  EXPECT_EQ(MarkIfChanged(1, 2), "* ");
  // The unchanged mark is two blanks, as wide as "* ", so marked and unmarked lines stay aligned.
  EXPECT_EQ(MarkIfChanged(3, 3), "  ");
  EXPECT_EQ(MarkIfTextChanged("a", "A"), "* ");
}

TEST_F(CharCells, SpecificCharAvailabilityAndEnabling) {
  s.Head.interfaceType = 0;
  s.Bluetooth.profile = 1;
  s.Keyboard.availSpecific = 1;
  EXPECT_TRUE(IsSpecificCharAvailable(s));
  // Availability ignores the transfer switch; enabling needs it as well.
  EXPECT_FALSE(IsSpecificCharEnabled(s));
  s.Keyboard.specialKeyTransfer = 1;
  EXPECT_TRUE(IsSpecificCharEnabled(s));
  s.Head.interfaceType = 1;
  EXPECT_FALSE(IsSpecificCharAvailable(s));
  EXPECT_FALSE(IsSpecificCharEnabled(s));
  s.Head.attachedCradle = 1;
  s.Head.viaCradle = 1;
  // Enabled does not imply available: with the cradle attached and in use, the first stays false
  // while the second turns true.
  EXPECT_FALSE(IsSpecificCharAvailable(s));
  EXPECT_TRUE(IsSpecificCharEnabled(s));
}

TEST_F(CharCells, CharactersOfCodeTypes) {
  struct Case {
    int codeType;
    char ch;
    bool leading, ok;
  };
  // The leading flag changes the answer for the same character: Code 39 takes '*' inside the data
  // but not in front. Codabar needs a letter such as 'a' in front and refuses '1' there.
  const Case cases[] = {
      {kUpcaEan13, '5', false, true},   {kUpcaEan13, 'A', false, false},
      {kCodabar, 'a', true, true},      {kCodabar, '1', true, false},
      {kCodabar, ':', false, true},     {kCode39, '*', false, true},
      {kCode39, '*', true, false},      {kCode39, 'a', false, false},
      {kGs1DataBar, 0x1D, false, true}, {kGs1DataBar, '#', false, false},
      {kCode93, 'x', false, true},      {kOcr, 'X', false, true},
      {kOcr, 'B', false, false},        {kQr, '?', false, true},
      {kQr, '?', true, false},          {kIsbt128, 'B', false, true},
      {kEan8, '?', false, true},        {kEan8, '?', true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidCharForCodeType(d, c.codeType, static_cast<unsigned char>(c.ch), c.leading),
              c.ok)
        << c.codeType << " " << c.ch;
  EXPECT_FALSE(IsValidCharForCodeType(d, kCode93, 0x80, false));
  // The OCR rule moves to code type 20.
  EXPECT_FALSE(IsValidCharForCodeType(FamilyAProfile(), 20, 'B', false));
}

TEST_F(CharCells, PresetDataFileChecks) {
  const auto dir = testing::MakeScratchFolder();
  struct Case {
    std::string content;
    int codeType;
    bool ok;
    int messageId;
  };
  // The length must be 1 to 99, so 0, 100 and 300 characters give the digits warning. A '?' passes
  // for Codabar, an 'x' inside the data does not.
  const Case cases[] = {
      {"A123B", kCodabar, true, 0},
      {"A1?3B", kCodabar, true, 0},
      {"A1x3B", kCodabar, false, ids::kPresetCharNotSupported},
      {"", kCodabar, false, ids::kPresetDigits},
      {std::string(100, '1'), kCodabar, false, ids::kPresetDigits},
      {std::string(300, '1'), kCodabar, false, ids::kPresetDigits},
  };
  for (const auto& c : cases) {
    // Emptied on each pass, so the size check below counts only the warning of this load.
    box.shown.clear();
    testing::WriteText(dir / "preset.txt", c.content);
    CHAR_CELL cells[99];
    EXPECT_EQ(LoadCharCellsFromFile(ui, d, (dir / "preset.txt").string(), 99, cells, c.codeType),
              c.ok)
        << c.content;
    if (c.ok) {
      EXPECT_TRUE(box.shown.empty());
      EXPECT_EQ(CountCharCells(cells, 99), static_cast<int>(c.content.size()));
    } else {
      ASSERT_EQ(box.shown.size(), 1u) << c.content;
      EXPECT_EQ(box.shown[0].textId, c.messageId);
      EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Warning);
    }
  }
  // Still holds the warning of the last case, the 300 characters.
  EXPECT_EQ(box.shown[0].text, "Set the number of digits from 1 to 99.");
  box.shown.clear();
  testing::WriteText(dir / "preset.txt", "A1x3B");
  CHAR_CELL cells[99];
  LoadCharCellsFromFile(ui, d, (dir / "preset.txt").string(), 99, cells, kCodabar);
  EXPECT_EQ(box.shown[0].text, "This character is not supported by Codabar(NW-7).");
  box.shown.clear();
  // From here on the failures are silent: a path that is not a readable regular file returns false
  // and shows no warning.
  EXPECT_FALSE(LoadCharCellsFromFile(ui, d, (dir / "none.txt").string(), 99, cells, kCodabar));
  EXPECT_FALSE(LoadCharCellsFromFile(ui, d, dir.string(), 99, cells, kCodabar));  // a folder
  // A FIFO without a writer and a device are refused at once, unopened.
  const std::string fifo = (dir / "preset.fifo").string();
  // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero has no end,
  // so a loader that opened either could hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(LoadCharCellsFromFile(ui, d, fifo, 99, cells, kCodabar));
  EXPECT_FALSE(LoadCharCellsFromFile(ui, d, "/dev/zero", 99, cells, kCodabar));
  EXPECT_TRUE(box.shown.empty());
  // A failed load leaves an empty array, not the first characters of the refused text.
  EXPECT_EQ(cells[0].code, kCellEnd);
}

}  // namespace
}  // namespace tarnel
