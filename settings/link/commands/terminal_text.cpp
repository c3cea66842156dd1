/*
 * Turns raw reader bytes into terminal text, one read at a time. The constructor fixes the break
 * rule; Feed then carries a split character and a pending CR from call to call, so one object must
 * see the whole stream in order.
 */
#include "settings/link/commands/terminal_text.h"

#include <cstdio>

#include "platform/text_codec.h"
#include "settings/link/comm_settings.h"

namespace tarnel {

TerminalText::TerminalText(int terminatorMode) {
  // One table for the terminator bytes: the link's own.
  COMM_DATA data;
  data.terminatorMode = terminatorMode;
  PORT_CONFIG cfg;
  cfg.terminator[0] = 0x0D;
  cfg.terminatorLength = 1;
  FillCommParams(&cfg, data, kInterfaceRs232c);
  crlf_ = cfg.terminatorLength == 2;
  lineBreakByte_ = cfg.terminator[0];
}

std::string TerminalText::Feed(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  size_t i = 0;
  // With 82 ending one read and A0 starting the next, both come out here as one character.
  if (held_ >= 0 && !bytes.empty()) {
    text += static_cast<char>(held_);
    text += static_cast<char>(bytes[0]);
    held_ = -1;
    i = 1;
  }
  for (; i < bytes.size(); ++i) {
    const uint8_t b = bytes[i];
    if (plat::IsCp932LeadByte(b)) {
      if (i + 1 == bytes.size()) {
        held_ = b;
        break;
      }
      text += static_cast<char>(b);
      // The trail byte is consumed here, so it never counts as a terminator.
      text += static_cast<char>(bytes[++i]);
      continue;
    }
    if (b < 0x20 || b == 0x7F) {
      char code[5];
      std::snprintf(code, sizeof code, "[%02X]", b);
      text += code;
    } else {
      text += static_cast<char>(b);
    }
    if (crlf_) {
      // The wait for LF outlasts other bytes and the end of a read.
      if (waitingForLf_ && b == 0x0A) {
        text += "\r\n";
        waitingForLf_ = false;
      } else if (b == 0x0D) {
        waitingForLf_ = true;
      }
    } else if (b == lineBreakByte_) {
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace tarnel
