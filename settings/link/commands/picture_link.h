#pragma once
// The steps the image capture and the scan test share on the link: the line
// from the tool's COMM_DATA, the "VER" handshake, a framed command and the
// picture files written whole.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/link/comm_settings.h"
#include "settings/link/serial_comm.h"

namespace tarnel {

class ICommandUi;

namespace picture_link {
inline constexpr unsigned kReplyBytes = 8000;
inline constexpr uint32_t kVerWaitMs = 2000;
inline constexpr uint32_t kSettleMs = 100;

// Closes the link when open, opens `cfg.port` and sets its line; false (the
// link closed) when either fails. Shows no message.
bool OpenLine(CSerialComm& link, const PORT_CONFIG& cfg);
// Header byte (when set), `text`, the terminator bytes; `separate` writes
// each piece on its own as the scan test does.
bool SendFramed(CSerialComm& link, const PORT_CONFIG& cfg, std::string_view text, bool separate);
// "VER" out, then "Ver" anywhere in the first bytes the family's tools
// collect (8,000 or fewer) within 2,000 ms.
bool Handshake(CSerialComm& link, const PORT_CONFIG& cfg, bool separate,
               std::string_view reply = "Ver");
// ERROR 11033 on the Bluetooth link, else 10679.
int HandshakeFailureText(int interfaceType);
// Every byte to `path`, replacing it as a whole (through a symbolic link, too);
// false, with the old file kept, when it cannot be written whole.
bool WriteWholeFile(const std::string& path, const uint8_t* data, unsigned length);
// After a failed transfer: the port opened and purged once more, then closed,
// so that what the reader still sends is dropped.
void DrainAfterFailure(CSerialComm& link, const std::string& port);
}  // namespace picture_link

}  // namespace tarnel
