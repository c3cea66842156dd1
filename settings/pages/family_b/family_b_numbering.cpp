// Family B's page numbers (1 to 76): family A's without the rMQR page. 21,
// 25 and 28 are headings; 59 is page 34 again; 75 is the adapter sheet the
// adapter's categories lead to, 76 the Bluetooth page item 1 leads to on a
// Bluetooth link. The adapter's three group items follow.
#include "settings/pages/family_b/family_b_tree.h"

namespace tarnel::family_b {

std::vector<PageId> Numbering() {
  using P = PageId;
  return {
      P::None,
      P::Serial,                 // 1
      P::Keyboard,               // 2
      P::QrCode,                 // 3
      P::oLV,                    // 4
      P::Pdf,                    // 5
      P::DataMatrix,             // 6
      P::MaxiCode,               // 7
      P::Aztec,                  // 8
      P::Upcean,                 // 9
      P::UpceanAddon,            // 10
      P::Code128,                // 11
      P::Ean128,                 // 12
      P::Codabar,                // 13
      P::Code39,                 // 14
      P::Interleaved,            // 15
      P::Standard,               // 16
      P::Code93,                 // 17
      P::Rss,                    // 18
      P::Composite,              // 19
      P::Ocr,                    // 20
      P::ReverseGroup,           // 21
      P::FrReversal,             // 22
      P::Expand,                 // 23
      P::DirRestrict,            // 24
      P::BarcodeGroup,           // 25
      P::Stacked,                // 26
      P::HighSpeed,              // 27
      P::CommonGroup,            // 28
      P::WbReversal,             // 29
      P::MarkerPos,              // 30
      P::ReadTarget,             // 31
      P::ImageProcess,           // 32
      P::TchAndGo,               // 33
      P::Read2prevent,           // 34
      P::Filter,                 // 35
      P::ADChange,               // 36
      P::Triger,                 // 37
      P::ReadMode,               // 38
      P::Magickey,               // 39
      P::Blv,                    // 40
      P::Light,                  // 41
      P::LightLED,               // 42
      P::OutPut,                 // 43
      P::ProLight,               // 44
      P::DpmFilter,              // 45
      P::ConsCurrent,            // 46
      P::OutData,                // 47
      P::Psfix,                  // 48
      P::HeadTerm,               // 49
      P::Markdig,                // 50
      P::ScannerId,              // 51
      P::Fmtstacked,             // 52
      P::Gtin,                   // 53
      P::CodeInfo,               // 54
      P::Datacmp,                // 55
      P::Adf,                    // 56
      P::Pellux,                 // 57
      P::Decode,                 // 58
      P::Read2preventSpecific,   // 59
      P::ExpsrCtrl,              // 60
      P::DebuginfOut,            // 61
      P::ReadingTime,            // 62
      P::Expctrl,                // 63
      P::Binary,                 // 64
      P::DpmRdMd,                // 65
      P::AutoSenseLevel,         // 66
      P::SpUsb,                  // 67
      P::Tec,                    // 68
      P::Option,                 // 69
      P::UoSerial,               // 70
      P::UoUsbserial,            // 71
      P::UoUsbhid,               // 72
      P::UoBluetooth,            // 73
      P::UoHeadTerm,             // 74
      P::ChargerSheet,           // 75
      P::Bluetooth,              // 76
      P::AdapterInterfaceGroup,  // 77
      P::AdapterBluetoothGroup,  // 78
      P::AdapterFormatGroup,     // 79
  };
}

}  // namespace tarnel::family_b
