#pragma once
// A pseudo-terminal pair: the tool opens the slave path as its serial port,
// the simulated device works on the master side.
#include <string>

namespace sim {

class PtyPair {
 public:
  PtyPair() = default;
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;
  ~PtyPair();

  // Creates the pair with a raw slave line; keeps a slave descriptor open
  // (`holdSlave`) so the master never sees a hang-up between openers.
  bool Open(bool holdSlave = true);
  void Close();
  void CloseMaster();
  int Master() const { return master_; }
  int HeldSlave() const { return slave_; }
  const std::string& SlavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace sim
