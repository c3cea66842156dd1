// The simulated reader as a program of its own: prints its port path and
// answers until it is interrupted.
//   reader_sim_full [--charger] [--no-firmware] [--fault NAME[=N]]...
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/settings/link/protocol/pty_reader.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: reader_sim_full [--charger] [--no-firmware] [--fault NAME[=N]]...\n"
               "faults:\n%s",
               sim::DeviceFaultNames().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool charger = false, noFirmware = false;
  sim::DeviceFaults faults;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--charger") {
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
