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
  EXPECT_EQ(FirmwareFileVersion(file), "1.02");

  // The clear header names the model in the 8 bytes at offset 20.
  FirmwareHeader clear = MakeFirmwareHeader("QX50ABCD", "1.30.07");
  ScrambleFirmwareHeader(clear);
  EXPECT_EQ(std::string(clear.begin() + 20, clear.begin() + 28), "QX50ABCD");
  EXPECT_EQ(std::string(clear.begin() + 28, clear.begin() + 35), "1.30.07");

  EXPECT_EQ(FirmwareFileModel(std::span<const uint8_t>(file.data(), 95)), std::nullopt);
  std::vector<uint8_t> plain(200, 0);
  EXPECT_EQ(FirmwareFileModel(plain), std::nullopt);

  // A name longer than its field is cut, never read past the field.
  const auto longHeader = MakeFirmwareHeader(std::string(40, 'M'), std::string(20, '9'));
  EXPECT_EQ(FirmwareFileModel(longHeader), std::string(8, 'M'));
  EXPECT_EQ(FirmwareFileVersion(longHeader), std::string(7, '9'));

  FirmwareHeader twice = header;
  ScrambleFirmwareHeader(twice);
  ScrambleFirmwareHeader(twice);
  EXPECT_EQ(twice, header);
}

}  // namespace
}  // namespace tarnel
