#include "settings/link/protocol/scanner_info_text.h"

#include <gtest/gtest.h>

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

TEST(ScannerInfoText, FourLines) {
  struct Case {
    ScannerInfo row;
    const char* text;
  } cases[] = {
      {{"QX50", "QX50:SPEC1V1.20.07", "SN0012345678"},
       "Product name        : QX50\nFirmware Version   : V1.20\nParameter Version  : 07\n"
       "Serial Number        : 12345678"},
      // The charger's version has no colon: the firmware starts at the sixth character.
      {{"QX-CR50", "Ver. V2.05", "ABC"},
       "Product name        : QX-CR50\nFirmware Version   : V2\nParameter Version  : 05\n"
       "Serial Number        : "},
      // No full stop past the firmware start: empty firmware version.
      {{"QX50", "QX50:SPEC107", "SN01"},
       "Product name        : QX50\nFirmware Version   : \nParameter Version  : 07\n"
       "Serial Number        : "},
      {{"", "QX50:SPEC1V1.20.07", "SN0012345678"},
       "Product name        : -\nFirmware Version   : -\nParameter Version  : -\n"
       "Serial Number        : -"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildScannerInfoText(c.row), c.text);
  std::string text = "a";
  AppendInfoLine(text, "Charger Bluetooth FW Ver:BT1");
  EXPECT_EQ(text, "a\nCharger Bluetooth FW Ver:BT1");
}

// The labels speak the window's language; the reader's CP932 values come out
// as UTF-8 in either.
TEST(ScannerInfoText, LabelsInJapaneseAndValuesConverted) {
  const ScannerInfo row{"QX50\x83\x65", "QX50:SPEC1V1.20.07", "SN0012345678"};
  SetLanguage(plat::Language::Japanese);
  const std::string japanese = BuildScannerInfoText(row);
  std::string appended = japanese;
  AppendInfoLine(appended, "BT\x83\x65");
  SetLanguage(plat::Language::English);
  EXPECT_EQ(japanese,
            "製品名 : QX50テ\nファームウェアバージョン : V1.20\n"
            "パラメータバージョン : 07\nシリアル番号 : 12345678");
  EXPECT_EQ(appended, japanese + "\nBTテ");
  EXPECT_EQ(BuildScannerInfoText(row).substr(0, 29), "Product name        : QX50テ");
}

}  // namespace
}  // namespace tarnel
