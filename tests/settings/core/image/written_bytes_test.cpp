// The bytes each family writes for a record whose line settings and a
// sample of other rows all differ from their defaults, against the reader's
// own byte values worked out by hand. A round trip cannot see a value that
// is written and read back through the same wrong table; these literals can.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/settings/core/image/family_a/a_samples.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// One setting and the bits it puts into one byte; the bytes a family's pins
// name are compared whole (the image is written over zeros).
struct Pin {
  void (*set)(SETTINGS&);
  int offset;
  uint8_t bits;
};

struct FamilyPins {
  const char* family;
  const ImageFamily& (*image)();
  SETTINGS (*record)();  // every key on, RS-232C
  const char* series;
  std::vector<Pin> pins;
};

// The serial line, the same in every family: byte 16 holds the speed in
// bits 0-2, the parity in bits 3-5 (NONE 000, EVEN 010, ODD 100), the data
// bits in bit 6 and the stop bits in bit 7; byte 17 the handshake.
const Pin kLine[] = {
    {[](SETTINGS& s) { s.Serial.baudIndex = 6; }, 16, 0x06},      // 57600 baud
    {[](SETTINGS& s) { s.Serial.parityIndex = 2; }, 16, 0x20},    // ODD
    {[](SETTINGS& s) { s.Serial.dataBitsIndex = 0; }, 16, 0x00},  // 7 data bits
    {[](SETTINGS& s) { s.Serial.stopBitsIndex = 1; }, 16, 0x80},  // 2 stop bits
    {[](SETTINGS& s) { s.Serial.rtsControl = 1; }, 17, 0x02},     // data ready mode
    // CTS not monitored clears bit 0 (set while monitored).
    {[](SETTINGS& s) { s.Serial.noCtsMonitoring = 1; }, 17, 0x00},
    {[](SETTINGS& s) { s.Serial.commMode = 1; }, 17, 0x08},   // ACK/NAK
    {[](SETTINGS& s) { s.Serial.ctsTime = 37; }, 19, 37},     // 3.7 s
    {[](SETTINGS& s) { s.Serial.ackNakTime = 12; }, 20, 12},  // 1.2 s
};

// The header and terminator of the serial line, family A's and family D's
// byte 18: header on in bit 0, the terminator index in bits 1-3.
const Pin kHeadTerm[] = {
    {[](SETTINGS& s) { s.HeadTerm.header = 1; }, 18, 0x01},      // STX
    {[](SETTINGS& s) { s.HeadTerm.terminator = 5; }, 18, 0x0A},  // terminator 5
};

std::vector<Pin> With(std::initializer_list<std::vector<Pin>> parts) {
  std::vector<Pin> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
const std::vector<Pin> kLinePins(std::begin(kLine), std::end(kLine));
const std::vector<Pin> kHeadTermPins(std::begin(kHeadTerm), std::end(kHeadTerm));

const FamilyPins kFamilies[] = {
    {"D", FamilyDImage, [] { return FullyEnabledRecord(1); }, "",
     With({kLinePins,
           kHeadTermPins,
           {
               {[](SETTINGS& s) { s.Triger.mode = 5; }, 56, 0x20},  // auto sense: 1 << 5
               {[](SETTINGS& s) { s.Magickey.mode = 3; }, 61, 32},  // magic key function 3
               // Prefix count 3 in the high nibble, suffix count 2 in the low.
               {[](SETTINGS& s) { s.Psfix.prefixOn = 1, s.Psfix.prefixCount = 3; }, 8, 0x30},
               {[](SETTINGS& s) { s.Psfix.suffixOn = 1, s.Psfix.suffixCount = 2; }, 8, 0x02},
               {[](SETTINGS& s) { s.MltCodeRead.codeCount = 3; }, 819, 31},  // five codes
           }})},
    {"A", FamilyAImage, [] { return FullyEnabledA(1); }, "RV41",
     With({kLinePins,
           kHeadTermPins,
           {
               {[](SETTINGS& s) { s.Triger.mode = 5; }, 56, 0x20},    // auto sense: 1 << 5
               {[](SETTINGS& s) { s.Magickey.mode = 3; }, 61, 0x20},  // function 3
               // Volume medium 1 in bits 2-3, tone 2 in bits 4-5, short beep 1
               // in bits 0-1, multiple-beep pattern in bits 6-7.
               {[](SETTINGS& s) { s.Blv.volume = 1; }, 118, 0x04},
               {[](SETTINGS& s) { s.Blv.tone = 2; }, 118, 0x20},
               {[](SETTINGS& s) { s.Blv.beepTime = 1; }, 118, 0x01},
               {[](SETTINGS& s) { s.Blv.scanCompleteSound = 1; }, 118, 0x40},
               {[](SETTINGS& s) { s.Blv.vibrator = 1; }, 51, 0x03},  // vibrations on OK
           }})},
    {"B", FamilyBImage, [] { return FullyEnabledRecord(1); }, "",
     With({kLinePins,
           {
               // A user header sets bit 5, clears the preset's bit 0 and goes
               // out in 503-506; terminator index 3 in bits 1-3.
               {[](SETTINGS& s) { s.HeadTerm.headerUser = 1; }, 18, 0x20},
               {[](SETTINGS& s) { s.HeadTerm.header = 1; }, 18, 0x00},
               {[](SETTINGS& s) { s.HeadTerm.headerChars[0].code = 'H'; }, 503, 'H'},
               {[](SETTINGS& s) { s.HeadTerm.headerChars[1].code = kCellEnd; }, 504, 0x00},
               {[](SETTINGS& s) { s.HeadTerm.terminator = 3; }, 18, 0x06},
               // Transmission form 2 goes out as 5, sent with the mark and BCC.
               {[](SETTINGS& s) { s.Markdig.markType = 2; }, 7, 0x05},
               {[](SETTINGS& s) { s.Markdig.markSend = 1; }, 7, 0x10},
               {[](SETTINGS& s) { s.Markdig.bccSend = 1; }, 7, 0x20},
               {[](SETTINGS& s) { s.ReadTarget.subject = 2; }, 80, 0x02},  // reading subject 2
               {[](SETTINGS& s) { s.Serial.reconnect = 1; }, 40, 0x01},    // re-connection
           }})},
};

void PrintTo(const FamilyPins& f, std::ostream* out) { *out << "family " << f.family; }

std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

class WrittenBytes : public ::testing::TestWithParam<FamilyPins> {};

TEST_P(WrittenBytes, MatchTheReadersOwnValues) {
  const FamilyPins& f = GetParam();
  SETTINGS s = f.record();
  std::map<int, uint8_t> expected;
  for (const Pin& pin : f.pins) {
    pin.set(s);
    expected[pin.offset] |= pin.bits;
  }
  ParamImageEnv env = WholeImageEnv(f.image());
  env.seriesName = f.series;
  const Image base(f.image().ImageSize(), 0);
  Image image(base.size(), 0);
  ASSERT_TRUE(WriteParamImageFromBase(base, image, s, env));
  for (const auto& [offset, value] : expected)
    EXPECT_EQ(Hex(image[offset]), Hex(value)) << "byte " << offset;
}

INSTANTIATE_TEST_SUITE_P(Families, WrittenBytes, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.family); });

}  // namespace
}  // namespace tarnel::testing
