// The Bluetooth specific settings and the connection-label dialog, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstring>

#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/link_texts.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"
#include "tests/settings/report/decode_support.h"

namespace tarnel {
namespace {

// Drives the two dialogs through their numbered controls and checks what they show, refuse and
// hand back. A case of the specific settings builds a block here, loads it with SetBluetoothData
// and acts through Get; to see what is stored it calls OnOk and lets GetBluetoothData write into a
// second block. The device number decides what can be edited: 0 locks role and destination, 1
// leaves them open. Message boxes go to a recorder, so a refusal is read as a text id instead of
// waiting for a click.
BluetoothBlock Block(int device) {
  BluetoothBlock b;
  std::memset(&b, 0, sizeof b);
  b.connectionDevice = device;
  b.availMode = 1;
  b.availBluetoothAutodis = 1;
  b.availBluetoothStarttime = 1;
  b.availBluetoothStealth = 1;
  b.availBluetoothBuffClear = 1;
  b.linkRole = 0;
  b.destinationKind = 0;
  std::strcpy(b.destination, "1234567890ab");
  // The dialog shows this 7 as "5 min" and stores 5, so even a plain load and OK changes the
  // value.
  b.autoDisconnectMinutes = 7;
  return b;
}

// EXPECT_NE records a missing control but lets the test run on, so the null still comes back: an
// id passed here must exist in the dialog.
template <typename T>
T* Get(QWidget* dialog, int id) {
  T* w = Control<T>(dialog, id);
  EXPECT_NE(w, nullptr) << "control " << id;
  return w;
}

// The note box shows its text whole and no more: without a note there is
// no box, and each explanation a click brings shows whole.
TEST(BluetoothSpecificTest, TheNoteBoxFollowsItsText) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, true, false);
  dlg.SetBluetoothData(Block(1));
  dlg.show();
  // Layout settles in the event loop, and the height read below must be the settled one without
  // the note.
  QApplication::processEvents();
  auto* note = Get<QPlainTextEdit>(&dlg, 1190);
  EXPECT_TRUE(dlg.Explanation().isEmpty());
  EXPECT_FALSE(note->isVisible());
  const int height = dlg.height();
  // Block loads linkRole 0 and 1256 sets 1, so starting with 1256 makes both clicks change the
  // role.
  for (int radio : {1256, 1255}) {
    Get<QAbstractButton>(&dlg, radio)->click();
    QApplication::processEvents();
    ASSERT_FALSE(dlg.Explanation().isEmpty()) << radio;
    EXPECT_TRUE(note->isVisible());
    // The cursor at the end of the text marks its last line; if that ends within the viewport,
    // nothing is cut off or left to scrolling.
    QTextCursor end(note->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(note->cursorRect(end).bottom(), note->viewport()->height()) << radio;
    EXPECT_LE(note->geometry().bottom(), dlg.height()) << radio;
  }
  EXPECT_GT(dlg.height(), height);
}

TEST(BluetoothSpecificTest, RowsLoadAndOkStoresTheEditedFields) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, true, false);
  BluetoothBlock stored = Block(1);
  dlg.SetBluetoothData(stored);
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "SPECIFIC SETTINGS");
  EXPECT_EQ(Get<QComboBox>(&dlg, 1226)->count(), 129);
  EXPECT_EQ(Get<QComboBox>(&dlg, 1226)->currentText(), "5 min");
  // "Disabled" is the last entry, index 128, while its stored value is 0, so index and stored
  // minutes are different numbers.
  EXPECT_EQ(Get<QComboBox>(&dlg, 1226)->itemText(128), "Disabled");
  EXPECT_EQ(Get<QLineEdit>(&dlg, 5060)->text(), "1234567890ab");  // lower case is accepted
  EXPECT_TRUE(Get<QAbstractButton>(&dlg, 1255)->isEnabled());
  EXPECT_FALSE(Get<QWidget>(&dlg, 1161)->isEnabled());  // central: no waiting time
  EXPECT_TRUE(messages.shown.empty());
  dlg.OnOk();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  BluetoothBlock out = Block(1);
  // The target gets values the dialog never loaded, which shows what GetBluetoothData writes: 99
  // becomes 5, while pinCode keeps its x.
  out.autoDisconnectMinutes = 99;
  out.pinCode[0] = 'x';
  dlg.GetBluetoothData(&out);
  EXPECT_EQ(out.autoDisconnectMinutes, 5);
  EXPECT_STREQ(out.destination, "1234567890ab");
  EXPECT_EQ(out.pinCode[0], 'x');  // outside the dialog's fields
  EXPECT_EQ(out.sniffModeOff, 0);  // the box shows sniff mode on and keeps it
}

