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

// What is left of `raw` once the part known lost is taken off; the lost
// part shrinks when the count catches up.
int64_t Flying(int64_t raw, int64_t& lost) {
  if (raw < lost) lost = std::max<int64_t>(0, raw);
  return raw - lost;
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

bool CountingLink::Purge() {
  took_ += static_cast<uint64_t>(std::max(0, comm_.QueuedInput()));
  took_ += comm_.CarryCount();
  return SerialCommLink::Purge();
}

void ModelPtyRig::Follow(PtyReader& device) {
  sentBefore_ = link.Sent();
  tookBefore_ = link.Took();
  lostToDevice_ = lostToTool_ = 0;
  flyingSince_.reset();
  onLine_ = &device;
  if (paced_) paced_->Follow(device);
}

bool ModelPtyRig::InFlight() {
  PtyReader& device = *onLine_;
  const int64_t toDevice = Flying(
      static_cast<int64_t>(link.Sent() - sentBefore_) - static_cast<int64_t>(device.BytesTaken()),
      lostToDevice_);
  const int64_t toTool =
      Flying(static_cast<int64_t>(device.BytesWritten()) -
                 static_cast<int64_t>(link.Took() - tookBefore_ +
                                      static_cast<uint64_t>(std::max(0, device.QueuedForTool()))),
             lostToTool_);
  if (toDevice <= 0 && toTool <= 0) {
    flyingSince_.reset();
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!flyingSince_) flyingSince_ = now;
  if (now - *flyingSince_ < flightLimit_) return true;
  lostToDevice_ += std::max<int64_t>(0, toDevice);
  lostToTool_ += std::max<int64_t>(0, toTool);
  flyingSince_.reset();
  return false;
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
