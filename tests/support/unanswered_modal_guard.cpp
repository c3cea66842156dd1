/*
 * Fails a test whose modal window sits idle in its own event loop, then closes that window. notify
 * tracks how deeply events nest and records where each modal window's loop will deliver; the
 * timer's Check compares the present state with that record, and Fail runs after enough matching
 * turns.
 */
#include "tests/support/unanswered_modal_guard.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QThread>

namespace tarnel::testing {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  guard_.setInterval(kIntervalMs);
  QObject::connect(&guard_, &QTimer::timeout, [this] { Check(); });
  guard_.start();
}

// Counts the nesting of events delivered on the application's thread, and
// notes for each modal window as it shows the depth and loop level its own
// loop (a dialog's exec) will deliver at.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  // Other threads deliver their events through here too, and the depth and the loop table have no
  // lock.
  if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
  if (receiver->isWidgetType() && !event->spontaneous()) {
    auto* widget = static_cast<QWidget*>(receiver);
    // Read before this event raises the depth: a box shown by exec from a test body at depth 0,
    // loop level 0, is noted as 1 and 1, just what a timer event from its loop will see. A handler
    // pumping events inside the box gives depth 2 and no match.
    if (event->type() == QEvent::Show && widget->isWindow() && widget->isModal())
      loops_.insert(widget, Loop{depth_ + 1, QThread::currentThread()->loopLevel() + 1});
    else if (event->type() == QEvent::Hide)
      loops_.remove(widget);
  }
  ++depth_;
  // The destructor lowers the depth on every way out, an exception included.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  return QApplication::notify(receiver, event);
}

void GuardedApplication::Check() {
  QWidget* box = activeModalWidget();
  if (box != watched_) {
    watched_ = box;
    turns_ = 0;
  }
  const auto loop = box ? loops_.constFind(box) : loops_.constEnd();
  const bool idleInItsLoop = loop != loops_.constEnd() && depth_ == loop->depth &&
                             QThread::currentThread()->loopLevel() == loop->level;
  if (!idleInItsLoop) {
    turns_ = 0;
    return;
  }
  // Eight matching turns in a row at 250 ms make about two seconds; any other turn has set the
  // count back to 0.
  if (++turns_ >= kTurns) Fail(*box);
}

void GuardedApplication::Fail(QWidget& box) {
  QStringList texts;
  if (auto* message = qobject_cast<QMessageBox*>(&box)) {
    texts << message->text();
    if (!message->informativeText().isEmpty()) texts << message->informativeText();
  } else {
    for (const QLabel* label : box.findChildren<QLabel*>())
      if (label->isVisibleTo(&box) && !label->text().isEmpty()) texts << label->text();
  }
  ADD_FAILURE() << "a modal " << box.metaObject()->className() << " \""
                << box.windowTitle().toStdString()
                << "\" waited for an answer nobody in the test gave: \""
                << texts.join("\" \"").toStdString() << "\"";
  // Cleared before closing, so a window that stays open is counted afresh.
  watched_ = nullptr;
  turns_ = 0;
  // Closed unanswered, so that the test runs on to its end.
  if (auto* dialog = qobject_cast<QDialog*>(&box)) dialog->reject();
  // Covers modal widgets that are no QDialog, and dialogs whose reject leaves them open.
  if (box.isVisible()) box.hide();
}

}  // namespace tarnel::testing
