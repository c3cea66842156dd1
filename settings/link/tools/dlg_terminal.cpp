/*
 * Opens the reader's port, reads from it on a worker thread and appends the decoded text to a
 * view. SetSessionData comes first; exec or showEvent then runs SetUp once, which opens and purges
 * the link and starts ReceiveLoop. The loop touches no widgets: it posts each piece of text to the
 * window thread, where Append inserts it. Each way of closing the link joins the worker first,
 * because the worker uses the same link. In keyboard mode no port is opened and the worker idles.
 */
#include "settings/link/tools/dlg_terminal.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <chrono>
#include <cstring>

#include "platform/qt/qt_services.h"
#include "platform/text_codec.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/open_failure_text.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {
namespace {

// The indexes come from stored records, so one outside the list gives an empty string instead of a
// read past the end.
QString Listed(std::span<const char* const> list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? QString(list[index]) : QString();
}

// Choices 1 to 13 map to consecutive text ids: 1 gives kToolKeyboardStx and 13 the id twelve above
// it. Those ids must stay in one run. Zero and anything out of range read as "none".
QString KeyboardChoice(int choice) {
  if (choice <= 0 || choice > 13) return LoadResQString(ids::kNone);
  return LoadResQString(ids::kToolKeyboardStx + choice - 1);
}

}  // namespace

CDlgTerminal::CDlgTerminal(QWidget* parent) : QDialog(parent) {
  // KeyboardMode and the labels read these settings even when no session data was given. A zero
  // profile means normal port mode.
  std::memset(settings_holder_.get(), 0, sizeof(SETTINGS));
  auto* menuBar = new QMenuBar(this);
  portMenu_ = menuBar->addMenu(QStringLiteral("Com Port"));
  closeAction_ = portMenu_->addAction(QStringLiteral("Close"));
  connect(closeAction_, &QAction::triggered, this, &CDlgTerminal::OnMenuClose);

  view_ = new QPlainTextEdit(this);
  SetControlId(view_, 1015);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setMaximumBlockCount(kMaxLines);
  view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  status_ = new QStatusBar(this);
  SetControlId(status_, 32500);
  status_->setSizeGripEnabled(false);
  for (QLabel*& part : parts_) {
    part = new QLabel(status_);
    status_->addWidget(part, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);
  plat::SetDialogFont(this, IsEnglish());
  QFont face = plat::DialogFont(IsEnglish());
  face.setBold(false);
  face.setPointSize(9);
  view_->setFont(face);
  setWindowTitle(LoadResQString(ids::kToolTerminalTitle) + " - ");
  resize(640, 400);
}

// The worker must be joined before the members go, since it uses them through this, and destroying
// a running std::thread ends the program.
CDlgTerminal::~CDlgTerminal() {
  StopReceiving();
  if (link_ && link_->IsPortOpen()) link_->Close();
}

// A null settings pointer keeps the settings already held. The link is not owned, yet this dialog
// opens and closes it.
void CDlgTerminal::SetSessionData(const START_DATA& start, const SETTINGS* settings,
                                  CSerialComm* link) {
  start_ = start;
  if (settings) settings_ = *settings;
  link_ = link;
}

QString CDlgTerminal::StatusText(int part) const {
  return part >= 0 && part < 4 ? parts_[part]->text() : QString();
}

// Set-up runs before the window is shown, so a port that fails to open gives Rejected and no
// window appears. showEvent then finds setUp_ set and skips it.
int CDlgTerminal::exec() {
  if (!setUp_ && link_ && !SetUp()) return QDialog::Rejected;
  return QDialog::exec();
}

// The reject is queued so that the window finishes showing before it is closed.
void CDlgTerminal::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Without session data there is nothing to open (a layout check); shown
  // without exec, a port that does not open closes the window again.
  if (!setUp_ && link_ && !SetUp())
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
  view_->setFocus();
}

// A port that is already open is closed first and opened again. Bluetooth takes its line settings
// from the launch record, the other interfaces from the settings record. If Configure is what
// failed, the port can still be open on return; the destructor closes it.
bool CDlgTerminal::OpenLink() {
  if (!link_) return false;
  if (link_->IsPortOpen()) link_->Close();
  const bool bluetooth = settings_.Head.interfaceType == kInterfaceBluetooth;
  const std::string port = start_.port;
  if (!(bluetooth ? link_->OpenPersistentPort(port) : link_->Open(port))) return false;
  QString baud, dataBits, stopBits, parity;
  if (bluetooth) {
    baud = Listed(BaudList(kInterfaceBluetooth), start_.btBaudIndex);
    dataBits = Listed(DataBitsList(), start_.btDataBitsIndex);
    stopBits = Listed(StopBitsList(), start_.btStopBitsIndex);
    parity = Listed(ParityList(), start_.btParityIndex);
  } else {
    baud = Listed(BaudList(kInterfaceRs232c), settings_.Serial.baudIndex);
    dataBits = Listed(DataBitsList(), settings_.Serial.dataBitsIndex);
    stopBits = Listed(StopBitsList(), settings_.Serial.stopBitsIndex);
    parity = Listed(ParityList(), settings_.Serial.parityIndex);
  }
  return link_->Configure(baud.toStdString(), dataBits.toStdString(), stopBits.toStdString(),
                          parity.toStdString(), "NONE");
}

