// The link's dialogs, offscreen: what OK stores and what Cancel leaves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "settings/link/serial_comm.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_comm_port.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/link/tools/link_texts.h"
#include "tests/reader_sim/sim_reader.h"

namespace tarnel {
namespace {

// Drives the link's dialogs without a person: each test loads a record or a port list, shows the
// dialog, works its controls by numeric id, and reads the outcome back through the dialog's
// getters. The settings tests share one sample record, so a changed field and an untouched one can
// be told apart. They open the dialog before checking visibility, because Qt counts a widget as
// visible only once its window is shown. The progress test also needs a simulated reader, whose
// port gives the link something to open and abort.
template <typename T>
T* Get(QWidget* dialog, int id) {
  T* w = Control<T>(dialog, id);
  // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
  // function that returns one. A missing control is therefore reported by id, and the null still
  // goes back to the caller.
  EXPECT_NE(w, nullptr) << "control " << id;
  return w;
}

// QAbstractButton is the common base of push buttons, radio buttons and check boxes, so one helper
// serves them all. click() runs the connected slots before it returns, so results can be read on
// the next line. Id 1 is OK and id 2 is Cancel.
void Click(QWidget* dialog, int id) { Get<QAbstractButton>(dialog, id)->click(); }

// Rows, not values: baudIndex 3 is the row that reads "9600". Tests that edit choose rows other
// than these, otherwise a choice that was never stored would still pass.
COMM_DATA SampleData() {
  COMM_DATA d;
  d.port = "/dev/ttyUSB0";
  d.baudIndex = 3;
  d.dataBitsIndex = 1;
  d.stopBitsIndex = 0;
  d.parityIndex = 0;
  d.headerMode = 1;
  d.terminatorMode = 3;
  return d;
}

TEST(CommSettingDialogTest, FirmwareModeStoresEveryChoiceOnOk) {
  CDlgCommSetting dlg(kInterfaceRs232c);
  dlg.SetCommData(SampleData(), 1, false, true, false);
  // open() shows the dialog and returns at once, where exec() would block here until someone
  // closed it.
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Scanner firmware updating Communication protocol");
  EXPECT_EQ(Get<QComboBox>(&dlg, 1028)->count(), 8);
  EXPECT_EQ(Get<QComboBox>(&dlg, 1028)->currentText(), "9600");
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1123)->isVisible());
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1247)->isVisible());
  EXPECT_FALSE(Get<QLabel>(&dlg, 1254)->isVisible());
  // These two checked buttons reflect headerMode 1 and terminatorMode 3 from the sample.
  EXPECT_TRUE(Get<QRadioButton>(&dlg, 1006)->isChecked());
  EXPECT_TRUE(Get<QRadioButton>(&dlg, 1009)->isChecked());
  EXPECT_FALSE(Get<QRadioButton>(&dlg, 1010)->isVisible());

  Get<QComboBox>(&dlg, 1028)->setCurrentIndex(7);
  Get<QComboBox>(&dlg, 1029)->setCurrentIndex(2);
  Get<QComboBox>(&dlg, 1030)->setCurrentIndex(0);
  Get<QComboBox>(&dlg, 1005)->setCurrentIndex(1);
  // Between them these three clicks must turn header 1 into 0, terminator 3 into 2, and leave the
  // update speed at 0.
  Click(&dlg, 1215);
  Click(&dlg, 1008);
  Click(&dlg, 1248);
  Click(&dlg, 1);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  COMM_DATA out;
  dlg.GetCommData(&out);
  EXPECT_EQ(out.baudIndex, 7);
  EXPECT_EQ(out.parityIndex, 2);
  EXPECT_EQ(out.dataBitsIndex, 0);
  EXPECT_EQ(out.stopBitsIndex, 1);
  EXPECT_EQ(out.headerMode, 0);
  EXPECT_EQ(out.terminatorMode, 2);
  // Nothing in this test edits the port, so it must come through from the loaded record.
  EXPECT_EQ(out.port, "/dev/ttyUSB0");
  EXPECT_EQ(dlg.GetUpdateSpeed(), 0);
}

TEST(CommSettingDialogTest, CancelLeavesTheRecord) {
  CDlgCommSetting dlg(kInterfaceRs232c);
  dlg.SetCommData(SampleData(), 1, true, false, true);
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Audio Download");
  EXPECT_TRUE(Get<QRadioButton>(&dlg, 1010)->isVisible());
  // Edits made before Cancel, so that the comparison with the whole sample below would catch
  // either one leaking into the record.
  Get<QComboBox>(&dlg, 1028)->setCurrentIndex(0);
  Click(&dlg, 1010);
  Click(&dlg, 2);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  COMM_DATA out;
  dlg.GetCommData(&out);
  EXPECT_EQ(out, SampleData());
}

