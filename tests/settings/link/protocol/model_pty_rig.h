#pragma once
// The simulated reader of a model-list row on a pseudo-terminal, and over it
// the reader session and the settings transfer as that model's family
// library runs them (the family's kit, link rules and default image).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "settings/kit/family_kit.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {

// The link counting what the tool wrote and what it read off the line, so
// that a clock can wait for bytes on their way; a flush of the tool's input
// (a purge, or the close of a kept port) runs inside `aroundFlush`, which
// counts what it drops.
class CountingLink : public tarnel::SerialCommLink {
 public:
  // Runs the flush it is given, which tells whether input was dropped.
  using AroundFlush = std::function<void(const std::function<bool()>& flush)>;
  explicit CountingLink(tarnel::CSerialComm& comm) : SerialCommLink(comm), comm_(comm) {}
  void SetAroundFlush(AroundFlush around) { aroundFlush_ = std::move(around); }
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override;
  bool Send(const uint8_t* data, int length, unsigned* written) override;
  bool SendByte(int value) override;
  bool SendMasked(const uint8_t* data, int length, unsigned* written,
                  std::span<const tarnel::ByteRange> logMask) override;
  bool Purge() override;
  bool Close() override;
  // Read, or held in the link's carry-over.
  uint64_t Took() const { return took_ + comm_.CarryCount(); }
  uint64_t Sent() const { return sent_; }

 private:
  void Flush(const std::function<bool()>& flush);
  tarnel::CSerialComm& comm_;
  AroundFlush aroundFlush_;
  uint64_t took_ = 0;
  uint64_t sent_ = 0;
};

struct ModelPtyRig {
  // `clockStepMs` 0: the tool runs in real time; else on a paced step clock
  // that moves that far at each reading and waits up to `holdLimit` for a
  // reader the machine keeps off the processor.
  ModelPtyRig(const std::string& model, uint32_t clockStepMs,
              std::chrono::milliseconds holdLimit = std::chrono::seconds(2));
  ~ModelPtyRig();
  // Empty when the model loaded and its reader runs, else what went wrong.
  const std::string& Error() const { return error_; }

  // "Update set data" of the model's default image, its lines only.
  tarnel::Status Send();
  // "Load set data" into `image` and a scratch record.
  tarnel::Status Read(std::vector<uint8_t>& image);
  std::vector<int> MessageIds() const;
  std::string Texts() const;
  // Nothing is on its way between the two sides and the reader is idle.
  bool LineQuiet() { return !onLine_->Behind() && !InFlight(); }
  // From now on the tool talks to `device` (a reader that came back on a
  // new connection): the paced clock waits for it instead.
  void Follow(PtyReader& device);
  // The time the tool has seen pass on the paced clock (0 in real time).
  uint32_t ToolMs() const { return paced_ ? paced_->LastMs() : 0; }

  ModelReader record;
  tarnel::SETTINGS& settings = *record.settings;
  const tarnel::FamilyKit* kit = nullptr;
  PtyReader reader;
  std::unique_ptr<plat::IClock> clock;
  plat::RecordingMessageBox messages;
  HookPump pump;
  plat::UiServices services;
  std::unique_ptr<TestUi> host;
  tarnel::CSerialComm comm;
  CountingLink link{comm};
  START_DATA launch{};
  tarnel::ReaderState state;
  std::unique_ptr<tarnel::ReaderSession> session;
  std::unique_ptr<tarnel::SettingsTransfer> transfer;

 private:
  // Bytes written to one side that the other side cannot read yet and
  // that are not lost: every loss (a hang-up, a flush of the tool's input)
  // is counted, so the answer is a state, never a guess after a while.
  bool InFlight();
  std::string error_;
  PacedStepClock* paced_ = nullptr;
  // The reader on the line; the link's counts when it came on, and the
  // reader's and the link's counts at the last flush of the tool's input.
  PtyReader* onLine_ = &reader;
  uint64_t sentBefore_ = 0;
  uint64_t writtenBefore_ = 0, tookBefore_ = 0;
};

}  // namespace sim
