#include <gtest/gtest.h>

#include <vector>

#include "settings/link/protocol/firmware_header_scramble.h"

namespace tarnel {
namespace {

TEST(FirmwareHeader, RoundTripAndRefusals) {
  const FirmwareHeader header = MakeFirmwareHeader("QX50", "1.02");
  // Scrambled: the model text is not readable in the file.
  std::string raw(header.begin(), header.end());
  EXPECT_EQ(raw.find("QX50"), std::string::npos);
  EXPECT_EQ(raw.find("QFWH"), std::string::npos);

  std::vector<uint8_t> file(header.begin(), header.end());
  file.resize(5000, 0x11);
  EXPECT_EQ(FirmwareFileModel(file), "QX50");

  EXPECT_EQ(FirmwareFileModel(std::span<const uint8_t>(file.data(), 95)), std::nullopt);
  std::vector<uint8_t> plain(200, 0);
  EXPECT_EQ(FirmwareFileModel(plain), std::nullopt);

  // A model name of 32 characters or more is cut, never read past the field.
  const auto longHeader = MakeFirmwareHeader(std::string(40, 'M'), "");
  EXPECT_EQ(FirmwareFileModel(longHeader)->size(), kFirmwareModelChars);

  FirmwareHeader twice = header;
  ScrambleFirmwareHeader(twice);
  ScrambleFirmwareHeader(twice);
  EXPECT_EQ(twice, header);
}

}  // namespace
}  // namespace tarnel
