#pragma once
// One sample model against the simulated reader program: the model's record
// as the settings library opens it, the launch record the model selection
// hands over, and a reader session on a serial link to the program's port. Real time,
// standing still while the program has not yet read or answered what the tool sent, so no
// wait runs out while a road goes right.
#include <memory>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/reader_state.h"
#include "tests/reader_sim/sim_program.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/serial_session_rig.h"

namespace sim {

// The sample models in use, as the model list beside the program names them.
std::vector<std::string> SampleModels();

// The record of `model` from the data beside the test program.
bool LoadModelRecord(const std::string& model, ModelReader& record);

struct RoadRig : SerialSessionRig {
  // Starts reader_sim_full --model `model` with `extraArgs`; Ready() tells
  // whether the program runs and the record loaded.
  RoadRig(const std::string& model, const std::vector<std::string>& extraArgs);
  ~RoadRig();
  bool Ready() const { return ready_; }
  // The last box's text, for a failure's report.
  std::string LastText() const;
  std::vector<int> MessageIds() const;
  int LinkType() const { return record.settings->Head.interfaceType; }

  ModelReader record;
  tarnel::SETTINGS& settings = *record.settings;
  SimProgram program;
  START_DATA launch{};
  tarnel::ReaderState state;

 private:
  bool ready_ = false;
};

}  // namespace sim
