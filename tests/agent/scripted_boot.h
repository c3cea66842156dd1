#pragma once
// A reader's boot program on the far side of a paced relay, from a script:
// it waits for the rewrite command, answers "OK" and its start text, hands
// the line to lrzsz `rx -c` for the file (or refuses the file), then sends
// its closing texts. It stands between the line and rx, so that an end of
// transfer that rx acknowledged as it exited is acknowledged once more.
#include <atomic>
#include <string>
#include <thread>

namespace voskel::testing {

struct BootScript {
  std::string commandEnd = "\r";  // the command's last bytes
  std::string startText = "TEST OK\rDOWNLOAD START(XMODEM 1K)\r";
  bool refuseFile = false;  // CAN CAN at the first block, then the machine version text
  std::string afterTransfer = "SYSTEM PROGRAM WRITING...\r";
  std::string result = "SYSTEM PROGRAM WRITE OK\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r";
  bool burst = false;  // the closing texts in one write
};

class ScriptedBoot {
 public:
  ScriptedBoot(std::string peerPath, std::string folder, BootScript script);
  ~ScriptedBoot();
  void Join();

  std::string command;   // everything before "OK", the command included
  std::string received;  // what rx wrote
  int rxExit = -100;

 private:
  void Run();
  std::string peerPath_, folder_;
  BootScript script_;
  std::thread thread_;
};

}  // namespace voskel::testing
