// The simulated reader as a program of its own: prints its port path and
// answers until it is interrupted.
//   reader_sim_full [--model NAME] [--charger] [--no-firmware] [--camera[=TYPE]]
//                   [--model-text TEXT] [--moves-line] [--fault NAME[=N]]...
// --model makes it the reader of that row of the model list beside the
// program (ini/model.dat): its identification, its link and camera, and the
// definition's rewrite names and its default settings. --charger makes it
// the charger with the reader in it: the charger's commands, and the
// reader's passed on. --camera answers image capture and scan test (with
// the model's camera, else VGA; TYPE 0 VGA, 1 WVGA, 2 SVGA) on the line those
// tools use, 115200 8N1. --model-text gives a family-A unit another model
// text in its version information (an "LM53XN" to convert, say; padded to
// seven characters). --moves-line makes a model's serial reader listen, after
// each committed settings block, only on the line that block names.
// --probe-fd hands over a shared mapping through which the test that
// started the program asks whether its device lags behind.
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "tests/reader_sim/device_probe.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: reader_sim_full [--model NAME] [--charger] [--no-firmware] "
               "[--camera[=TYPE]] [--model-text TEXT] [--moves-line] [--fault NAME[=N]]...\n"
               "faults:\n%s",
               sim::DeviceFaultNames().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool charger = false, noFirmware = false, movesLine = false;
  // No camera, the model's camera, or the one of TYPE.
  constexpr int kNoCamera = -2, kModelCamera = -1;
  int camera = kNoCamera;
  sim::DeviceFaults faults;
  std::optional<std::string> modelText;
  std::optional<sim::ModelReader> model;
  sim::DeviceProbe* probe = nullptr;  // made by the test that started us
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--model" && i + 1 < argc) {
      std::string error;
      model.emplace();
      if (!sim::LoadModelReader(plat::ProgramFolder(), argv[++i], *model, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
      }
    } else if (arg == "--charger") {
      charger = true;
    } else if (arg == "--moves-line") {
      movesLine = true;
    } else if (arg == "--no-firmware") {
      noFirmware = true;
    } else if (arg == "--camera" || arg == "--camera=0" || arg == "--camera=1" ||
               arg == "--camera=2") {
      camera = arg.size() > 9 ? arg[9] - '0' : kModelCamera;
    } else if (arg == "--model-text" && i + 1 < argc) {
      modelText = (std::string(argv[++i]) + "       ").substr(0, 7);
    } else if (arg == "--probe-fd" && i + 1 < argc) {
      void* map = ::mmap(nullptr, sizeof(sim::DeviceProbe), PROT_READ | PROT_WRITE, MAP_SHARED,
                         std::atoi(argv[++i]), 0);
      if (map == MAP_FAILED) return Usage();
      probe = static_cast<sim::DeviceProbe*>(map);
    } else if (arg == "--fault" && i + 1 < argc) {
      if (!sim::ApplyDeviceFault(faults, argv[++i])) return Usage();
    } else {
      return Usage();
    }
  }
  sim::PtyReader reader(charger ? sim::ReaderDevice::Kind::Charger
                                : sim::ReaderDevice::Kind::Reader);
  // The pseudo-terminal listens where the device does: the sound download
  // and the high-speed rewrite move the line to 115200.
  reader.FollowDeviceLine();
  reader.WithDevice([&](sim::ReaderDevice& d) {
    if (model) sim::BecomeModel(*model, d);
    if (model && movesLine) sim::MoveToTheBlocksLine(*model, d);
    if (modelText && d.assembly) d.assembly->modelText = *modelText;
    // The picture tools ask the user to set the reader to 115200 8N1.
    if (camera != kNoCamera) {
      const tarnel::LineSetting fast{"115200", "8", "1", "NONE"};
      if (model)
        sim::ListenAt(*model, d, fast);
      else
        d.SetOwnLine(fast);
    }
    d.camera = camera != kNoCamera;
    if (camera >= 0) d.imageSizeType = camera;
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
  std::atomic<bool> answering{probe != nullptr};
  std::thread answerer([&] {
    while (answering)
      probe->AnswerNext([&] { return reader.Behind(); }, [&] { return reader.Ticks(); }, 100);
  });
  std::printf("%s\n", reader.PortPath().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&set, &signal);
  answering = false;
  answerer.join();
  reader.StopDevice();
  return 0;
}
