// Family A's reading, imaging, decode and exposure sections, each run alone
// through the row engine: every two-way row, the golden bytes and the keys.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "section_fixture.h"

namespace tarnel::a_sections {
namespace {

// The sections the round trip below goes through. A section that is not listed here is not tried
// by it, even if it has its own golden cases.
const Converter* const kSections[] = {
    &kConvertARmqr,      &kConvertAStacked,    &kConvertAHighSpeed,    &kConvertAFrReversal,
    &kConvertAExpand,    &kConvertAReadTarget, &kConvertAImageProcess, &kConvertAImageFilter,
    &kConvertABinary,    &kConvertAExpctrl,    &kConvertADpmReadMode,  &kConvertAFilter,
    &kConvertAAdChange,  &kConvertAReadMode,   &kConvertALightLed,     &kConvertAProLight,
    &kConvertADpmFilter, &kConvertADecode,     &kConvertAExposure,
};

// Values a row gives back unchanged: its map's own pairs, or its domain.
std::vector<int32_t> TwoWayValues(const Row& row) {
  // Stays empty for rows that go one way only or have no field, and the caller then skips the row.
  std::vector<int32_t> values;
  if (row.access != Access::Both || !row.field) return values;
  if (row.kind == Kind::Map) {
    std::set<int32_t> codes;
    for (const MapPair& p : row.map->pairs)
      if (codes.insert(p.code).second) values.push_back(p.setting);
    return values;
  }
  if (!row.roundTrips()) return values;
  // Small ranges are tried in full, at most 17 values. Larger ones get both ends, their neighbours
  // and the middle: 0 to 255 gives 0, 1, 127, 254 and 255.
  if (row.hi - row.lo <= 16) {
    for (int32_t v = row.lo; v <= row.hi; ++v) values.push_back(v);
  } else {
    values = {row.lo, row.lo + 1, (row.lo + row.hi) / 2, row.hi - 1, row.hi};
  }
  return values;
}

// Every two-way row of these sections, its section run whole, on a noisy
// image, in both forms of the rows that depend on a key.
TEST(FamilyASections, EveryTwoWayRowRoundTripsThroughItsSection) {
  // A starting record together with the model it is converted for; the rows are judged and run
  // against both forms.
  struct Form {
    const char* name;
    SETTINGS s;
    Model model;
  };
  Form forms[] = {{"keys on", Record(), {}}, {"keys off, group G", Record(), {"LM43"}}};
  forms[0].s.DpmRdMd.mode = 1;  // the condition is written in manual mode only
  forms[1].s.ImageProcess.select = 0;
  forms[1].s.ExpsrCtrlA.availPreexpMode2 = 0;
  int tested = 0;
  for (Form& form : forms) {
    SCOPED_TRACE(form.name);
    for (const Converter* conv : kSections) {
      for (const Row& row : conv->rows) {
        // Gates are asked on the form's record, before the value under test is set. A closed row
        // is not expected to carry its value, so it is left out.
        if (row.gate && !row.gate(form.s)) continue;
        if (row.dirGate && !row.dirGate(form.s, kDirWrite)) continue;
        const std::vector<int32_t> values = TwoWayValues(row);
        for (int32_t v : values) {
          SETTINGS s = form.s;
          SetField(row, s, v);
          const Image image = [&] {
            // The noise differs from value to value, so a row that reads bits it does not own, or
            // leaves some of its own unwritten, is likely to give a wrong value.
            Image im = RandomImage(static_cast<uint32_t>(v) + 3);
            EXPECT_TRUE(Convert(*conv, im, s, kDirWrite, form.model));
            return im;
          }();
          SETTINGS back = form.s;
          // Starts from another of the row's values where there is one, so that a read which skips
          // the field cannot pass by luck.
          SetField(row, back, v == values.front() ? values.back() : values.front());
          Read(*conv, image, back, form.model);
          EXPECT_EQ(GetField(row, back), v) << conv->name << " " << row.name;
        }
        // Counts rows, not values; a row open in both forms counts twice.
        if (!values.empty()) ++tested;
      }
    }
  }
  // A lower bound against an empty pass: if gates or row kinds ever shut most rows out, the loops
  // above would succeed without checking much.
  EXPECT_GT(tested, 80);
}

// Writing puts these bytes into a zero image; reading them back gives the
// record written.
struct Golden {
  // Only the bytes listed are compared. readsBack is false where the write leaves out a field that
  // the set-up changed, since that field cannot return from the image.
  const char* what;
  const Converter* conv;
  void (*setUp)(SETTINGS&);
  std::vector<std::pair<int, uint8_t>> bytes;
  Model model = {};
  bool readsBack = true;
};

// Each set-up changes a full record as little as it can, so a byte listed here may also hold bits
// of fields left at their starting value.
const Golden kGoldens[] = {
    {"pre-exposure 0 with the second mode is sent as 1",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.preExposure = 0; },
     {{74, 0x10}}},
    {"pre-exposure 1 with the second mode is sent as 0, 2 as 2",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.preExposure = 2; },
     {{74, 0x20}}},
    {"pre-exposure without the second mode is bit 0x10",
     &kConvertAExposure,
     [](SETTINGS& s) {
       // With this key off, 0x10 means setting 1; with it on, the same bits mean setting 0. The
       // image alone does not tell which.
       s.ExpsrCtrlA.availPreexpMode2 = 0;
       s.ExpsrCtrlA.preExposure = 1;
     },
     {{74, 0x10}}},
    {"LED always on is sent as 3 on the WP43",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.led = 2; },
     {{51, 0xC0}},
     {"WP43"}},
    {"LED always on is sent as 3 where the LED lights on reading",
     &kConvertAExposure,
     [](SETTINGS& s) {
       s.Light.availOnRead = 1;
       s.ExpsrCtrlA.led = 2;
     },
     {{51, 0xC0}}},
    {"LED always on is sent as 2 elsewhere",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.led = 2; },
     {{51, 0x80}}},
    {"exposure information with 40 lines is in byte 624",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.exposureInfo = 1; },
     {{624, 0x10}, {352, 0}},
     {"RV41", 40}},
    {"exposure information with 23 lines is in byte 352",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.exposureInfo = 1; },
     {{352, 0x10}},
     {"RV41", 23}},
    {"exposure information with 10 lines is in byte 352",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.exposureInfo = 1; },
     {{352, 0x10}, {144, 0}},
     {"RV41", 10}},
    {"exposure values: mode, 16-bit times and gains, sensor, eco mode",
     &kConvertAExposure,
     [](SETTINGS& s) {
       // Mode 7 gives 7 << 1 = 0x0E, and the untouched pre-exposure 0 adds 0x10, hence 0x1E. The
       // 16-bit values go high byte first, so 300 is 0x01 0x2C.
       s.ExpsrCtrl.mode = 7;
       s.ExpsrCtrlA.shutterSpeed = 0x1234;
       s.ExpsrCtrlA.gain = 0x0102;
       s.ExpsrCtrlA.gainDigital = 0x0A0B;
       s.ExpsrCtrlA.triggerShutterSpeed = 300;
       s.ExpsrCtrlA.sensor = 1;
       s.Option.ecoMode = 10;
     },
     {{74, 0x1E},
      {91, 0x12},
      {92, 0x34},
      {93, 0x01},
      {94, 0x02},
      {89, 0x0A},
      {90, 0x0B},
      {87, 0x01},
      {88, 0x2C},
      {80, 0x02},
      {906, 10}}},
    {"OB clamp 100 fills seven bits on group G",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.obClamp = 100; },
     {{75, 100}},
     {"LM43"}},
    {"OB clamp keeps to four bits elsewhere",
     &kConvertAExposure,
     [](SETTINGS& s) { s.ExpsrCtrlA.obClamp = 12; },
     {{75, 12}}},
    {"rMQR minimum versions in 676-677, maximum in 660-661",
     &kConvertARmqr,
     [](SETTINGS& s) {
       s.rMQR.read = 1;
       s.rMQR.vMinVersion = 2;
       s.rMQR.hMinVersion = 3;
       s.rMQR.vMaxVersion = 5;
       s.rMQR.hMaxVersion = 6;
     },
     {{64, 0x08}, {676, 2}, {677, 3}, {660, 5}, {661, 6}}},
    {"reading subject in byte 80, filter size in byte 85",
     &kConvertAReadTarget,
     [](SETTINGS& s) {
       // Bit 0x02 of byte 80 is also the exposure sensor's. Alone there is no clash; in the whole
       // plan this section runs later and its bit stands. Size 3 is 3 << 2 = 0x0C.
       s.ReadTarget.subject = 2;
       s.ReadTarget.filterSize = 3;
     },
     {{80, 0x02}, {85, 0x0C}}},
    {"reverse codes in byte 70 bits 0x0C",
     &kConvertAFrReversal,
     [](SETTINGS& s) { s.FrReversal.mode = 1; },
     {{70, 0x04}}},
    {"barcode reader mode in byte 71",
     &kConvertAHighSpeed,
     [](SETTINGS& s) { s.HighSpeed.mode = 1; },
     {{71, 0x01}}},
    {"expand mode in byte 624 bit 0x01",
     &kConvertAExpand,
     [](SETTINGS& s) { s.Expand.mode = 1; },
     {{624, 0x01}}},
    {"pre-processing code 1 + 3 x kind + size",
     &kConvertAImageProcess,
     [](SETTINGS& s) {
       // 1 + 3 x 2 + 1 = 8, placed in the high nibble of byte 70: 0x80.
       s.PreProcess.use = 1;
       s.PreProcess.filterType = 2;
       s.PreProcess.size = 1;
     },
     {{70, 0x80}}},
    {"pre-processing without the choice: the use in bits 0x30",
     &kConvertAImageProcess,
     [](SETTINGS& s) {
       // This 0x10 would be code 1, kind 0 and size 0, if the choice were on, so reading needs the
       // same select value.
       s.ImageProcess.select = 0;
       s.PreProcess.use = 1;
     },
     {{70, 0x10}}},
    {"second pre-processing form: size 2 as 3",
     &kConvertAImageFilter,
     [](SETTINGS& s) {
       s.PreProcess.use = 1;
       s.PreProcess.size = 2;
     },
     {{80, 0x0C}}},
    {"binarisation: manual, threshold 9",
     &kConvertABinary,
     [](SETTINGS& s) {
       // The threshold is the high nibble, 9 << 4 = 0x90, and manual mode adds 0x02. Brightness
       // and the DPM read mode use byte 46 too.
       s.Binary.mode = 1;
       s.Binary.threshold = 9;
     },
     {{46, 0x92}}},
    {"brightness: manual, level 200",
     &kConvertAExpctrl,
     [](SETTINGS& s) {
       s.Expctrl.mode = 1;
       s.Expctrl.level = 200;
     },
     {{46, 0x01}, {47, 200}}},
    {"DPM read mode manual, condition 4 as 14 with bit 0x01",
     &kConvertADpmReadMode,
     [](SETTINGS& s) {
       // Index 3 is the fourth condition: its code 14 fills the high nibble, 0xE0, and the low
       // nibble is 0x05.
       s.DpmRdMd.mode = 1;
       s.DpmRdMd.condition = 3;
     },
     {{46, 0xE5}}},
    {"DPM read mode auto writes the mode only",
     &kConvertADpmReadMode,
     [](SETTINGS& s) { s.DpmRdMd.condition = 3; },
     {{46, 0x00}},
     {},
     false},
    {"filter stages: N x N size in the high nibble, kind in the low",
     &kConvertAFilter,
     [](SETTINGS& s) {
       s.Filter.processing = 1;
       // Size index s stands for N = 2 x s + 3, so the stages run from 7 to 15. Stage 0 has N = 7
       // and kind 1, giving 0x71; stage 4 has 15 and kind 2, giving 0xF2.
       for (int i = 0; i < kFilterStages; ++i) {
         s.Filter.stageType[i] = 1 + i % 3;
         s.Filter.stageSize[i] = i + 2;
       }
     },
     {{544, 0x01}, {545, 0x71}, {546, 0x92}, {547, 0xB3}, {548, 0xD1}, {549, 0xF2}}},
    {"A/D references",
     &kConvertAAdChange,
     [](SETTINGS& s) {
       s.ADChange.upper = 250;
       s.ADChange.lower = 4;
     },
     {{516, 250}, {517, 4}}},
    {"read mode with a delay of 300 ms as 0x01 0x2C",
     &kConvertAReadMode,
     [](SETTINGS& s) {
       s.ReadMode.mode = 5;
       s.ReadMode.secondScanPrevention = 12;
       s.ReadMode.triggerDelay = 300;
       s.ReadMode.oneShotTime = 99;
     },
     {{514, 5}, {52, 12}, {521, 0x01}, {522, 0x2C}, {520, 99}}},
    {"LED lighting: time in the high nibble, mode in the low",
     &kConvertALightLed,
     [](SETTINGS& s) {
       s.LightLED.mode = 3;
       s.LightLED.lightingTime = 15;
     },
     {{513, 0xF3}}},
    {"dome and ring lights, brightness",
     &kConvertAProLight,
     [](SETTINGS& s) {
       s.ProLight.dome = 1;
       s.ProLight.ringLow = 1;
       s.ProLight.ringRight = 1;
       s.ProLight.brightness = 128;
     },
     {{640, 0xA8}, {649, 128}}},
    {"DPM filter automatic, 19x19",
     &kConvertADpmFilter,
     [](SETTINGS& s) {
       // The type takes the top three bits, 7 << 5 = 0xE0. The size goes out as the side length,
       // index 5 as 19, not as the index.
       s.DpmFilter.type = 7;
       s.DpmFilter.size = 5;
     },
     {{655, 0xE0 | 19}}},
    {"decoder levels, options and the metering mode",
     &kConvertADecode,
     [](SETTINGS& s) {
       // The levels are all different so that swapped nibbles show: two share a byte, first one
       // high, and posCode sits between typeLevel 3 and 5 as the 5 in 0x56. The seven switches
       // below appear as seven single bits in bytes 80, 81, 85 and 86.
       s.Decode.level = 9;
       s.Decode.typeLevel[0] = 1;
       s.Decode.typeLevel[1] = 2;
       s.Decode.typeLevel[2] = 3;
       s.Decode.typeLevel[3] = 4;
       s.DecodeA.posCode = 5;
       s.Decode.typeLevel[5] = 6;
       s.Decode.peaks = 7;
       s.Decode.barcodeDecodeCount = 8;
       s.Decode.barcodeOption[0] = 1;
       s.Decode.barcodeOption[7] = 1;
       s.Decode.barcodeOption[11] = 1;
       s.DecodeA.laterOption[0] = 1;
       s.DecodeA.laterOption[2] = 1;
       s.DecodeA.laterOption[5] = 1;
       s.Decode.readingMode = 1;
     },
     {{83, 9},
      {77, 0x12},
      {78, 0x34},
      {79, 0x56},
      {82, 0x87},
      {80, 0x10},
      {81, 0x88},
      {86, 0x81},
      {85, 0x42}}},
};

