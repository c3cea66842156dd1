#pragma once
// The communication check terminal: the reader's port opened on the line the
// reader is set to, and everything it sends shown with its control bytes
// made visible. A worker thread reads; the window thread shows. With the
// reader set to a Bluetooth keyboard the view takes its keystrokes instead.
#include <QDialog>
#include <atomic>
#include <memory>
#include <thread>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/terminal_text.h"
#include "settings/link/serial_comm.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;

namespace tarnel {

class CDlgTerminal : public QDialog {
  Q_OBJECT
 public:
  // Lines kept in the view: a reader that never stops talking cannot fill memory.
  static constexpr int kMaxLines = 20000;
  static constexpr unsigned kReadBytes = 8500;

  explicit CDlgTerminal(QWidget* parent = nullptr);
  ~CDlgTerminal() override;

  // The launch record and settings are copied; the link is the main window's.
  void SetSessionData(const START_DATA& start, const SETTINGS* settings, CSerialComm* link);
  // Where its error box goes; the system box when not set.
  void SetMessageBox(plat::IMessageBox* messages) { messages_ = messages; }
  // Opens the port and starts reading; false, told to the user, when the
  // port did not open. Run before the window shows: a link that did not open
  // opens no terminal.
  bool SetUp();
  int exec() override;
  // The menu's "Close": the kept-open Bluetooth port is dropped too.
  void OnMenuClose();

  bool Receiving() const { return receiving_; }
  bool KeyboardMode() const { return settings_.Bluetooth.profile == 1; }
  QPlainTextEdit* View() const { return view_; }
  QString StatusText(int part) const;
  QMenu* PortMenu() const { return portMenu_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool OpenLink();
  void SetTitleAndStatus();
  void StartReceiving();
  void StopReceiving();
  void ReceiveLoop();
  void Append(const QString& text);

  START_DATA start_{};
  std::unique_ptr<SETTINGS> settings_holder_ = std::make_unique<SETTINGS>();
  SETTINGS& settings_ = *settings_holder_;
  CSerialComm* link_ = nullptr;
  plat::IMessageBox* messages_ = nullptr;
  std::unique_ptr<TerminalText> text_;
  bool setUp_ = false;
  std::atomic<bool> terminalRunning_{false};
  std::atomic<bool> receiving_{false};
  std::thread receiver_;
  QPlainTextEdit* view_;
  QStatusBar* status_;
  QLabel* parts_[4];
  QMenu* portMenu_;
  QAction* closeAction_;
};

}  // namespace tarnel
