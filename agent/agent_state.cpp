/*
 * Sets the agent's state to its starting values and applies the caller's settings to it. The
 * setters that take a number or line text check it first and answer kRefused without storing
 * anything, while the rewrite name is cut to fit instead. The values stay in the AgentState passed
 * in; no link is opened or reconfigured here.
 */
#include "agent/agent_state.h"

#include <array>

#include "agent/agent_codes.h"

namespace voskel {
namespace {

constexpr uint8_t kSTX = 0x02, kETX = 0x03, kCR = 0x0D, kLF = 0x0A;

constexpr std::array<const char*, 6> kBauds = {"4800", "9600", "19200", "38400", "57600", "115200"};
constexpr std::array<const char*, 2> kDataBits = {"8", "7"};
constexpr std::array<const char*, 2> kStopBits = {"1", "2"};
constexpr std::array<const char*, 3> kParities = {"NONE", "EVEN", "ODD"};

template <size_t N>
bool OneOf(const std::array<const char*, N>& list, const char* text) {
  // A null text matches no entry, so SetLineConfiguration refuses it instead of handing it to
  // strcmp.
  if (!text) return false;
  for (const char* entry : list)
    if (std::strcmp(entry, text) == 0) return true;
  return false;
}

// count says how many of the two bytes belong to the terminator; with a count of 1 the second byte
// is only filler.
struct TerminatorRow {
  int count;
  uint8_t bytes[2];
};
// ETX, CR, LF, CR LF.
constexpr TerminatorRow kTerminators[] = {
    {1, {kETX, 0}}, {1, {kCR, 0}}, {1, {kLF, 0}}, {2, {kCR, kLF}}};

}  // namespace

AgentState::AgentState() {
  port.port = "COM3";
  port.baud = "115200";
  port.dataBits = "8";
  port.stopBits = "1";
  port.parity = "NONE";
  port.headerEnabled = 0;
  port.headerByte = 0;
  port.terminatorLength = 1;
  port.terminator[0] = kCR;
}

int SetCommIF(AgentState& s, int kind) {
  if (kind != 0 && kind != 1) return kRefused;
  s.linkMode = kind == 0 ? LinkMode::Hid : LinkMode::Com;
  s.wholeWrite = kind == 0 ? 1 : 0;
  return kOk;
}

int SetPortNumber(AgentState& s, int number) {
  if (number < 1 || number > 256) return kRefused;
  s.port.port = "COM" + std::to_string(number);
  return kOk;
}

// The terminator is an index into kTerminators: 3 stores CR LF with length 2, 1 stores CR alone
// with length 1. Both numbers are checked before the table is indexed.
int SetHeadTerm(AgentState& s, int header, int terminator) {
  if (header < 0 || header > 1 || terminator < 0 || terminator > 3) return kRefused;
  s.port.headerEnabled = header;
  s.port.headerByte = header ? kSTX : 0;
  const TerminatorRow& row = kTerminators[terminator];
  s.port.terminatorLength = row.count;
  s.port.terminator[0] = row.bytes[0];
  s.port.terminator[1] = row.bytes[1];
  return kOk;
}

// All four texts are checked before any is stored, so a refused call leaves
// the line as it was.
int SetLineConfiguration(AgentState& s, const char* baud, const char* dataBits,
                         const char* stopBits, const char* parity) {
  if (!OneOf(kBauds, baud) || !OneOf(kDataBits, dataBits) || !OneOf(kStopBits, stopBits) ||
      !OneOf(kParities, parity))
    return kRefused;
  s.port.baud = baud;
  s.port.dataBits = dataBits;
  s.port.stopBits = stopBits;
  s.port.parity = parity;
  return kOk;
}

int SetSilentMode(AgentState& s, int on) {
  if (on != 0 && on != 1) return kRefused;
  s.silent = static_cast<uint8_t>(on);
  return kOk;
}

int SetCradleAutoReflect(AgentState& s, int on) {
  if (on != 0 && on != 1) return kRefused;
  s.autoReflect = static_cast<uint8_t>(on);
  return kOk;
}

// A null name clears the field. At most 63 characters are looked at, so a longer text is cut
// rather than refused.
int SetRewriteName(AgentState& s, const char* name) {
  CopyField(s.reader.rewriteName, name ? std::string_view(name, strnlen(name, 63)) : "");
  return kOk;
}

// The buffer must have room for maxChars + 1 bytes: with maxChars 4, "ABCDEF" is stored as "ABCD"
// and a NUL, five bytes in all.
void CopyOut(char* buffer, std::string_view text, size_t maxChars) {
  if (!buffer) return;
  const size_t n = text.size() < maxChars ? text.size() : maxChars;
  if (n > 0) std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace voskel
