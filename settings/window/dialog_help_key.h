#pragma once
// F1 in any dialog the main window opens (send choice, scanner information,
// Setting Information, the wait window, ...) opens the help, as it does in
// the main window itself.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarnel {

class DialogHelpKey : public QObject {
 public:
  // Watches the application's key presses while it lives.
  // `help` is told the dialog the key was pressed in.
  DialogHelpKey(QWidget* owner, std::function<void(const QWidget& dialog)> help);
  ~DialogHelpKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OwnsDialog(const QWidget* window) const;
  QPointer<QWidget> owner_;
  std::function<void(const QWidget& dialog)> help_;
};

}  // namespace tarnel
