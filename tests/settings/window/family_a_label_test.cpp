// Family A's connection label from the serial page: the label dialog with
// the family's cell sizes, printed to a PDF and read back by zbarimg.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <cstring>
#include <filesystem>

#include "settings/core/strings/window_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/tools/link_texts.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

namespace fs = std::filesystem;

TEST(FamilyALabel, TinyCellsPrintAQrCodeOfTheAddress) {
  testing::WindowRig rig;
  rig.kit = &FamilyAKit();
  rig.windowKit = &FamilyAWindowKit();
  const fs::path dir = fs::path(rig.folder.DataFolder()) / "label";
  fs::create_directories(dir);
  const fs::path pdf = dir / "label.pdf";
  rig.env.runPrintDialog = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setResolution(600);
    return true;
  };
  QString chosenAtStart;
  int cellSize = 0;
  rig.env.runLabelDialog = [&](CDlgCnnctLblPrint& dialog) {
    auto* cells = dialog.findChild<QComboBox*>();
    chosenAtStart = cells->currentText();
    EXPECT_EQ(cells->count(), 4);
    cells->setCurrentIndex(3);
    // A comment past its 300 characters is cut, and the user is told.
    dialog.findChild<QPlainTextEdit*>()->setPlainText(QString(301, 'c'));
    dialog.OnPrint();
    cellSize = dialog.cellSize;
    return dialog.result() == QDialog::Accepted;
  };
  ASSERT_FALSE(rig.Start("LM41B10").has_value());
  CPrjTarnelDlg& w = *rig.window;
  SETTINGS& s = w.CurrentSettings();
  s.Bluetooth.connectMethod = 1;
  s.Bluetooth.connectKind = 1;
  std::strcpy(s.Bluetooth.connectData, "00a0b1c2d3e4");
  w.SelectTreeItem(w.FindPageTreeItem(PageId::Serial));
  w.LoadPage(w.CurrentPageIndex());
  FramePage* page = w.CurrentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Id(), PageId::Serial);
  ASSERT_FALSE(page->Control(bt_link::kPrint)->isHidden());
  page->Button(bt_link::kPrint)->click();

  EXPECT_EQ(chosenAtStart, "Middle");
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.front().textId, ids::kCommentTooLong);
  EXPECT_EQ(rig.messages.shown.front().text, "Comment shall be given within 300 characters.");
  EXPECT_EQ(cellSize, 6);
  const std::vector<std::string> codes = testing::PdfCodes(pdf, 600);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], "%% ADDR00A0B1C2D3E4 %%");
}

// A master loaded towards an adapter number (code 0) on a model without
// local names shows "Address", the one entry of its list: the page and the
// label dialog, captioned for an address, take an address and refuse
// anything else with the address's message, never the adapter's 16 digits.
TEST(FamilyALabel, TheDialogTakesTheTargetsThePageTakes) {
  struct Case {
    const char* target;
    int error;  // 0: taken
  };
  for (const Case& c :
       {Case{"12ab34cd56ef", 0}, Case{"UO41--123456", 10964}, Case{"12345", 10964}}) {
    SCOPED_TRACE(c.target);
    testing::WindowRig rig;
    rig.kit = &FamilyAKit();
    rig.windowKit = &FamilyAWindowKit();
    rig.env.runPrintDialog = [](QPrinter&) { return false; };
    std::vector<int> refusals;
    QString caption;
    bool opened = false;
    rig.env.runLabelDialog = [&](CDlgCnnctLblPrint& dialog) {
      opened = true;
      auto* edit = dialog.findChild<QLineEdit*>();
      edit->setText(c.target);
      dialog.show();
      if (auto* label = qobject_cast<QLabel*>(FindControl(&dialog, 1231))) caption = label->text();
      rig.messages.shown.clear();
      dialog.OnPrint();
      for (const plat::MessageRequest& m : rig.messages.shown)
        if (m.kind == plat::MsgKind::Error) refusals.push_back(m.textId);
      return false;
    };
    ASSERT_FALSE(rig.Start("LM41B10").has_value());
    CPrjTarnelDlg& w = *rig.window;
    SETTINGS& s = w.CurrentSettings();
    s.Bluetooth.connectMethod = 1;
    s.Bluetooth.connectKind = 0;  // master towards an adapter number
    std::strcpy(s.Bluetooth.connectData, "12AB34CD56EF");
    w.SelectTreeItem(w.FindPageTreeItem(PageId::Serial));
    w.LoadPage(w.CurrentPageIndex());
    FramePage* page = w.CurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(qobject_cast<QComboBox*>(page->Control(bt_link::kDeviceList))->currentText(),
              "Address");
    page->Button(bt_link::kPrint)->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(caption, "Bluetooth address (12 hexadecimal digits)");
    EXPECT_EQ(refusals, c.error ? std::vector<int>{c.error} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace tarnel
