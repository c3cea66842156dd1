// The simulated reader as a program of its own: prints its port path and
// answers until it is interrupted.
//   reader_sim_full [--model NAME] [--charger] [--no-firmware] [--fault NAME[=N]]...
// --model answers with the identification of that row of the model list
// beside the program (ini/model.dat), so the tool finds a model it knows.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "tests/settings/link/protocol/pty_reader.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: reader_sim_full [--model NAME] [--charger] [--no-firmware] "
               "[--fault NAME[=N]]...\n"
               "faults:\n%s",
               sim::DeviceFaultNames().c_str());
  return 2;
}

// The identification replies of a listed model.
bool IdentityOfModel(const std::string& name, sim::ReaderIdentity& identity) {
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows)) return false;
  for (const MTYPE_DATA& row : rows) {
    if (name != row.modelName) continue;
    const std::string serial = identity.serial;
    identity = sim::IdentityOfRow(row.identCode1, row.identCode2, row.paramVersion);
    identity.serial = serial;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool charger = false, noFirmware = false;
  sim::DeviceFaults faults;
  sim::ReaderIdentity identity;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--model" && i + 1 < argc) {
      if (!IdentityOfModel(argv[++i], identity)) {
        std::fprintf(stderr, "model %s is not in the model list\n", argv[i]);
        return 2;
      }
    } else if (arg == "--charger") {
      charger = true;
    } else if (arg == "--no-firmware") {
      noFirmware = true;
    } else if (arg == "--fault" && i + 1 < argc) {
      if (!sim::ApplyDeviceFault(faults, argv[++i])) return Usage();
    } else {
      return Usage();
    }
  }
  sim::PtyReader reader(charger ? sim::ReaderDevice::Kind::Charger
                                : sim::ReaderDevice::Kind::Reader);
  reader.WithDevice([&](sim::ReaderDevice& d) {
    d.faults = faults;
    d.identity = identity;
    d.noFirmware = noFirmware;
    return 0;
  });
  // Signals are taken by sigwait below, not by a handler.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  if (!reader.StartDevice()) {
    std::fprintf(stderr, "cannot open a pseudo-terminal\n");
    return 1;
  }
  std::printf("%s\n", reader.PortPath().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&set, &signal);
  reader.StopDevice();
  return 0;
}
