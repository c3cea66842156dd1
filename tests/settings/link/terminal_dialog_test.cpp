// The communication check terminal, offscreen, reading a pseudo-terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <cstring>
#include <thread>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/tools/dlg_terminal.h"
#include "tests/reader_sim/pty_pair.h"

namespace tarnel {
namespace {

// Owns the settings, the link and the message box that the dialog is given pointers to, so it has
// to be declared before the dialog and outlive it.
struct TerminalRig {
  TerminalRig() {
    EXPECT_TRUE(pty.Open());
    std::memset(settings.get(), 0, sizeof(SETTINGS));
    settings->Head.interfaceType = kInterfaceRs232c;
    // Index 7 shows as 115200 and data bits index 1 as 8 in the status texts. Parity and stop bits
    // stay at the zero from the memset, which shows as NONE and 1.
    settings->Serial.baudIndex = 7;
    settings->Serial.dataBitsIndex = 1;
    settings->HeadTerm.terminator = 1;
    // Copies at most one byte less than the array holds. `start` was zeroed, so the last byte
    // stays 0 and the path is always terminated.
    std::strncpy(start.port, pty.SlavePath().c_str(), sizeof start.port - 1);
  }
  // Writes to the master side, so the bytes reach the terminal as if a reader had sent them. The
  // assertion catches a short write but leaves only this function.
  void Write(std::string_view bytes) {
    ASSERT_EQ(::write(pty.Master(), bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }
  // Waits until the view shows `text`; the bound only ends a hung test.
  bool Shows(CDlgTerminal& dlg, const QString& text) {
    const auto end = std::chrono::steady_clock::now() + kHungAfter;
    while (std::chrono::steady_clock::now() < end) {
      // No event loop runs in the test, so whatever is queued for the window is handled only here.
      // The text must match as a whole; a view that has gone past it never matches, and the wait
      // then ends with false.
      QCoreApplication::processEvents();
      if (dlg.View()->toPlainText() == text) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // Waits until the terminal's thread has taken every byte written so far
  // off the line (a poll on the line lets bytes on their way land first).
  bool Taken() {
    const auto end = std::chrono::steady_clock::now() + kHungAfter;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{pty.HeldSlave(), POLLIN, 0};
      ::poll(&p, 1, 0);
      int queued = 0;
      // FIONREAD gives the number of bytes still unread on the line, so 0 means that the terminal
      // has them. It does not mean they are shown yet; Shows waits for that.
      if (::ioctl(pty.HeldSlave(), FIONREAD, &queued) == 0 && queued == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static constexpr std::chrono::seconds kHungAfter{30};

  sim::PtyPair pty;
  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  START_DATA start{};
  CSerialComm link;
  plat::RecordingMessageBox messages;
};

TEST(TerminalDialogTest, ShowsControlBytesAndBreaksAfterTheTerminator) {
  TerminalRig rig;
  CDlgTerminal dlg;
  dlg.SetMessageBox(&rig.messages);
  dlg.SetSessionData(rig.start, rig.settings.get(), &rig.link);
  dlg.show();
  EXPECT_TRUE(dlg.Receiving());
  EXPECT_TRUE(dlg.View()->isReadOnly());
  EXPECT_EQ(dlg.windowTitle(),
            "Communication check - Connected to " + QString::fromStdString(rig.pty.SlavePath()));
  EXPECT_EQ(dlg.StatusText(0), "Transmission speed : 115200");
  EXPECT_EQ(dlg.StatusText(1), "Parity : NONE");
  EXPECT_EQ(dlg.StatusText(2), "Data bit : 8");
  EXPECT_EQ(dlg.StatusText(3), "Stop bit : 1");
  rig.Write("AB\r");
  EXPECT_TRUE(rig.Shows(dlg, "AB[0D]\n")) << dlg.View()->toPlainText().toStdString();
  // A double-byte character split over two writes is shown once, whole.
  rig.Write("\x82");
  // Makes sure the first half has been read on its own. Without this wait both writes could arrive
  // in one read, and the split character would go untested.
  ASSERT_TRUE(rig.Taken());
  // 82 A0 is one character in Shift_JIS. 7F is a control byte and appears in brackets, and the
  // line breaks only after the 0D.
  rig.Write(
      "\xA0"
      "\x7f\r");
  EXPECT_TRUE(rig.Shows(dlg, QString::fromUtf8("AB[0D]\nあ[7F][0D]\n")));
  // Escape does not close it.
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  // Closing stops the reading thread and closes the port.
  dlg.close();
  EXPECT_FALSE(dlg.Receiving());
  EXPECT_FALSE(rig.link.IsPortOpen());
  EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(TerminalDialogTest, KeyboardModeReadsNothingAndTakesTyping) {
  TerminalRig rig;
  // Profile 1 selects the keyboard interface. The rig's port path is still set, yet the dialog
  // must not open it, since the data arrives as key presses in the view.
  rig.settings->Bluetooth.profile = 1;
  rig.settings->HeadTerm.keyboardHeader = 0;
  rig.settings->HeadTerm.keyboardTerminator = 3;
  CDlgTerminal dlg;
  dlg.SetSessionData(rig.start, rig.settings.get(), &rig.link);
  dlg.show();
  EXPECT_FALSE(rig.link.IsPortOpen());
  EXPECT_FALSE(dlg.View()->isReadOnly());
  EXPECT_EQ(dlg.windowTitle(), "Communication check - Keyboard interface");
  EXPECT_EQ(dlg.StatusText(1), "Header : NONE");
  EXPECT_EQ(dlg.StatusText(2), "Terminator : CR(Ctrl+M)");
  QTest::keyClicks(dlg.View(), "12ab");
  EXPECT_EQ(dlg.View()->toPlainText(), "12ab");
  dlg.OnMenuClose();
  EXPECT_FALSE(dlg.Receiving());
}

// The empty view says what to do, in the window's language and for its
// mode; the first data takes its place.
TEST(TerminalDialogTest, EmptyViewTellsWhatToDo) {
  struct Case {
    plat::Language language;
    int keyboardProfile;
    const char* hint;
  } cases[] = {
      {plat::Language::English, 0,
       "Read a code with the reader: what the reader sends is shown here, control characters in "
       "brackets."},
      {plat::Language::English, 1,
       "Read a code with the reader: the keys the reader types are shown here."},
      {plat::Language::Japanese, 0,
       "リーダでコードを読み取ってください。リーダが送信したデータがここに表示されます"
       "（制御文字は [ ] で囲んで表示します）。"},
      {plat::Language::Japanese, 1,
       "リーダでコードを読み取ってください。リーダが入力したキーがここに表示されます。"},
  };
  // The language holds for the whole process. The destructor puts English back however the test
  // ends, so tests that expect English texts are not affected by a failure here.
  struct EnglishAfter {
    ~EnglishAfter() { SetLanguage(plat::Language::English); }
  } restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    // Set before the dialog is built, so that its texts are looked up in the right language.
    SetLanguage(c.language);
    TerminalRig rig;
    rig.settings->Bluetooth.profile = c.keyboardProfile;
    CDlgTerminal dlg;
    dlg.SetMessageBox(&rig.messages);
    dlg.SetSessionData(rig.start, rig.settings.get(), &rig.link);
    dlg.show();
    EXPECT_EQ(dlg.View()->placeholderText().toStdString(), c.hint);
    // The keyboard profile reads no port, so there is nothing to write to. The hint is Qt
    // placeholder text and not part of the document, so Shows compares the received data alone.
    if (c.keyboardProfile == 0) {
      rig.Write("1\r");
      EXPECT_TRUE(rig.Shows(dlg, "1[0D]\n")) << dlg.View()->toPlainText().toStdString();
    }
    dlg.close();
  }
}

TEST(TerminalDialogTest, APortThatCannotOpenIsReportedAndNothingIsRead) {
  TerminalRig rig;
  std::strcpy(rig.start.port, "/nonexistent/tty");
  CDlgTerminal dlg;
  dlg.SetMessageBox(&rig.messages);
  dlg.SetSessionData(rig.start, rig.settings.get(), &rig.link);
  dlg.show();
  // Exactly one message: the failed open is reported once and not repeated by a reading thread,
  // which never starts.
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].textId, ids::kInvalidPort);
  EXPECT_FALSE(dlg.Receiving());
  // The port name is left out after the dash, as there is no connection.
  EXPECT_EQ(dlg.windowTitle(), "Communication check - ");
}

}  // namespace
}  // namespace tarnel
