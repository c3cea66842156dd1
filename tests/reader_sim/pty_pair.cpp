/*
 * Opens a pseudo-terminal pair with non-blocking descriptors and a raw slave line. Open starts
 * with Close, so calling it again replaces the earlier pair.
 */
#include "tests/reader_sim/pty_pair.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyPair::~PtyPair() { Close(); }

bool PtyPair::Open(bool holdSlave) {
  Close();
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (master_ < 0) return false;
  char name[128];
  if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname_r(master_, name, sizeof name)) {
    Close();
    return false;
  }
  slavePath_ = name;
  int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (slave < 0) {
    Close();
    return false;
  }
  // Raw mode turns off echo and character translation, which would send the device's bytes back to
  // it or alter them.
  termios t{};
  if (tcgetattr(slave, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
  }
  if (holdSlave)
    slave_ = slave;
  else
    ::close(slave);
  return true;
}

void PtyPair::CloseMaster() {
  if (master_ >= 0) ::close(master_);
  // The -1 makes a second close do nothing, as when Close follows CloseMaster.
  master_ = -1;
}

void PtyPair::Close() {
  CloseMaster();
  if (slave_ >= 0) ::close(slave_);
  slave_ = -1;
}

}  // namespace sim
