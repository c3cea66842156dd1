/*
 * Checks the destination of a Bluetooth label, turns it into the bytes of a QR code and sets up
 * the control that draws it. The kind steers all three steps: an address takes its bytes from
 * AddressLabelCode, while a number or name becomes a fixed block of 16 bytes. The checks are
 * separate calls that return a text id or 0; building the code does not repeat them, so callers
 * must check first. Two further functions convert between auto-disconnection minutes and list
 * rows. No state is kept between calls.
 */
#include "settings/report/connect_label.h"

#include <algorithm>

#include "settings/report/address_label_code.h"

namespace tarnel {
namespace {

constexpr int kErrorAdapterNumber = 10969;
constexpr int kErrorAddress = 10964;
constexpr int kErrorName = 10965;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsNameCharacter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b <= 0x7F;
}
bool IsAddress(std::string_view text) {
  return text.size() == 12 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

}  // namespace

int ConnectLabelDestinationError(std::string_view destination, int kind) {
  switch (kind) {
    case kLabelAdapterNumber:
      return destination.size() == 16 && std::all_of(destination.begin(), destination.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; })
                 ? 0
                 : kErrorAdapterNumber;
    case kLabelAddress:
      return IsAddress(destination) ? 0 : kErrorAddress;
    case kLabelLocalName:
      return destination.size() <= kLabelNameBytes &&
                     std::all_of(destination.begin(), destination.end(), IsNameCharacter)
                 ? 0
                 : kErrorName;
    default:
      return 0;
  }
}

std::vector<uint8_t> ConnectLabelCode(std::string_view destination, int kind) {
  if (kind == kLabelAddress) return AddressLabelCode(destination).bytes;
  std::vector<uint8_t> code(kLabelNameBytes, kLabelNamePad);
  // A longer destination is cut here without notice, and a shorter one keeps the padding: "ABC"
  // becomes three letters and 13 spaces.
  std::copy_n(destination.begin(), std::min(destination.size(), kLabelNameBytes), code.begin());
  return code;
}

bool PrepareConnectLabelSymbol(CGlyphorPro& control, std::string_view destination, int kind,
                               const ConnectLabelOptions& options) {
  // Each branch sets properties the other leaves alone, and the cell size option counts for
  // addresses only.
  if (kind == kLabelAddress) {
    control.SetCellSize(options.cellSize);
    control.SetProperty26(0);
    control.SetProperty6(CGlyphorPro::kLevelM);
    control.SetProperty17(1);
  } else {
    control.SetProperty26(10);
    control.SetProperty31(2);
  }
  control.SetForeColor(options.whiteOnBlack ? 0xFFFFFF : 0x000000);
  control.SetBackColor(options.whiteOnBlack ? 0x000000 : 0xFFFFFF);
  control.SetReverseCode(options.reverseCode ? 1 : 0);
  control.SetData(ConnectLabelCode(destination, kind));
  return control.Refresh();
}

int BluetoothDestinationError(std::string_view destination, int destinationRow) {
  if (destinationRow == 0) return IsAddress(destination) ? 0 : kErrorAddress;
  if (destinationRow == 1)
    return !destination.empty() && destination.size() <= kLabelNameBytes &&
                   std::all_of(destination.begin(), destination.end(), IsNameCharacter)
               ? 0
               : kErrorName;
  return 0;
}

int AutoDisconnectRow(int32_t minutes) {
  if (minutes == 0) return kAutoDisconnectRows - 1;
  // The division drops the remainder, so 7 minutes select row 0 as 5 do. 1 to 4 minutes, negative
  // values and 645 upwards match no row and give -1.
  const int row = minutes / 5 - 1;
  return row >= 0 && row < kAutoDisconnectRows - 1 ? row : -1;
}

int32_t AutoDisconnectMinutes(int row) {
  return row >= 0 && row < kAutoDisconnectRows - 1 ? (row + 1) * 5 : 0;
}

}  // namespace tarnel
