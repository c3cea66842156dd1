// Preloaded into a program under measurement: when the top-level dialog named
// by QUORELL_PROBE_DIALOG has painted for the first time, writes one line to
// the descriptor QUORELL_PROBE_FD ("painted <resident KiB> <microseconds
// since OK> <peak resident KiB>") and ends the process (the measurement is over; no window has
// to agree to close).
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// A memory line of the process's status ("VmRSS:" now, "VmHWM:" its
// highest), in KiB; -1 when unknown.
long StatusKib(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
  return -1;
}

// Microseconds since the program noted its OK (QUORELL_PROBE_OK_NS, a
// monotonic clock reading); -1 without one.
long long MicrosSinceOk() {
  const char* ok = std::getenv("QUORELL_PROBE_OK_NS");
  if (!ok || !*ok) return -1;
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
  return (ns - std::atoll(ok)) / 1000;
}

class PaintProbe : public QObject {
 public:
  PaintProbe(int fd, QString dialogName) : fd_(fd), name_(std::move(dialogName)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (done_ || event->type() != QEvent::Paint) return false;
    auto* dialog = qobject_cast<QDialog*>(object);
    if (!dialog || !dialog->isWindow() || dialog->objectName() != name_) return false;
    done_ = true;
    // After this paint has run: report and end.
    const int fd = fd_;
    QMetaObject::invokeMethod(
        qApp,
        [fd] {
          const std::string line = "painted " + std::to_string(StatusKib("VmRSS:")) + " " +
                                   std::to_string(MicrosSinceOk()) + " " +
                                   std::to_string(StatusKib("VmHWM:")) + "\n";
          (void)!::write(fd, line.data(), line.size());
          ::_exit(0);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  int fd_;
  QString name_;
  bool done_ = false;
};

void InstallProbe() {
  const char* fd = std::getenv("QUORELL_PROBE_FD");
  const char* name = std::getenv("QUORELL_PROBE_DIALOG");
  if (!fd || !name) return;
  qApp->installEventFilter(new PaintProbe(std::atoi(fd), QString::fromUtf8(name)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
