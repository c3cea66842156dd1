// The simulated reader as a program of its own: prints its port path and
// answers until its input closes or it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "tests/settings/link/protocol/pty_reader.h"

int main(int argc, char** argv) {
  const bool charger = argc > 1 && std::strcmp(argv[1], "--charger") == 0;
  sim::PtyReader reader(charger ? sim::ReaderDevice::Kind::Charger
                                : sim::ReaderDevice::Kind::Reader);
  if (!reader.StartDevice()) {
    std::fprintf(stderr, "cannot open a pseudo-terminal\n");
    return 1;
  }
  std::printf("%s\n", reader.PortPath().c_str());
  std::fflush(stdout);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  int signal = 0;
  sigwait(&set, &signal);
  reader.StopDevice();
  return 0;
}
