#include "tests/reader_sim/road_rig.h"

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/launch_port.h"
#include "settings/link/protocol/protocol_timings.h"

namespace sim {

namespace {

std::vector<MTYPE_DATA> ModelRows() {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows);
  return rows;
}

}  // namespace

std::vector<std::string> SampleModels() {
  std::vector<std::string> names;
  for (const MTYPE_DATA& row : ModelRows())
    if (row.inUse) names.push_back(launch::Str(row.modelName));
  return names;
}

bool LoadModelRecord(const std::string& model, ModelReader& record) {
  std::string error;
  return LoadModelReader(plat::ProgramFolder(), model, record, error);
}

RoadRig::RoadRig(const std::string& model, const std::vector<std::string>& extraArgs) {
  if (!LoadModelRecord(model, record)) return;
  std::vector<std::string> args{"--model", model};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  if (!program.Start(ReaderSimFullPath(), args)) return;
  launch::SetText(launch.port, program.PortPath());
  launch::SetText(launch.modelName, model);
  launch::SetText(launch.baud, "38400");
  launch::SetText(launch.configInterface, "C");
  launch.model = record.row;
  // Once connected, the window's serial page shows the line the reader was
  // found at; the commands take it from there.
  if (LinkType() == tarnel::kInterfaceRs232c) {
    settings.Serial.baudIndex =
        static_cast<uint8_t>(tarnel::IndexOfText(tarnel::kLineBauds8, "38400"));
    settings.Serial.dataBitsIndex = 1;
    settings.Serial.stopBitsIndex = 0;
    settings.Serial.parityIndex = 0;
  }
  // The Bluetooth adapter's line as the model selection keeps it: 38400 8N1.
  launch.btBaudIndex = tarnel::IndexOfText(tarnel::kLineBauds9, "38400");
  launch.btDataBitsIndex = 1;
  comm.BindInterfaceType(&settings.Head.interfaceType);
  comm.SetServices(&pump, &clock);
  tarnel::ProtocolTimings timings = record.row.family[0] == 'A' || record.row.family[0] == 'B'
                                        ? tarnel::ProtocolTimings::FamilyAB()
                                        : tarnel::ProtocolTimings::FamilyD();
  // The simulated reader restarts at once after a rewrite.
  timings.reconnectWaitMs = 300;
  session = std::make_unique<tarnel::ReaderSession>(link, settings, tarnel::PortSourceOf(launch),
                                                    services, timings);
  ready_ = true;
}

RoadRig::~RoadRig() {
  session.reset();
  if (comm.IsPortOpen()) comm.Close();
  comm.Disconnect();
  program.Stop();
}

std::string RoadRig::LastText() const {
  return messages.shown.empty() ? std::string("(no message)") : messages.shown.back().text;
}

std::vector<int> RoadRig::MessageIds() const {
  std::vector<int> ids;
  for (const auto& m : messages.shown) ids.push_back(m.textId);
  return ids;
}

}  // namespace sim
