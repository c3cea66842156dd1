#pragma once
// The application of the window tests: a modal box or dialog that runs its
// own event loop while nobody answers it fails the running test within
// seconds, naming its text, and is closed, so that a test never hangs on it
// until its time-out.
//
// "Nobody answers" is counted in turns of a guard timer that fire straight
// from the box's own loop: each such turn the loop was idle enough to run
// every timer due, the test's answering timers included. A turn that fires
// inside a handler (a test working in the box, a command pumping events)
// starts the count again.
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace tarnel::testing {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Turns of the guard timer a box may stay open, unanswered, in its own loop.
  static constexpr int kIntervalMs = 250;
  static constexpr int kTurns = 8;

 private:
  struct Loop {
    int depth = 0;  // of the events the box's loop delivers
    int level = 0;  // of the thread's event loops, the box's included
  };
  void Check();
  void Fail(QWidget& box);

  int depth_ = 0;  // of the events being delivered on this thread
  QHash<const QWidget*, Loop> loops_;
  QPointer<QWidget> watched_;
  int turns_ = 0;
  QTimer guard_;
};

}  // namespace tarnel::testing