TEST(BluetoothSpecificTest, BadDestinationsAreRefusedAndPeripheralEmptiesIt) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, true, false);
  dlg.SetBluetoothData(Block(2));
  dlg.show();
  QLineEdit* edit = Get<QLineEdit>(&dlg, 5060);
  edit->setText("12345");
  dlg.OnOk();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, ids::kToolNeedTwelveHex);
  // A refused destination is emptied and the dialog stays open, so the next step starts from a
  // blank field.
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_NE(dlg.result(), QDialog::Accepted);

  // Index 1 makes the destination a name, and the same field is then checked by another rule with
  // its own message.
  Get<QComboBox>(&dlg, 5059)->setCurrentIndex(1);
  edit->setText(QString::fromUtf8("名前"));
  dlg.OnOk();
  EXPECT_EQ(messages.shown.back().textId, ids::kToolNeedName);

  Get<QAbstractButton>(&dlg, 1256)->click();
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_TRUE(dlg.Explanation().startsWith("<Slave>"));
  dlg.OnOk();
  // This block starts with role 0 and 1234567890ab, so the role 1 and the empty string below can
  // only come from the dialog.
  BluetoothBlock out = Block(2);
  dlg.GetBluetoothData(&out);
  EXPECT_EQ(out.linkRole, 1);
  EXPECT_STREQ(out.destination, "");
}

TEST(BluetoothSpecificTest, WithoutALocalNameRowTheStoredKindStays) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, false, false);
  BluetoothBlock stored = Block(1);
  // Without the name row, box 5059 has one entry and none for kind 1, hence the index -1. The
  // store must hand back the loaded 1 and not the index.
  stored.destinationKind = 1;
  std::strcpy(stored.destination, "reader");
  stored.autoDisconnectMinutes = 0;
  dlg.SetBluetoothData(stored);
  dlg.show();
  EXPECT_EQ(Get<QComboBox>(&dlg, 5059)->count(), 1);
  EXPECT_EQ(Get<QComboBox>(&dlg, 5059)->currentIndex(), -1);
  EXPECT_EQ(Get<QComboBox>(&dlg, 1226)->currentText(), "Disabled");
  dlg.OnOk();
  BluetoothBlock out = Block(1);
  dlg.GetBluetoothData(&out);
  EXPECT_EQ(out.destinationKind, 1);
  EXPECT_EQ(out.autoDisconnectMinutes, 0);
}

TEST(BluetoothSpecificTest, AnAdapterCannotChangeRoleOrDestination) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, true, false);
  // The block differs from the other cases only in its device number, so the 0 alone accounts for
  // the locked and hidden controls.
  dlg.SetBluetoothData(Block(0));
  dlg.show();
  EXPECT_FALSE(Get<QAbstractButton>(&dlg, 1255)->isEnabled());
  EXPECT_FALSE(Get<QLineEdit>(&dlg, 5060)->isEnabled());
  EXPECT_FALSE(Get<QAbstractButton>(&dlg, 1026)->isEnabled());
  // What does not apply is not shown, and the note says why.
  for (int group : {1254, 5058, 1161}) EXPECT_FALSE(Get<QWidget>(&dlg, group)->isVisible());
  EXPECT_TRUE(dlg.Explanation().contains("Windows PC")) << dlg.Explanation().toStdString();
}

TEST(BluetoothSpecificTest, LabelPreviewAndPrintGetTheDestination) {
  plat::RecordingMessageBox messages;
  CDlgBluetoothSP dlg(messages, true, false);
  dlg.SetBluetoothData(Block(1));
  std::string previewed;
  ConnectLabelChoice printed;
  dlg.previewConnectLabel = [&](const std::string& d) { previewed = d; };
  dlg.printConnectLabel = [&](const ConnectLabelChoice& c) { printed = c; };
  // Stands in for the nested dialog: true means it was accepted, and what it writes into the
  // choice must reach printConnectLabel along with the destination.
  dlg.runLabelDialog = [](ConnectLabelChoice* c) {
    c->comment = "desk 4";
    c->cellSize = 12;
    return true;
  };
  dlg.show();
  dlg.OnPreview();
  EXPECT_EQ(previewed, "1234567890ab");
  dlg.OnPrintLabel();
  EXPECT_EQ(printed.destination, "1234567890ab");
  // The label numbers its kinds differently from the block, whose destinationKind is 0 here: label
  // kind 1 takes the twelve hex digits, kind 0 wants sixteen digits.
  EXPECT_EQ(printed.kind, 1);
  EXPECT_EQ(printed.comment, "desk 4");
  EXPECT_EQ(printed.cellSize, 12);
}

