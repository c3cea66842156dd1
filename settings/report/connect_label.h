#pragma once
// A Bluetooth connection label: which destinations it takes, the bytes its
// QR code carries and how the QR code control is set for it. Shared by the
// label dialog (copy) and the label print and preview.
#include <cstdint>
#include <string_view>
#include <vector>

#include "settings/report/glyphor_pro.h"

namespace tarnel {

// What the destination is: the 16-digit number of an adapter, a Bluetooth
// address (12 hexadecimal digits) or a local name (up to 16 characters).
enum ConnectLabelKind { kLabelAdapterNumber = 0, kLabelAddress = 1, kLabelLocalName = 2 };

inline constexpr size_t kLabelNameBytes = 16;
// A shorter name or number is padded with spaces to 16 bytes: a NUL would
// end the name early on a reader that takes it as text.
inline constexpr uint8_t kLabelNamePad = ' ';

// 0 when the destination suits the kind, else the text id of the refusal
// (10969 adapter number, 10964 address, 10965 local name). An empty local
// name passes.
int ConnectLabelDestinationError(std::string_view destination, int kind);

// "%% ADDR" + the address in capitals + " %%" for an address; the first 16
// bytes of the destination, padded, otherwise.
std::vector<uint8_t> ConnectLabelCode(std::string_view destination, int kind);

struct ConnectLabelOptions {
  int16_t cellSize = 10;  // 8, 10 or 12
  bool whiteOnBlack = false;
  bool reverseCode = false;
};

// Sets the control for the label's code (properties, colours, mirror, data)
// and builds the symbol; false when no symbol could be made.
bool PrepareConnectLabelSymbol(CGlyphorPro& control, std::string_view destination, int kind,
                               const ConnectLabelOptions& options);

// The Bluetooth specific settings' destination: address (row 0) exactly 12
// hexadecimal digits, local name (row 1) 1 to 16 characters from 0x20 to
// 0x7F; 0 when valid, else 10964 or 10965. Other rows are valid.
int BluetoothDestinationError(std::string_view destination, int destinationRow);

// The auto-disconnection list: rows 0 to 127 are 5 to 640 minutes, row 128
// "Disabled" (0). A stored value selects row value / 5 - 1.
inline constexpr int kAutoDisconnectRows = 129;
int AutoDisconnectRow(int32_t minutes);
int32_t AutoDisconnectMinutes(int row);

}  // namespace tarnel
