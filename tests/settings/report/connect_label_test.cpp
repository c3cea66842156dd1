// The connection label: what it accepts, the bytes its QR code carries (read
// back with zbarimg) and the colour and mirror options.
#include "settings/report/connect_label.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/report/decode_support.h"

namespace tarnel {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the characters without a terminator, so a comparison also fails on a stray trailing byte.
Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ConnectLabelTest, DestinationsAreCheckedByKind) {
  // An address takes 12 hex digits and an adapter number 16 decimal digits. A local name takes up
  // to 16 ASCII characters and may be empty here, unlike the page's destination name. Kind 5
  // matches none of them and is accepted unchecked.
  struct Case {
    const char* text;
    int kind;
    int error;
  } cases[] = {
      {"1234567890ab", kLabelAddress, 0},
      {"1234567890AB", kLabelAddress, 0},
      {"1234567890a", kLabelAddress, 10964},
      {"1234567890ag", kLabelAddress, 10964},
      {"1234567890123456", kLabelAdapterNumber, 0},
      {"123456789012345A", kLabelAdapterNumber, 10969},
      {"12345", kLabelAdapterNumber, 10969},
      {"", kLabelLocalName, 0},
      {"Reader 7", kLabelLocalName, 0},
      {"0123456789abcdefg", kLabelLocalName, 10965},
      {"na\x82\xa0", kLabelLocalName, 10965},
      {"anything", 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConnectLabelDestinationError(c.text, c.kind), c.error) << c.text << " " << c.kind;
}

TEST(ConnectLabelTest, SpecificSettingsDestinationAndAutoDisconnectRows) {
  // The second argument is 0 for an address and 1 for a name; with -1 nothing is checked. An empty
  // name is refused here, though the label check above accepts one.
  EXPECT_EQ(BluetoothDestinationError("1234567890ab", 0), 0);
  EXPECT_EQ(BluetoothDestinationError("12345", 0), 10964);
  EXPECT_EQ(BluetoothDestinationError("", 1), 10965);
  EXPECT_EQ(BluetoothDestinationError("0123456789ABCDEF", 1), 0);
  EXPECT_EQ(BluetoothDestinationError("0123456789ABCDEFG", 1), 10965);
  EXPECT_EQ(BluetoothDestinationError("\x82\xa0", 1), 10965);
  EXPECT_EQ(BluetoothDestinationError("", -1), 0);

  // Rows step by five minutes: the row is minutes / 5 - 1, so 640 gives 127 and 7 rounds down to
  // row 0, stored as 5. Zero has its own last row, 128. Values below 5 or above 640 give row -1,
  // which converts back to 0 minutes.
  struct Row {
    int minutes;
    int row;
    int stored;
  } rows[] = {{0, 128, 0}, {5, 0, 5}, {7, 0, 5}, {640, 127, 640}, {645, -1, 0}, {3, -1, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(AutoDisconnectRow(r.minutes), r.row) << r.minutes;
    EXPECT_EQ(AutoDisconnectMinutes(AutoDisconnectRow(r.minutes)), r.stored) << r.minutes;
  }
}

TEST(ConnectLabelTest, CodesDecodeToTheLabelText) {
  // The address is put in upper case and framed by the marker text; the other two kinds carry the
  // bare destination.
  EXPECT_EQ(ConnectLabelCode("1234567890ab", kLabelAddress), Text("%% ADDR1234567890AB %%"));
  // Short names are padded with spaces to 16 bytes; long ones are cut.
  EXPECT_EQ(ConnectLabelCode("Reader7", kLabelLocalName), Text("Reader7         "));
  EXPECT_EQ(ConnectLabelCode("", kLabelLocalName), Text(std::string(16, ' ')));
  EXPECT_EQ(ConnectLabelCode("1234567890123456", kLabelAdapterNumber), Text("1234567890123456"));

  struct Case {
    const char* destination;
    int kind;
    const char* decoded;
  } cases[] = {
      {"1234567890ab", kLabelAddress, "%% ADDR1234567890AB %%"},
      {"Reader7", kLabelLocalName, "Reader7         "},
      {"1234567890123456", kLabelAdapterNumber, "1234567890123456"},
  };
  for (const Case& c : cases) {
    CGlyphorPro control;
    ASSERT_TRUE(PrepareConnectLabelSymbol(control, c.destination, c.kind, {}));
    // Reads the drawn picture back, so the test covers the symbol itself and not just the string
    // handed to it.
    EXPECT_EQ(testing::DecodeWithZbar(control.Picture(300), false), Text(c.decoded))
        << c.destination;
  }
}

TEST(ConnectLabelTest, WhiteOnBlackAndMirrorAreApplied) {
  CGlyphorPro plain;
  ASSERT_TRUE(PrepareConnectLabelSymbol(plain, "1234567890ab", kLabelAddress, {10, false, false}));
  const DotPicture a = plain.Picture(300);

  CGlyphorPro inverted;
  ASSERT_TRUE(
      PrepareConnectLabelSymbol(inverted, "1234567890ab", kLabelAddress, {10, true, false}));
  const DotPicture b = inverted.Picture(300);
  ASSERT_EQ(a.Width(), b.Width());
  // The corner dot belongs to the background, so it shows the inversion directly: 255 in the plain
  // picture and 0 in the inverted one.
  EXPECT_EQ(a.At(0, 0), 255);
  EXPECT_EQ(b.At(0, 0), 0);
  EXPECT_EQ(testing::DecodeWithZbar(b, true, "inverted.pgm"), Text("%% ADDR1234567890AB %%"));

  CGlyphorPro mirrored;
  ASSERT_TRUE(
      PrepareConnectLabelSymbol(mirrored, "1234567890ab", kLabelAddress, {10, false, true}));
  const DotPicture m = mirrored.Picture(300);
  ASSERT_EQ(m.Width(), a.Width());
  bool differs = false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      // Mirroring swaps left and right: in a picture 100 dots wide, column 0 must equal column 99
      // of the plain one. The equal widths asserted above keep both reads in range.
      ASSERT_EQ(m.At(x, y), a.At(a.Width() - 1 - x, y)) << x << "," << y;
      differs = differs || m.At(x, y) != a.At(x, y);
    }
  // A symmetric picture would pass the column comparison even unmirrored, so at least one dot has
  // to differ from the plain picture.
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace tarnel