TEST(ConnectLabelDialogTest, CopyPutsTheLabelCodeOnTheClipboard) {
  plat::RecordingMessageBox messages;
  CDlgCnnctLblPrint dlg(messages);
  dlg.SetConnectionData("1234567890ab", 1);
  dlg.show();
  EXPECT_TRUE(Get<QAbstractButton>(&dlg, 1015)->isEnabled());
  Get<QAbstractButton>(&dlg, 4)->click();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  const QImage grey = copied.convertToFormat(QImage::Format_Grayscale8);
  // The clipboard image is rebuilt dot by dot, lightness below 128 counting as black, so the
  // decoder reads exactly what was copied.
  DotPicture picture(grey.width(), grey.height(), 300);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x)
      if (grey.pixelColor(x, y).lightness() < 128) picture.FillDots(x, y, 1, 1, 0);
  const std::vector<uint8_t> decoded = testing::DecodeWithZbar(picture, false, "label.pgm");
  // The code carries the address in upper case, although it was given in lower case.
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "%% ADDR1234567890AB %%");
  EXPECT_EQ(dlg.result(), 0);  // the dialog stays open
}

TEST(ConnectLabelDialogTest, PrintCollectsTheChoicesAndACancelledPrintDialogStays) {
  plat::RecordingMessageBox messages;
  CDlgCnnctLblPrint dlg(messages);
  dlg.SetConnectionData("1234567890123456", 0);
  bool printOk = false;
  // The hook captures printOk by reference, so setting it to true later changes the answer for the
  // second click.
  dlg.runPrintDialog = [&] { return printOk; };
  dlg.show();
  EXPECT_FALSE(Get<QAbstractButton>(&dlg, 1015)->isEnabled());
  Get<QCheckBox>(&dlg, 1014)->setChecked(true);
  Get<QComboBox>(&dlg, 1002)->setCurrentIndex(2);
  Get<QAbstractButton>(&dlg, 3)->click();
  EXPECT_EQ(messages.shown.back().textId, ids::kToolA4Paper);
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  printOk = true;
  Get<QAbstractButton>(&dlg, 3)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.whiteOnBlack, 1);
  EXPECT_EQ(dlg.reverseCode, 0);
  EXPECT_EQ(dlg.cellSize, 12);

  CDlgCnnctLblPrint bad(messages);
  // Five digits where kind 0 needs sixteen: copying checks the number too, and empties the field
  // on refusal.
  bad.SetConnectionData("12345", 0);
  bad.show();
  Get<QAbstractButton>(&bad, 4)->click();
  EXPECT_EQ(messages.shown.back().textId, ids::kToolNeedSixteenDigits);
  EXPECT_TRUE(Get<QLineEdit>(&bad, 1229)->text().isEmpty());
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Stealth mode is explained when ticked; with the family's always-note also
// when it is cleared.
TEST(BluetoothSpecificTest, StealthExplanationByTheFamilysChoice) {
  struct Case {
    bool always, ticked;
    bool explained;
  } cases[] = {{false, true, true}, {false, false, false}, {true, true, true}, {true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.always) + std::to_string(c.ticked));
    plat::RecordingMessageBox messages;
    CDlgBluetoothSP dlg(messages, true, false);
    dlg.stealthNoteAlways = c.always;
    dlg.SetBluetoothData(Block(2));
    // The box is first set to the opposite, so that the click lands on the wanted state.
    // setChecked alone would not do, as Qt emits clicked only for a click.
    Get<QAbstractButton>(&dlg, 1019)->setChecked(!c.ticked);
    Get<QAbstractButton>(&dlg, 1019)->click();
    EXPECT_EQ(Get<QAbstractButton>(&dlg, 1019)->isChecked(), c.ticked);
    EXPECT_EQ(dlg.Explanation().startsWith("<Stelth mode>"), c.explained)
        << dlg.Explanation().toStdString();
  }
}

}  // namespace
}  // namespace tarnel
