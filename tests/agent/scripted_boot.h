#pragma once
// A reader's boot program on the far side of a paced relay, from a script:
// it waits for the rewrite command, answers "OK" and its start text, hands
// the line to lrzsz `rx -c` for the file (or refuses the file), then sends
// its closing texts. It stands between the line and rx, so that an end of
// transfer that rx acknowledged as it exited is acknowledged once more.
// It says when it is busy with what it took, for the agent's paced clock.
#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "tests/reader_sim/paced_relay.h"

namespace voskel::testing {

struct BootScript {
  std::string commandEnd = "\r";  // the command's last bytes
  std::string startText = "TEST OK\rDOWNLOAD START(XMODEM 1K)\r";
  bool refuseFile = false;  // CAN CAN at the first block, then the machine version text
  std::string afterTransfer = "SYSTEM PROGRAM WRITING...\r";
  std::string result = "SYSTEM PROGRAM WRITE OK\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r";
  bool burst = false;  // the closing texts in one write
  // Its answers to the command come this late, as from a boot program a
  // loaded machine keeps off the processor.
  int answerDelayMs = 0;
};

class ScriptedBoot {
 public:
  // On the peer's end of `relay`.
  ScriptedBoot(const sim::PacedRelay& relay, std::string folder, BootScript script);
  ~ScriptedBoot();
  void Join();
  // True while the boot program (or rx behind it) has taken bytes it has not
  // yet answered: a clock that follows it stands still meanwhile.
  bool Busy() const;
  // True until it has closed its end of the line.
  bool Runs() const { return runs_; }

  std::string command;   // everything before "OK", the command included
  std::string received;  // what rx wrote
  int rxExit = -100;

 private:
  void Run();
  bool ReadUntil(int fd, std::string& collected, std::string_view start, std::string_view end);
  // Waits until the tool has read everything sent to it so far.
  void WaitUntilTaken() const;
  const sim::PacedRelay& relay_;
  std::string folder_;
  BootScript script_;
  std::atomic<bool> busy_{false};       // handling bytes it read
  std::atomic<bool> answering_{false};  // owes the tool an answer it has not sent
  std::atomic<int> rxInput_{-1};        // rx's terminal while rx runs
  std::atomic<bool> runs_{true};
  std::thread thread_;
};

}  // namespace voskel::testing
