// Preloaded into a program under measurement: when the top-level dialog named
// by QUORELL_PROBE_DIALOG has painted for the first time, writes one line to
// the descriptor QUORELL_PROBE_FD and ends the process (the measurement is
// over; no window has to agree to close).
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <cstdlib>

namespace {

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
          (void)!::write(fd, "painted\n", 8);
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
