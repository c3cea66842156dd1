#include "settings/link/protocol/scanner_info_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarnel
