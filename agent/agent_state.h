#pragma once
// The library's state: link choice, line settings, the caller's switches and
// the identification kept between exports, with the exports that only set it.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "agent/reader_info.h"
#include "settings/link/comm_settings.h"

namespace voskel {

using ProgressCallback = void (*)(int done, int total);

enum class LinkMode { Hid, Com };

struct AgentState {
  AgentState();

  LinkMode linkMode = LinkMode::Hid;
  uint8_t wholeWrite = 1;  // 1: session commands in one write, 0: byte by byte
  tarnel::PORT_CONFIG port;
  int32_t interfaceKind = 0;  // 0 USB, 1 RS-232C, 2 Bluetooth: from the last identification
  uint8_t silent = 0;
  uint8_t autoReflect = 0;
  uint8_t lengthPrefix = 0;
  // Set by StopUpdate from any thread; read by the running export.
  std::atomic<uint8_t> abort{0};
  std::atomic<uint8_t> xmodemAbort{0};
  std::atomic<ProgressCallback> progress{nullptr};
  READER_INFO reader{};

  void Progress(int done, int total) const {
    if (ProgressCallback cb = progress.load()) cb(done, total);
  }
};

// The settings exports; each returns 0 or kRefused (a refused call changes
// nothing).
int SetCommIF(AgentState& s, int kind);
int SetPortNumber(AgentState& s, int number);
int SetHeadTerm(AgentState& s, int header, int terminator);
int SetLineConfiguration(AgentState& s, const char* baud, const char* dataBits,
                         const char* stopBits, const char* parity);
int SetSilentMode(AgentState& s, int on);
int SetCradleAutoReflect(AgentState& s, int on);
int SetRewriteName(AgentState& s, const char* name);

// Copies `text` into a fixed field, cut to fit with its NUL.
template <size_t N>
void CopyField(char (&field)[N], std::string_view text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  // An empty view may carry no pointer at all; memcpy must not see it.
  if (n > 0) std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}
template <size_t N>
std::string_view FieldView(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}
// Copies at most `maxChars` characters and a NUL into a caller's buffer;
// nothing when the buffer is absent.
void CopyOut(char* buffer, std::string_view text, size_t maxChars);

}  // namespace voskel
