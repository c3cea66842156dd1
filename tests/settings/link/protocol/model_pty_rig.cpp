#include "tests/settings/link/protocol/model_pty_rig.h"

#include <algorithm>

#include "platform/files.h"
#include "settings/core/family_profile.h"
#include "settings/core/image/image_family.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/session_rules_of.h"
#include "settings/link/commands/launch_port.h"
#include "settings/link/protocol/line_settings.h"

namespace sim {

namespace {

const tarnel::FamilyKit& KitOf(char family) {
  return family == 'A'   ? tarnel::FamilyAKit()
         : family == 'B' ? tarnel::FamilyBKit()
                         : tarnel::FamilyDKit();
}

}  // namespace

bool CountingLink::Receive(uint8_t* buffer, unsigned capacity, int* received) {
  const bool ok = SerialCommLink::Receive(buffer, capacity, received);
  if (*received > 0) took_ += static_cast<uint64_t>(*received);
  return ok;
}

bool CountingLink::Send(const uint8_t* data, int length, unsigned* written) {
  unsigned count = 0;
  const bool ok = SerialCommLink::Send(data, length, &count);
  sent_ += count;
  if (written) *written = count;
  return ok;
}

bool CountingLink::SendByte(int value) {
  const bool ok = SerialCommLink::SendByte(value);
  if (ok) ++sent_;
  return ok;
}

bool CountingLink::SendMasked(const uint8_t* data, int length, unsigned* written,
                              std::span<const tarnel::ByteRange> logMask) {
  unsigned count = 0;
  const bool ok = SerialCommLink::SendMasked(data, length, &count, logMask);
  sent_ += count;
  if (written) *written = count;
  return ok;
}

void CountingLink::Flush(const std::function<bool()>& flush) {
  if (aroundFlush_)
    aroundFlush_(flush);
  else
    flush();
}

bool CountingLink::Purge() {
  bool ok = false;
  Flush([&] {
    // The carry-over it drops was read: counted as such.
    const unsigned carried = comm_.CarryCount();
    ok = SerialCommLink::Purge();
    took_ += carried - comm_.CarryCount();
    return comm_.IsPortOpen();
  });
  return ok;
}

// A kept port stays open on close, its input dropped.
bool CountingLink::Close() {
  bool ok = false;
  Flush([&] {
    ok = SerialCommLink::Close();
    return comm_.IsPortOpen();
  });
  return ok;
}

void ModelPtyRig::Follow(PtyReader& device) {
  sentBefore_ = link.Sent();
  writtenBefore_ = 0;
  tookBefore_ = link.Took();
  onLine_ = &device;
  if (paced_) paced_->Follow(device);
}

// Lost bytes are never in flight: with the line of a reader that hung up or
// stopped, both ways; with a flush of the tool's input, every byte the
// reader wrote before it. Bytes toward a tool that does not hold its port,
// or that has bytes to read, wait for the tool, not for the line.
bool ModelPtyRig::InFlight() {
  PtyReader& device = *onLine_;
  if (device.LineGone()) return false;
  if (link.Sent() - sentBefore_ > device.BytesTaken()) return true;
  if (!device.ToolHoldsPort() || device.QueuedForTool() > 0) return false;
  return device.BytesWritten() - writtenBefore_ > link.Took() - tookBefore_;
}

ModelPtyRig::ModelPtyRig(const std::string& model, uint32_t clockStepMs,
                         std::chrono::milliseconds holdLimit) {
  if (!LoadModelReader(plat::ProgramFolder(), model, record, error_)) return;
  kit = &KitOf(record.row.family[0]);
  reader.WithDevice([&](ReaderDevice& d) { return BecomeModel(record, d), 0; });
  if (!reader.StartDevice() || !reader.OwnPortName()) {
    error_ = "the simulated reader did not start";
    return;
  }
  // A flush drops every byte the reader wrote so far that the tool did not
  // read: counted with the reader's writes held still.
  link.SetAroundFlush([this](const std::function<bool()>& flush) {
    onLine_->WithWritesStill([&] {
      if (!flush()) return;
      writtenBefore_ = onLine_->BytesWritten();
      tookBefore_ = link.Took();
    });
  });
  if (clockStepMs > 0) {
    auto paced =
        std::make_unique<PacedStepClock>(reader, clockStepMs, [this] { return InFlight(); });
    paced->SetHoldLimit(holdLimit);
    paced_ = paced.get();
    clock = std::move(paced);
  } else
    clock = std::make_unique<plat::SteadyClock>();
  services = plat::UiServices{&messages, nullptr, &pump, clock.get(), nullptr};
  host = std::make_unique<TestUi>(services);
  comm.SetFamilyRules(kit->link);
  comm.BindInterfaceType(&settings.Head.interfaceType);
  comm.SetServices(&pump, clock.get());
  launch::SetText(launch.port, reader.PortPath());
  launch::SetText(launch.modelName, model);
  launch::SetText(launch.baud, "38400");
  launch::SetText(launch.configInterface, "C");
  launch.model = record.row;
  // The Bluetooth adapter's line as the model selection keeps it: 38400 8N1.
  launch.btBaudIndex = tarnel::IndexOfText(tarnel::kBaudRates9, "38400");
  launch.btDataBitsIndex = 1;
  session = std::make_unique<tarnel::ReaderSession>(link, settings, tarnel::PortSourceOf(launch),
                                                    services, tarnel::SessionRulesOf(*kit, launch));
  transfer = std::make_unique<tarnel::SettingsTransfer>(
      *session, settings, launch, state, *host,
      tarnel::ModelSource::FromFolder(plat::ProgramFolder(), tarnel::ProfileOfLetter));
}

ModelPtyRig::~ModelPtyRig() {
  transfer.reset();
  session.reset();
  if (comm.IsPortOpen()) comm.Close();
  comm.Disconnect();
  reader.StopDevice();
}

tarnel::Status ModelPtyRig::Send() {
  tarnel::SendRequest request;
  request.paramImage = record.image;
  request.paramLength = record.lineCount * 16;
  return transfer->UpdateSetData(request);
}

tarnel::Status ModelPtyRig::Read(std::vector<uint8_t>& image) {
  image.assign(kit->ParamImageSize(), 0);
  auto loaded = std::make_unique<tarnel::SETTINGS>(settings);
  const tarnel::ParamImageEnv env = tarnel::ParamImageEnv(kit->image, record.lineCount);
  return transfer->LoadSetData(image, *loaded, env, kit->profile);
}

std::vector<int> ModelPtyRig::MessageIds() const {
  std::vector<int> ids;
  for (const auto& m : messages.shown) ids.push_back(m.textId);
  return ids;
}

std::string ModelPtyRig::Texts() const {
  std::string texts;
  for (const auto& m : messages.shown) texts += " \"" + m.text + "\"";
  return texts;
}

}  // namespace sim
