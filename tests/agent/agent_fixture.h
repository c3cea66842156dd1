#pragma once
// An agent over the simulated reader on a pseudo-terminal: the reader's port
// is COM3, the line 38400 8N1, a model list with the simulated reader's row
// in a folder of the test's own, and a clock that runs a few times faster than
// real time so that pauses and time-outs cost little, and stands still while
// the reader has not yet answered, so that a loaded machine cannot run a
// wait out and make the agent send a record again.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/pty_reader.h"

namespace voskel::testing {

// Each reading of the test clock moves it on by this much: waits and pauses
// cost a quarter of their real time, and a reply delayed by a busy machine
// still has most of its wait.
inline constexpr uint32_t kClockStepMs = 4;

// Version replies of the simulated reader: the model part, ':', the rest;
// its eighth character tells the link (U USB, B Bluetooth, else RS-232C).
inline constexpr const char* kReaderVersion = "QX50R  :QX50RV1.20.07";
// Model list row: a withdrawn model (column 6 "N") is found too.
inline constexpr const char* kModelList =
    "# test list\n"
    "1\tD\tQX40-R\tQX40-R\tQX40R07\tY\tQX40CODE\tQX40C8\tQX40R  :QX40R07\tR\tN\tN\n"
    "\n"
    "7\tD\tQX50-R\tQX50-R2\tQX50R07\tN\tQX50CODE\tQX50C8\tQX50R  :QX50R07\tR\n"
    "8\tD\tQX50-X\tQX50-X\tQX50X07\tY\tOTHERCODE\tX\tQX50R  :QX50X07\tR\tN\tN\n"
    "9\tD\tQX50-S\tQX50-S\tQX50S07\tY\tQX50SCODE\tS8\tQX50R:QX50S07\tR\n";

// The names in a folder, sorted: a file a call left behind shows.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline void WriteModelData(const std::string& folder) {
  plat::MakeFolders(plat::JoinPath(folder, "ini"));
  plat::WriteFileAtomically(plat::JoinPath(folder, "ini/model.dat"), kModelList);
}

class AgentOnPty {
 public:
  explicit AgentOnPty(sim::ReaderDevice::Kind kind = sim::ReaderDevice::Kind::Reader)
      : reader(kind), clock(reader, kClockStepMs) {
    WriteModelData(folder.Path());
    reader.WithDevice([](sim::ReaderDevice& d) {
      d.identity.version = kReaderVersion;
      return 0;
    });
    started = reader.StartDevice();
    AgentConfig config;
    config.ports[3] = reader.PortPath();
    config.logEnabled = true;
    config.logPath = plat::JoinPath(folder.Path(), "Voskel.log");
    agent = std::make_unique<Agent>(
        config, Agent::Places{folder.Path(), plat::JoinPath(folder.Path(), "usb")}, &clock);
    SetCommIF(agent->State(), 1);
    SetLineConfiguration(agent->State(), "38400", "8", "1", "NONE");
  }
  ~AgentOnPty() { reader.StopDevice(); }

  template <class F>
  auto Device(F f) {
    return reader.WithDevice(f);
  }
  std::string Log() const {
    return tarnel::testing::ReadFile(plat::JoinPath(folder.Path(), "Voskel.log"));
  }

  tarnel::testing::TempFolder folder;
  sim::PtyReader reader;
  sim::PacedStepClock clock;
  bool started = false;
  std::unique_ptr<Agent> agent;
};

}  // namespace voskel::testing