TEST(CommSettingDialogTest, SoundModeDoesNotReadBackDataBits) {
  CDlgCommSetting dlg(kInterfaceRs232c);
  dlg.SetCommData(SampleData(), 1, false, false, true);
  dlg.open();
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1123)->isVisible());
  EXPECT_FALSE(Get<QGroupBox>(&dlg, 1247)->isVisible());
  // Moves the row from 1 to 0; the stored value must still be 1 after OK.
  Get<QComboBox>(&dlg, 1030)->setCurrentIndex(0);
  Click(&dlg, 1);
  COMM_DATA out;
  dlg.GetCommData(&out);
  EXPECT_EQ(out.dataBitsIndex, 1);
}

TEST(CommSettingDialogTest, LockedLineShowsOnlyHeaderAndTerminator) {
  CDlgCommSetting dlg(kInterfaceBluetooth);
  // The 0 is what differs from the firmware test's call, and with it the line's groups stay
  // hidden.
  dlg.SetCommData(SampleData(), 0, false, true, false);
  dlg.open();
  for (int id : {1121, 1122, 1123, 1124, 1247})
    EXPECT_FALSE(Get<QGroupBox>(&dlg, id)->isVisible()) << id;
  EXPECT_FALSE(Get<QLabel>(&dlg, 1254)->isVisible());
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1119)->isVisible());
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1120)->isVisible());
  Click(&dlg, 1);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // No speed button was clicked, so this is the value the dialog gives by itself.
  EXPECT_EQ(dlg.GetUpdateSpeed(), 1);
}

TEST(CommSettingDialogTest, ImageCaptureShowsTheNoteAndBluetoothBauds) {
  CDlgCommSetting dlg(kInterfaceBluetooth);
  dlg.SetCommData(SampleData(), 1, false, false, false);
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Image capturing Communication protocol");
  EXPECT_TRUE(Get<QLabel>(&dlg, 1254)->isVisible());
  EXPECT_FALSE(Get<QGroupBox>(&dlg, 1123)->isVisible());
  // One row more than the eight offered for RS-232C, so a baud row has a meaning only together
  // with the interface type.
  EXPECT_EQ(Get<QComboBox>(&dlg, 1028)->count(), 9);
  EXPECT_EQ(Get<QComboBox>(&dlg, 1028)->itemText(4), "14400");
}

TEST(CommSettingDialogTest, OkIsRefusedWhileAShownChoiceIsEmpty) {
  CDlgCommSetting dlg(kInterfaceRs232c);
  COMM_DATA d = SampleData();
  d.baudIndex = 20;  // no such row: nothing selected
  dlg.SetCommData(d, 1, false, true, false);
  dlg.open();
  Click(&dlg, 1);
  // The click on OK leaves the dialog open; once row 5 is chosen, the same click closes it.
  EXPECT_TRUE(dlg.isVisible());
  Get<QComboBox>(&dlg, 1028)->setCurrentIndex(5);
  Click(&dlg, 1);
  EXPECT_FALSE(dlg.isVisible());
  COMM_DATA out;
  dlg.GetCommData(&out);
  EXPECT_EQ(out.baudIndex, 5);
}

TEST(BtConnectDialogTest, OkStoresIndexesAndFlagAndPassesTheRestThrough) {
  CDlgBtConnect dlg;
  dlg.SetCommData(SampleData(), false);
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Bluetooth Adapter Communication Setting");
  EXPECT_EQ(Get<QComboBox>(&dlg, 1028)->currentText(), "9600");
  Get<QComboBox>(&dlg, 1028)->setCurrentIndex(4);
  Get<QComboBox>(&dlg, 1029)->setCurrentIndex(1);
  Get<QComboBox>(&dlg, 1030)->setCurrentIndex(0);
  Get<QComboBox>(&dlg, 1005)->setCurrentIndex(1);
  Get<QCheckBox>(&dlg, 1014)->setChecked(true);
  Click(&dlg, 1);
  COMM_DATA out;
  // Starts false, so a true afterwards can only come from the dialog.
  bool adapter = false;
  dlg.GetCommData(&out, &adapter);
  EXPECT_EQ(out.baudIndex, 4);
  EXPECT_EQ(out.parityIndex, 1);
  EXPECT_EQ(out.dataBitsIndex, 0);
  EXPECT_EQ(out.stopBitsIndex, 1);
  EXPECT_TRUE(adapter);
  EXPECT_EQ(out.port, "/dev/ttyUSB0");
  EXPECT_EQ(out.headerMode, 1);
  EXPECT_EQ(out.terminatorMode, 3);
}

