// Family A's page numbers (1 to 75): the tree's item data and the window's
// dispatch argument. 22, 26 and 29 are headings; 60 is page 35 again. The
// adapter sheet and the adapter's three sub-categories follow the pages.
#include "settings/pages/family_a/family_a_tree.h"

namespace tarnel::family_a {

// The position in the list is the page number, so the trailing comments have to be kept right by
// hand. P::None fills position 0, which makes Serial page 1. Inserting or removing an entry in the
// middle shifts every later page, and with it the item data and dispatch arguments that use these
// numbers.
std::vector<PageId> Numbering() {
  using P = PageId;
  // Eighty entries, positions 0 to 79. Headings take a position as pages do: without ReverseGroup
  // at 22, FrReversal would move from 23 to 22 and every later page with it. Read2prevent at 35
  // and Read2preventSpecific at 60 are separate ids, so each id stands in the list once. The last
  // four, from ChargerSheet at 76, lie past the range of 1 to 75 that the page numbers use.
  return {
      P::None,
      P::Serial,                 // 1
      P::Keyboard,               // 2
      P::QrCode,                 // 3
      P::RMQRCode,               // 4
      P::oLV,                    // 5
      P::Pdf,                    // 6
      P::DataMatrix,             // 7
      P::MaxiCode,               // 8
      P::Aztec,                  // 9
      P::Upcean,                 // 10
      P::UpceanAddon,            // 11
      P::Code128,                // 12
      P::Ean128,                 // 13
      P::Codabar,                // 14
      P::Code39,                 // 15
      P::Interleaved,            // 16
      P::Standard,               // 17
      P::Code93,                 // 18
      P::Rss,                    // 19
      P::Composite,              // 20
      P::Ocr,                    // 21
      P::ReverseGroup,           // 22
      P::FrReversal,             // 23
      P::Expand,                 // 24
      P::DirRestrict,            // 25
      P::BarcodeGroup,           // 26
      P::Stacked,                // 27
      P::HighSpeed,              // 28
      P::CommonGroup,            // 29
      P::WbReversal,             // 30
      P::MarkerPos,              // 31
      P::ReadTarget,             // 32
      P::ImageProcess,           // 33
      P::TchAndGo,               // 34
      P::Read2prevent,           // 35
      P::Filter,                 // 36
      P::ADChange,               // 37
      P::Triger,                 // 38
      P::ReadMode,               // 39
      P::Magickey,               // 40
      P::Blv,                    // 41
      P::Light,                  // 42
      P::LightLED,               // 43
      P::OutPut,                 // 44
      P::ProLight,               // 45
      P::DpmFilter,              // 46
      P::ConsCurrent,            // 47
      P::OutData,                // 48
      P::Psfix,                  // 49
      P::HeadTerm,               // 50
      P::Markdig,                // 51
      P::ScannerId,              // 52
      P::Fmtstacked,             // 53
      P::Gtin,                   // 54
      P::CodeInfo,               // 55
      P::Datacmp,                // 56
      P::Adf,                    // 57
      P::Pellux,                 // 58
      P::Decode,                 // 59
      P::Read2preventSpecific,   // 60
      P::ExpsrCtrl,              // 61
      P::DebuginfOut,            // 62
      P::ReadingTime,            // 63
      P::Expctrl,                // 64
      P::Binary,                 // 65
      P::DpmRdMd,                // 66
      P::AutoSenseLevel,         // 67
      P::SpUsb,                  // 68
      P::Tec,                    // 69
      P::Option,                 // 70
      P::UoSerial,               // 71
      P::UoUsbserial,            // 72
      P::UoUsbhid,               // 73
      P::UoBluetooth,            // 74
      P::UoHeadTerm,             // 75
      P::ChargerSheet,           // 76: the adapter category's own sheet
      P::AdapterInterfaceGroup,  // 77
      P::AdapterBluetoothGroup,  // 78
      P::AdapterFormatGroup,     // 79
  };
}

}  // namespace tarnel::family_a