TEST(FamilyASections, GoldenBytesAndBack) {
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.what);
    SETTINGS s = Record();
    g.setUp(s);
    const Image image = Write(*g.conv, s, g.model);
    for (const auto& [n, value] : g.bytes) EXPECT_EQ(image[n], value) << "byte " << n;
    if (!g.readsBack) continue;
    // A fresh record of the same model and keys gets every field back.
    SETTINGS fresh = Record();
    // These keys decide how the bytes are read and are not in the image, so they are carried over
    // by hand. A new case whose set-up changes another such key needs it copied here as well.
    fresh.ExpsrCtrlA.availPreexpMode2 = s.ExpsrCtrlA.availPreexpMode2;
    fresh.Light.availOnRead = s.Light.availOnRead;
    fresh.ImageProcess.select = s.ImageProcess.select;
    Read(*g.conv, image, fresh, g.model);
    // Goes through all open two-way rows of the section, so fields that the set-up did not touch
    // must come back unchanged too.
    for (const Row& row : g.conv->rows) {
      if (!row.field || row.access != Access::Both) continue;
      if (row.gate && !row.gate(s)) continue;
      SETTINGS copy = s;
      EXPECT_EQ(GetField(row, fresh), GetField(row, copy)) << row.name;
    }
  }
}

// A section whose key is off changes no byte and no field, either way.
TEST(FamilyASections, KeyOffSectionsTouchNothing) {
  struct Gated {
    const Converter* conv;
    void (*keyOff)(SETTINGS&);
  };
  const Gated gated[] = {
      {&kConvertAImageProcess, [](SETTINGS& s) { s.ImageProcess.availRead = 0; }},
      {&kConvertAImageFilter, [](SETTINGS& s) { s.ImageProcess.availImgproc2 = 0; }},
      {&kConvertABinary, [](SETTINGS& s) { s.Binary.availBinaryEna = 0; }},
      {&kConvertAExpctrl, [](SETTINGS& s) { s.Expctrl.availExpctrlEna = 0; }},
      {&kConvertADpmReadMode, [](SETTINGS& s) { s.DpmRdMd.availRdmddpmEna = 0; }},
  };
  for (const Gated& g : gated) {
    SCOPED_TRACE(g.conv->name);
    SETTINGS s = Record();
    g.keyOff(s);
    // Gives the sections something to send. With values like these, a section that ignored its key
    // would very likely alter the noise.
    s.PreProcess.use = 1;
    s.PreProcess.size = 2;
    s.Binary.mode = 1;
    s.Binary.threshold = 5;
    s.Expctrl.mode = 1;
    s.Expctrl.level = 9;
    s.DpmRdMd.mode = 1;
    s.DpmRdMd.condition = 2;
    const Image noise = RandomImage(11);
    Image image = noise;
    SETTINGS copy = s;
    // A closed section still reports success: the key being off is not an error.
    EXPECT_TRUE(Convert(*g.conv, image, copy, kDirWrite));
    EXPECT_EQ(image, noise);
    // The image still equals the noise here, so the read is offered arbitrary values and must take
    // none of them.
    EXPECT_TRUE(Convert(*g.conv, image, copy, kDirRead));
    // Compares the whole record byte by byte, so a change in a field outside the section is
    // noticed as well.
    EXPECT_EQ(std::memcmp(&copy, &s, sizeof s), 0);
  }
}

}  // namespace
}  // namespace tarnel::a_sections
