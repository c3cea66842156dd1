#pragma once
// What the communication check terminal shows of the reader's bytes: control
// bytes as "[0D]", a line break after the terminator, double-byte characters
// kept whole across reads. The text stays CP932 bytes; the window decodes it.
#include <cstdint>
#include <span>
#include <string>

namespace tarnel {

class TerminalText {
 public:
  // `terminatorMode` as the settings hold it (0 ETX, 1 CR, 2 LF, 3 CR+LF,
  // 4 to 7 as the link maps them); the break follows its last byte, for
  // CR+LF after an LF that follows a CR.
  explicit TerminalText(int terminatorMode);

  // The text of one read; a lead byte at the end is held for the next read.
  std::string Feed(std::span<const uint8_t> bytes);
  bool HoldsLeadByte() const { return held_ >= 0; }

  uint8_t LineBreakByte() const { return lineBreakByte_; }
  bool BreaksAfterCrLf() const { return crlf_; }

 private:
  uint8_t lineBreakByte_ = 0x0D;
  bool crlf_ = false;
  bool waitingForLf_ = false;
  int held_ = -1;
};

}  // namespace tarnel
