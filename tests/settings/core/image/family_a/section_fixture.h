#pragma once
// Runs one family-A section alone through the row engine on a 1,040-byte
// image, for the section tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel::a_sections {

using Image = std::vector<uint8_t>;
inline constexpr int kImageSize = kParamImageLinesAB * kParamLineBytes;

inline void SetModel(SETTINGS& s, const char* name) {
  std::memset(s.Head.machineName, 0, sizeof s.Head.machineName);
  std::strncpy(s.Head.machineName, name, sizeof s.Head.machineName - 1);
}

// A zero record of a plain model with every key these sections read on.
inline SETTINGS Record(const char* model = "RV41") {
  SETTINGS s{};
  SetModel(s, model);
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

inline bool Convert(const Converter& conv, Image& image, SETTINGS& s, int dir, int lines) {
  const ParamImageEnv env(FamilyAImage(), lines);
  CodecRun run{image.data(), static_cast<int>(image.size()), s, dir, env};
  return RunConverter(run, conv);
}

inline Image Write(const Converter& conv, SETTINGS s, int lines = kParamImageLinesAB,
                   uint8_t fill = 0) {
  Image image(kImageSize, fill);
  EXPECT_TRUE(Convert(conv, image, s, kDirWrite, lines)) << conv.name;
  return image;
}

inline void Read(const Converter& conv, Image image, SETTINGS& s, int lines = kParamImageLinesAB) {
  EXPECT_TRUE(Convert(conv, image, s, kDirRead, lines)) << conv.name;
}

inline Image RandomImage(uint32_t seed) {
  std::mt19937 rng(seed);
  Image image(kImageSize);
  for (uint8_t& b : image) b = static_cast<uint8_t>(rng());
  return image;
}

}  // namespace tarnel::a_sections
