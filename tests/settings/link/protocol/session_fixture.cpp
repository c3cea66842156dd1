/*
 * Wires a simulated reader, its link, the fake user interface and the session commands into one
 * rig whose reader matches the launched model. The session is built first, because every command
 * takes it and the output image gets its size from its timings. The commands share the launch
 * data, reader state and host, so tests change the rig's fields after construction and before
 * running a command.
 */
#include "tests/settings/link/protocol/session_fixture.h"

#include <cstring>

#include "settings/kit/launch_rows.h"

namespace sim {

// The identity's fourth text, "SN" in the transfer tests, is not copied; fields not set here stay
// zero.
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

SessionRig::SessionRig(ReaderDevice::Kind kind, int linkKind, tarnel::SessionRules rules,
                       char ownFamily)
    : device(kind), services{&messages, &wait, &pump, &clock, nullptr}, host(services) {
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
  // Tests swap row 0 to try another model or family; row 1 matches the default reader.
  host.modelList = {
      RowFor(ReaderIdentity{"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", ""}, "QX70"),
      launch.model};
  tarnel::ModelSource models;
  // Reads the host at each call, so later changes to the list count; the captured pointer ties it
  // to this rig's address.
  models.readList = [this](std::vector<MTYPE_DATA>& rows) {
    rows = host.modelList;
    return host.listReadable ? launch::ModelListRead::Read : launch::ModelListRead::Missing;
  };
  models.commMode = [](const MTYPE_DATA&) { return 1; };
  session = std::make_unique<tarnel::ReaderSession>(link, *settings, tarnel::PortSourceOf(launch),
                                                    services, rules);
  transfer =
      std::make_unique<tarnel::SettingsTransfer>(*session, *settings, launch, state, host, models);
  identification = std::make_unique<tarnel::ReaderIdentification>(*session, launch, state, host,
                                                                  models, ownFamily);
  firmware = std::make_unique<tarnel::FirmwareRewrite>(*session, *settings, launch, state, host);
  charger = std::make_unique<tarnel::ChargerCommands>(*session, *settings, launch, state, host);
  paramImage.resize(session->Timings().imageBytes);
  // The cast keeps the low byte, so the pattern repeats every 256 bytes: index 0 gives 0xA0, 1
  // gives 0xA1, 16 gives 0xB0.
  for (size_t i = 0; i < paramImage.size(); ++i) paramImage[i] = static_cast<uint8_t>(0xA0 ^ i);
}

tarnel::SendRequest SessionRig::Request() const {
  tarnel::SendRequest request;
  request.paramImage = paramImage;
  request.paramLength = paramLength;
  return request;
}

std::vector<int> SessionRig::MessageIds() const {
  std::vector<int> ids;
  for (const auto& m : messages.shown) ids.push_back(m.textId);
  return ids;
}

}  // namespace sim
