// The simulated reader as a program of its own: prints its port path and
// answers until it is interrupted.
//   reader_sim_full [--model NAME] [--charger] [--no-firmware] [--camera[=TYPE]]
//                   [--fault NAME[=N]]...
// --model answers with the identification of that row of the model list
// beside the program (ini/model.dat), so the tool finds a model it knows.
// --camera answers image capture and scan test (VGA, or TYPE 1 WVGA, 2 SVGA)
// on the line those tools use, 115200 8N1.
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
               "[--camera[=TYPE]] [--fault NAME[=N]]...\n"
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
  int camera = -1;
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
    } else if (arg == "--camera" || arg == "--camera=0" || arg == "--camera=1" ||
               arg == "--camera=2") {
      camera = arg.size() > 9 ? arg[9] - '0' : 0;
    } else if (arg == "--fault" && i + 1 < argc) {
      if (!sim::ApplyDeviceFault(faults, argv[++i])) return Usage();
    } else {
      return Usage();
    }
  }
  sim::LineSettings line;
  if (camera >= 0) line = sim::LineSettings{115200, 8, 'N', 1};
  sim::PtyReader reader(
      charger ? sim::ReaderDevice::Kind::Charger : sim::ReaderDevice::Kind::Reader, line);
  reader.WithDevice([&](sim::ReaderDevice& d) {
    d.camera = camera >= 0;
    d.imageSizeType = camera >= 0 ? camera : 0;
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
