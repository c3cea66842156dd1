#include "tests/settings/link/protocol/session_fixture.h"

#include <cstring>

namespace sim {

MTYPE_DATA RowFor(const ReaderIdentity& id, const char* modelName, const char* family) {
  MTYPE_DATA row{};
  launch::SetText(row.identCode1, id.model);
  launch::SetText(row.identCode2, id.code);
  launch::SetText(row.paramVersion, id.version);
  launch::SetText(row.modelName, modelName);
  launch::SetText(row.productName, modelName);
  launch::SetText(row.family, family);
  return row;
}

SessionRig::SessionRig(ReaderDevice::Kind kind, int linkKind, tarnel::Family library)
    : device(kind) {
  std::memset(settings.get(), 0, sizeof(tarnel::SETTINGS));
  settings->Head.interfaceType = linkKind;
  if (linkKind == 2) {
    device.SetOwnLine({"115200", "8", "1", "NONE"});
    device.takesWorkingLine = false;
  }
  settings->Head.scannerCommMode = 1;
  settings->Serial.baudIndex = 5;  // 38400
  launch::SetText(launch.port, link.port);
  launch::SetText(launch.baud, "38400");
  launch.model = RowFor(device.identity, "QX50");
  launch::SetText(launch.modelName, "QX50");
  launch.btBaudIndex = 8;
  launch.btDataBitsIndex = 1;
  launch::SetText(launch.configInterface, "C");
  host.modelList = {
      RowFor(ReaderIdentity{"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", ""}, "QX70"),
      launch.model};
  plat::UiServices ui;
  ui.messages = &messages;
  ui.wait = &wait;
  ui.pump = &pump;
  ui.clock = &clock;
  const tarnel::ProtocolTimings timings = library == tarnel::Family::D
                                              ? tarnel::ProtocolTimings::FamilyD()
                                              : tarnel::ProtocolTimings::FamilyAB();
  session = std::make_unique<tarnel::ReaderSession>(link, *settings, launch, ui,
                                                    tarnel::ProfileOf(library), timings, &host);
  session->paramTransferLength = 16 * 150;
  for (size_t i = 0; i < session->paramImage.size(); ++i)
    session->paramImage[i] = static_cast<uint8_t>(0xA0 ^ i);
}

std::vector<int> SessionRig::MessageIds() const {
  std::vector<int> ids;
  for (const auto& m : messages.shown) ids.push_back(m.textId);
  return ids;
}

}  // namespace sim