bool CDlgTerminal::SetUp() {
  // Set even if opening fails below, so that exec and showEvent do not try again and show the
  // error twice.
  setUp_ = true;
  if (!KeyboardMode()) {
    view_->setReadOnly(true);
    if (!OpenLink()) {
      plat::QtMessageBox fallback(this);
      plat::IMessageBox& box = messages_ ? *messages_ : fallback;
      const int text = OpenFailureText(*link_);
      box.Show(plat::MsgKind::Error, LoadResString(text), plat::MsgButtons::Ok, text);
      return false;
    }
    // The decoder must exist and old input must be purged before StartReceiving, because the
    // worker uses text_ without a lock.
    text_ = std::make_unique<TerminalText>(settings_.HeadTerm.terminator);
    link_->Purge();
  }
  SetTitleAndStatus();
  StartReceiving();
  return true;
}

// Runs after OpenLink because the title tells whether the port is open. Keyboard mode fills parts
// 1 and 2 and hides part 3; a port other than RS-232C leaves the status parts empty.
void CDlgTerminal::SetTitleAndStatus() {
  const QString base = LoadResQString(ids::kToolTerminalTitle) + " - ";
  closeAction_->setText(LoadResQString(ids::kToolTerminalClose));
  for (QLabel* part : parts_) part->clear();
  // Until the first data the empty view says what to do.
  view_->setPlaceholderText(
      LoadResQString(KeyboardMode() ? ids::kToolTerminalKeyboardHint : ids::kToolTerminalHint));
  auto caption = [](int id, const QString& value) { return LoadResQString(id) + " : " + value; };
  if (KeyboardMode()) {
    setWindowTitle(base + LoadResQString(ids::kToolKeyboardInterface));
    portMenu_->setTitle(LoadResQString(ids::kToolKeyboard));
    parts_[1]->setText(
        caption(ids::kToolHeader, KeyboardChoice(settings_.HeadTerm.keyboardHeader)));
    parts_[2]->setText(
        caption(ids::kToolTerminator, KeyboardChoice(settings_.HeadTerm.keyboardTerminator)));
    parts_[3]->hide();
    return;
  }
  const QString port = QString::fromUtf8(start_.port);
  const bool open = link_ && link_->IsPortOpen();
  setWindowTitle(base + LoadResQString(open ? ids::kToolConnectedTo : ids::kToolNotConnectable)
                            .replace(QStringLiteral("%s"), port));
  portMenu_->setTitle(port);
  if (settings_.Head.interfaceType != kInterfaceRs232c) return;
  static constexpr int kParities[] = {ids::kNone, ids::kParityEven, ids::kParityOdd};
  // Parity is shown in the user's language, 0 none, 1 even and 2 odd, while OpenLink passes the
  // link the entry from ParityList.
  const int parity = settings_.Serial.parityIndex;
  parts_[0]->setText(caption(ids::kTransmissionSpeed,
                             Listed(BaudList(kInterfaceRs232c), settings_.Serial.baudIndex)));
  parts_[1]->setText(caption(
      ids::kParity, parity >= 0 && parity < 3 ? LoadResQString(kParities[parity]) : QString()));
  parts_[2]->setText(
      caption(ids::kDataBit, Listed(DataBitsList(), settings_.Serial.dataBitsIndex)));
  parts_[3]->setText(
      caption(ids::kStopBit, Listed(StopBitsList(), settings_.Serial.stopBitsIndex)));
}

// The flags go up before the thread starts; otherwise the loop could find terminalRunning_ false
// and end at once.
void CDlgTerminal::StartReceiving() {
  terminalRunning_ = true;
  receiving_ = true;
  receiver_ = std::thread([this] { ReceiveLoop(); });
}

// Runs on the worker thread. The stop flag is tested once a round, so a join waits until the
// current WaitForInput or Receive returns. The 1 ms sleep keeps the idle rounds from using a whole
// processor core.
void CDlgTerminal::ReceiveLoop() {
  // The set-up purged the port just before this thread started.
  std::vector<uint8_t> buffer(kReadBytes);
  while (terminalRunning_) {
    if (KeyboardMode() || !link_ || !link_->IsPortOpen() || !text_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    link_->WaitForInput();
    int n = 0;
    if (!link_->Receive(buffer.data(), kReadBytes, &n) || n <= 0) {
      // HID reads do not wait on a descriptor.
      if (link_->HidMode()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    const std::string shown = text_->Feed({buffer.data(), static_cast<size_t>(n)});
    if (shown.empty()) continue;
    const QString text = QString::fromStdString(plat::Cp932ToUtf8(shown));
    // The text is captured by value because the loop goes on at once. Qt drops queued calls whose
    // context object has been destroyed, so none reaches a deleted dialog.
    QMetaObject::invokeMethod(
        this, [this, text] { Append(text); }, Qt::QueuedConnection);
  }
  receiving_ = false;
}

// The cursor goes to the end first, so new text is appended wherever the user has clicked. Each CR
// LF pair becomes one line break.
void CDlgTerminal::Append(const QString& text) {
  QTextCursor cursor = view_->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  view_->setTextCursor(cursor);
  view_->ensureCursorVisible();
}

// May be called repeatedly, since a joined thread is no longer joinable. It must not be called
// from the worker, which would then wait for itself.
void CDlgTerminal::StopReceiving() {
  terminalRunning_ = false;
  if (receiver_.joinable()) receiver_.join();
  receiving_ = false;
}

void CDlgTerminal::OnMenuClose() {
  StopReceiving();
  if (link_ && link_->IsPortOpen()) {
    link_->Close();
    link_->Disconnect();
  }
  accept();
}

// Unlike the menu's Close, this leaves it to the link's auto-close rule whether the connection is
// dropped too.
void CDlgTerminal::closeEvent(QCloseEvent* event) {
  StopReceiving();
  if (link_ && link_->IsPortOpen()) {
    link_->Close();
    link_->DisconnectIfAutoClose();
  }
  QDialog::closeEvent(event);
}

// QDialog would reject on Escape; here the key is ignored and the terminal stays open.
void CDlgTerminal::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
