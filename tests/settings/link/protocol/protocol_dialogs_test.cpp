#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"

namespace tarnel {
namespace {

// A click on the box's mark: a box may be wider than its mark and caption
// (the dialog widens to its caption), and a click beside the caption is no
// click on the box.
void ClickTheBox(QAbstractButton* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

TEST(SendChoiceDialog, BluetoothBoxesExcludeEachOther) {
  CDlgRefrect dialog(nullptr, 2);
  dialog.exclusive = 1;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Object");
  EXPECT_EQ(dialog.ParameterBox()->text(), "Parameter");
  EXPECT_TRUE(dialog.ParameterBox()->isChecked());
  EXPECT_FALSE(dialog.AdfBox()->isChecked());
  ClickTheBox(dialog.AdfBox());
  EXPECT_TRUE(dialog.AdfBox()->isChecked());
  EXPECT_FALSE(dialog.ParameterBox()->isChecked());
  ClickTheBox(dialog.AdfBox());  // clicking the chosen box keeps it
  EXPECT_TRUE(dialog.AdfBox()->isChecked());
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.sendParameter, 0);
  EXPECT_EQ(dialog.sendAdf, 1);
}

TEST(SendChoiceDialog, OtherLinksKeepOneBoxAtLeast) {
  for (int exclusive : {0, 1}) {
    CDlgRefrect dialog(nullptr, 1);
    dialog.exclusive = exclusive;  // exclusive only counts on Bluetooth
    dialog.show();
    EXPECT_TRUE(dialog.ParameterBox()->isChecked());
    EXPECT_TRUE(dialog.AdfBox()->isChecked());
    ClickTheBox(dialog.ParameterBox());
    EXPECT_FALSE(dialog.ParameterBox()->isChecked());
    ClickTheBox(dialog.AdfBox());  // the last one stays
    EXPECT_TRUE(dialog.AdfBox()->isChecked());
  }
  int helps = 0;
  CDlgRefrect dialog(nullptr, 0);
  dialog.helpRequested = [&] { ++helps; };
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
  EXPECT_TRUE(dialog.isVisible());
  dialog.reject();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ScannerInfoDialog, ShowsTheRowAndTheExtraLine) {
  CDlgScannerInfo dialog(nullptr);
  EXPECT_EQ(dialog.InfoText(), "-");
  dialog.SetScannerInfo({"QX50", "QX50:SPEC1V1.20.07", "SN0012345678"});
  dialog.AppendInfoLine("Charger Bluetooth FW Ver:BT1.07");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Scanner information");
  EXPECT_EQ(dialog.InfoLabel()->text().toStdString(),
            "Product name        : QX50\nFirmware Version   : V1.20\nParameter Version  : 07\n"
            "Serial Number        : 12345678\nCharger Bluetooth FW Ver:BT1.07");
}

}  // namespace
}  // namespace tarnel

#include <QApplication>
#include <QTimer>

#include "settings/link/protocol/dialogs/qt_command_ui.h"

namespace tarnel {
namespace {

// The send choice through the commands' UI: the dialog comes up modal and is
// answered from a timer, as a user would.
TEST(QtCommandUi, SendChoiceRunsTheDialog) {
  QWidget window;
  QtCommandUi host(&window, plat::UiServices{});
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CDlgRefrect*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->AdfBox()->isChecked());  // Bluetooth: parameters only
    dialog->OnOK();
  });
  const auto choice = host.AskSendChoice(2);
  ASSERT_TRUE(choice.has_value());
  EXPECT_TRUE(choice->parameter);
  EXPECT_FALSE(choice->adf);

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_FALSE(host.AskSendChoice(1).has_value()) << "closed without OK cancels the send";
}

}  // namespace
}  // namespace tarnel
