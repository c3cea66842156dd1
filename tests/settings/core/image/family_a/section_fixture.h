#pragma once
// Runs one family-A section alone through the row engine on a 1,040-byte
// image, for the section tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel::a_sections {

using Image = std::vector<uint8_t>;
inline constexpr int kImageSize = kParamImageLinesAB * kParamLineBytes;

// The model a conversion runs for: its series and its parameter lines.
struct Model {
  const char* series = "RV41";
  int lines = kParamImageLinesAB;
};

// A zero record with every key these sections read on.
inline SETTINGS Record() {
  SETTINGS s{};
  s.ImageProcess.availRead = 1;
  s.ImageProcess.availImgproc2 = 1;
  s.ImageProcess.select = 1;
  s.Binary.availBinaryEna = 1;
  s.Expctrl.availExpctrlEna = 1;
  s.DpmRdMd.availRdmddpmEna = 1;
  s.ReadTarget.availFilter = 1;
  s.Decode.availMetering = 1;
  s.ExpsrCtrlA.availPreexpMode2 = 1;
  s.Light.availEcoMode = 1;
  return s;
}

inline bool Convert(const Converter& conv, Image& image, SETTINGS& s, int dir, Model m = {}) {
  ParamImageEnv env(FamilyAImage(), m.lines);
  env.seriesName = m.series;
  CodecRun run{image.data(), static_cast<int>(image.size()), s, dir, env};
  return RunConverter(run, conv);
}

inline Image Write(const Converter& conv, SETTINGS s, Model m = {}, uint8_t fill = 0) {
  Image image(kImageSize, fill);
  EXPECT_TRUE(Convert(conv, image, s, kDirWrite, m)) << conv.name;
  return image;
}

inline void Read(const Converter& conv, Image image, SETTINGS& s, Model m = {}) {
  EXPECT_TRUE(Convert(conv, image, s, kDirRead, m)) << conv.name;
}

inline Image RandomImage(uint32_t seed) {
  std::mt19937 rng(seed);
  Image image(kImageSize);
  for (uint8_t& b : image) b = static_cast<uint8_t>(rng());
  return image;
}

}  // namespace tarnel::a_sections