TEST(BtConnectDialogTest, CancelChangesNothing) {
  CDlgBtConnect dlg;
  dlg.SetCommData(SampleData(), true);
  dlg.open();
  EXPECT_TRUE(Get<QCheckBox>(&dlg, 1014)->isChecked());
  Get<QComboBox>(&dlg, 1028)->setCurrentIndex(0);
  Get<QCheckBox>(&dlg, 1014)->setChecked(false);
  Click(&dlg, 2);
  COMM_DATA out;
  bool adapter = false;
  dlg.GetCommData(&out, &adapter);
  EXPECT_EQ(out, SampleData());
  EXPECT_TRUE(adapter);
  // Built with false, the dialog has no adapter check box. Control is called directly because Get
  // would report the expected null as a failure.
  CDlgBtConnect familyA(nullptr, false);
  EXPECT_EQ(Control<QCheckBox>(&familyA, 1014), nullptr);
}

TEST(CommPortDialogTest, OkReturnsTheComboText) {
  CDlgCommPort dlg({"/dev/ttyS0", "/dev/ttyUSB0"});
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Port selection");
  EXPECT_EQ(Get<QLabel>(&dlg, 1219)->text(), "Select the connected COM port.");
  // Nothing was picked, so OK returns the first listed port.
  Click(&dlg, 1);
  EXPECT_EQ(dlg.GetPortName(), "/dev/ttyS0");
  // With an empty list the box still accepts a typed path.
  CDlgCommPort typed({});
  typed.open();
  Get<QComboBox>(&typed, 1218)->setEditText("/dev/pts/7");
  Click(&typed, 1);
  EXPECT_EQ(typed.GetPortName(), "/dev/pts/7");
}

// Typed and confirmed with Enter, the typed port is the port: not a listed
// port it begins, nor one that differs in case.
TEST(CommPortDialogTest, EnterKeepsTheTypedPort) {
  // An editable QComboBox completes inline and ignores case by default, which could turn
  // "/dev/pts/1" into "/dev/pts/13".
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"/dev/pts/13"}, "/dev/pts/1"},
      {{"/dev/pts/13", "/dev/pts/1"}, "/dev/pts/1"},
      {{"/dev/ttyUSB0"}, "/dev/ttyusb0"},
  };
  for (const auto& [listed, typed] : cases) {
    SCOPED_TRACE(typed);
    CDlgCommPort dlg(listed);
    dlg.show();
    auto* box = Get<QComboBox>(&dlg, 1218);
    // Typed as a user types: into the focused box of the active window.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    box->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    // Selects the text already there, so the first key replaces it instead of adding to it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromStdString(typed));
    // Checked before Enter as well as after, to tell a change made while typing from one made on
    // confirming.
    EXPECT_EQ(box->currentText().toStdString(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetPortName(), typed);
  }
}

TEST(XmodemProgressDialogTest, CountersTextsAndStop) {
  CDlgXmodemPrgrs dlg;
  dlg.Start(true, "firmware.syq");
  dlg.ShowWindow(true);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(dlg.windowTitle(), "Xmodem-1K Transmitting Progress");
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1015)->text(), "firmware.syq");
  EXPECT_FALSE(Get<QLineEdit>(&dlg, 1016)->isVisible());
  // Ten blocks of 1,024 bytes make 10,240.
  dlg.SetTotal(10, 10240);
  dlg.SetResendCount(2);
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1018)->text(), "2");
  // A new block count also puts the resend count back from 2 to 0.
  dlg.SetBlockCount(3);
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1229)->text(), "3/10");
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1018)->text(), "0");
  EXPECT_EQ(Get<QProgressBar>(&dlg, 60002)->value(), 3);

  // Restarting for reception drops the earlier total of 10, so block 7 reads "7" and not "7/10".
  dlg.Start(false, "image.bmp");
  EXPECT_EQ(dlg.windowTitle(), "Xmodem-1K Reception Progress");
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1229)->text(), "0");
  dlg.SetBlockCount(7);
  EXPECT_EQ(Get<QLineEdit>(&dlg, 1229)->text(), "7");

  sim::SimReader reader;
  ASSERT_TRUE(reader.Start());
  CSerialComm link;
  link.SetInterfaceType(kInterfaceRs232c);
  dlg.SetSerialLink(&link);
  // The flag is global, so it is cleared first; otherwise an earlier true would satisfy the check
  // below.
  g_SoundDownloadCancelled = false;
  Click(&dlg, 1026);
  EXPECT_FALSE(link.AbortRequested());  // nothing open to stop
  EXPECT_TRUE(g_SoundDownloadCancelled);
  // With the port open, the same button now reaches the link too.
  ASSERT_TRUE(link.Open(reader.PortPath()));
  Click(&dlg, 1026);
  EXPECT_TRUE(link.AbortRequested());
  dlg.ShowWindow(false);
}

}  // namespace
}  // namespace tarnel
