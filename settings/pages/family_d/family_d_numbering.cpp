// Family D's page numbers (1 to 77): the tree's item data and the window's
// dispatch argument.
#include "settings/pages/family_d/family_d_tree.h"

namespace tarnel::family_d {

// A page's number is its index in this list, so None fills index 0 and the pages start at 1: index
// 41 is Triger. FirstPageAfterModel goes the other way, from an item's data back to its page
// through IdAt. An entry put in the middle shifts the number of every page after it, so a number
// used by value elsewhere would have to move too.
std::vector<PageId> Numbering() {
  using P = PageId;
  // The order is that of Tree() read from top to bottom, a group or parent page just before its
  // children: ReverseGroup is 25, then FrReversal 26 and DirRestrict 27. ChargerSheet, the page of
  // the charger category itself, likewise comes at 68, ahead of the groups at 69, 73 and 75.
  // Bluetooth has no row in Tree() and stands last, at 77; it still needs a number because
  // ShownInPlaceOf can put it in the serial item's place. PreProcess has one number, 36, though
  // MaintenancePages lists it as well.
  return {
      P::None,
      P::Serial,                 // 1
      P::Keyboard,               // 2
      P::BluetoothKeyboard,      // 3
      P::BluetoothSdk,           // 4
      P::QrCode,                 // 5
      P::TessikCode,             // 6
      P::oLV,                    // 7
      P::Pdf,                    // 8
      P::DataMatrix,             // 9
      P::MaxiCode,               // 10
      P::Aztec,                  // 11
      P::Upcean,                 // 12
      P::UpceanAddon,            // 13
      P::Code128,                // 14
      P::Ean128,                 // 15
      P::ISBT128,                // 16
      P::Codabar,                // 17
      P::Code39,                 // 18
      P::Interleaved,            // 19
      P::Standard,               // 20
      P::Code93,                 // 21
      P::Rss,                    // 22
      P::Composite,              // 23
      P::Ocr,                    // 24
      P::ReverseGroup,           // 25
      P::FrReversal,             // 26
      P::DirRestrict,            // 27
      P::BarcodeGroup,           // 28
      P::Stacked,                // 29
      P::BarCodeRdrMode,         // 30
      P::CommonGroup,            // 31
      P::WbReversal,             // 32
      P::MarkerPos,              // 33
      P::ReadTarget,             // 34
      P::CodeLv,                 // 35
      P::PreProcess,             // 36
      P::TchAndGo,               // 37
      P::Read2prevent,           // 38
      P::Menu,                   // 39
      P::MltCodeRead,            // 40
      P::Triger,                 // 41
      P::Magickey,               // 42
      P::Blv,                    // 43
      P::Light,                  // 44
      P::Battery,                // 45
      P::OutPut,                 // 46
      P::ConsCurrent,            // 47
      P::Voltage,                // 48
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
      P::AutoSenseLevel,         // 64
      P::SpUsb,                  // 65
      P::Tec,                    // 66
      P::Option,                 // 67
      P::ChargerSheet,           // 68
      P::AdapterInterfaceGroup,  // 69
      P::UoSerial,               // 70
      P::UoUsbserial,            // 71
      P::UoUsbhid,               // 72
      P::AdapterBluetoothGroup,  // 73
      P::UoBluetooth,            // 74
      P::AdapterFormatGroup,     // 75
      P::UoHeadTerm,             // 76
      P::Bluetooth,              // 77
  };
}

}  // namespace tarnel::family_d
