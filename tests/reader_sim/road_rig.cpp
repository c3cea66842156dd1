#include "tests/reader_sim/road_rig.h"

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/launch_port.h"
#include "settings/link/family_a/link_rules_a.h"
#include "settings/link/family_b/link_rules_b.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"

namespace sim {

namespace {

std::vector<MTYPE_DATA> ModelRows() {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows);
  return rows;
}

// The session as the library of the row's family runs it.
tarnel::SessionRules FamilyRules(char family) {
  switch (family) {
    case 'A':
      return {.timings = tarnel::ProtocolTimingsA(),
              .protocol = tarnel::ProtocolRulesA(),
              .models = &tarnel::FamilyAModelRules()};
    case 'B':
      return {.timings = tarnel::ProtocolTimingsB(),
              .protocol = tarnel::ProtocolRulesB(),
              .models = &tarnel::FamilyBModelRules()};
    default:
      return {.timings = tarnel::ProtocolTimings{},
              .protocol = tarnel::ProtocolRules{},
              .models = &tarnel::FamilyDModelRules()};
  }
}

// The link as the library of the row's family runs it.
tarnel::LinkFamilyRules LinkRules(char family) {
  switch (family) {
    case 'A':
      return tarnel::LinkRulesA();
    case 'B':
      return tarnel::LinkRulesB();
    default:
      return tarnel::LinkFamilyRules{};
  }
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
  if (!program.Start(ReaderSimFullPath(), args, true)) return;
  // The tool's waits measure the reader, not a machine that keeps the
  // program off the processor.
  clock.Follow(BehindOf(program));
  launch::SetText(launch.port, program.PortPath());
  launch::SetText(launch.modelName, model);
  launch::SetText(launch.baud, "38400");
  launch::SetText(launch.configInterface, "C");
  launch.model = record.row;
  // Once connected, the window's serial page shows the line the reader was
  // found at; the commands take it from there.
  if (LinkType() == tarnel::kInterfaceRs232c) {
    settings.Serial.baudIndex =
        static_cast<uint8_t>(tarnel::IndexOfText(tarnel::kBaudRates8, "38400"));
    settings.Serial.dataBitsIndex = 1;
    settings.Serial.stopBitsIndex = 0;
    settings.Serial.parityIndex = 0;
  }
  // The Bluetooth adapter's line as the model selection keeps it: 38400 8N1.
  launch.btBaudIndex = tarnel::IndexOfText(tarnel::kBaudRates9, "38400");
  launch.btDataBitsIndex = 1;
  comm.SetFamilyRules(LinkRules(record.row.family[0]));
  comm.BindInterfaceType(&settings.Head.interfaceType);
  comm.SetServices(&pump, &clock);
  tarnel::SessionRules rules = FamilyRules(record.row.family[0]);
  rules.series = [this] { return launch::Str(launch.model.productName); };
  // The simulated reader restarts at once after a rewrite.
  rules.timings.reconnectWaitMs = 300;
  session = std::make_unique<tarnel::ReaderSession>(link, settings, tarnel::PortSourceOf(launch),
                                                    services, std::move(rules));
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
