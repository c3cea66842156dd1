/*
 * Sends data or a whole file by XMODEM over the agent's link. The sender reports through
 * ByteProgress, which turns block counts into byte positions for the caller's callback, while
 * AbortPump passes the state's stop flag to the serial object during waits. Both helpers live on
 * the stack of XmodemSend and must be detached before it returns.
 */
#include "agent/agent_xmodem.h"

#include <algorithm>
#include <fstream>

#include "platform/files.h"
#include "settings/link/xmodem.h"
#include "settings/link/xmodem_progress.h"

namespace voskel {
namespace {

// Positions in bytes of the padded data, as the agent's callers count them.
class ByteProgress : public tarnel::IXmodemProgress {
 public:
  explicit ByteProgress(const AgentState& state) : state_(state) {}
  void Start(bool, const std::string&) override {}
  void SetTotal(int, int bytes) override {
    total_ = bytes;
    state_.Progress(0, total_);
  }
  void SetBlockCount(int done) override {
    // The count is in whole blocks, so the product can pass the total at the end; the smaller
    // value keeps the position within it.
    const long position = static_cast<long>(done) * tarnel::xmodem::kLongData;
    state_.Progress(static_cast<int>(std::min<long>(position, total_)), total_);
  }
  void SetResendCount(int) override {}
  bool IsShown() const override { return true; }
  void ShowWindow(bool) override {}

 private:
  const AgentState& state_;
  int total_ = 0;
};

// Each wait cycle hands a stop request on to the sender.
class AbortPump : public plat::IPump {
 public:
  AbortPump(const AgentState& state, tarnel::CSerialComm& comm) : state_(state), comm_(comm) {}
  void PumpOne() override {
    if (state_.xmodemAbort.load()) comm_.Abort();
  }

 private:
  const AgentState& state_;
  tarnel::CSerialComm& comm_;
};

}  // namespace

bool XmodemSend(AgentLink& link, AgentState& state, const uint8_t* data, unsigned length) {
  try {
    // Clears a stop left over from an earlier transfer, which would otherwise end this one at its
    // first wait.
    state.xmodemAbort = 0;
    tarnel::CSerialComm& comm = link.Comm();
    ByteProgress progress(state);
    AbortPump pump(state, comm);
    comm.SetXmodemProgress(&progress);
    link.SetPump(&pump);
    const bool sent = tarnel::XmodemTransfer(comm, true).Send(data, length);
    link.SetPump(nullptr);
    comm.SetXmodemProgress(nullptr);
    // Without this the abort handed over by the pump could carry over into later use of the same
    // serial object.
    comm.ClearAbort();
    return sent;
  } catch (...) {
    // The pump and the progress object are already destroyed here, so the link must not keep their
    // addresses.
    link.SetPump(nullptr);
    link.Comm().SetXmodemProgress(nullptr);
    return false;
  }
}

int SendXmodemFile(AgentLink& link, AgentState& state, const std::string& path) {
  std::string bytes;
  try {
    if (!plat::IsRegularFile(path) || !std::ifstream(path, std::ios::binary))
      return kXmodemFileNotOpened;
    if (!plat::ReadWholeFile(path, bytes)) return kXmodemFileUnread;
  } catch (...) {
    return kXmodemFileUnread;
  }
  return XmodemSend(link, state, reinterpret_cast<const uint8_t*>(bytes.data()),
                    static_cast<unsigned>(bytes.size()))
             ? kXmodemSent
             : kXmodemFailed;
}

}  // namespace voskel
