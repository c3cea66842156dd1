// The main window's dialogs fit their texts, their captions too, in both
// languages and in each family's own wording; a dialog that asks the user to
// scan a code shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <memory>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_comm_port.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/link/tools/dlg_sound_vol_set.h"
#include "settings/link/tools/dlg_terminal.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/dialogs/dlg_splash.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/pickers/dlg_isbt128_def.h"
#include "settings/window/pickers/dlg_isbt128_output_tbl.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii2.h"
#include "settings/window/pickers/select_ascii4.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/window/program_folder.h"
#include "tests/settings/window/shown_codes.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

// Builds each dialog of a table in a chosen family's wording and a chosen language, shows it, and
// reports clipped or overlapping parts, buttons without a caption, and problems with the codes it
// displays. A parameterized test takes the product of dialogs, families and languages. The texts
// and the language are program-wide state, so they are set before the factory runs, because
// factories load strings while they build. Some factories also share static objects, which live on
// from one case to the next. A separate test goes through the text rows themselves, without
// opening a dialog.
struct DialogCase {
  const char* name;
  // Called inside the test body, after the texts and the language are in place; a dialog built
  // earlier would hold the wrong strings. The flag serves the constructors that take the language
  // as an argument, and the other factories ignore it.
  std::function<std::unique_ptr<QDialog>(bool english)> make;
};

// One box for all cases, static so that a reference handed to a dialog is still valid after its
// factory has returned. Whatever it records is not cleared between cases.
plat::RecordingMessageBox& Messages() {
  static plat::RecordingMessageBox box;
  return box;
}

// A keyboard-emulation reader with every picker option on show.
SETTINGS& PickerSettings() {
  // Built on first use and then shared by the pickers that take it, so a change made through the
  // returned reference would reach later cases.
  static const std::unique_ptr<SETTINGS> s = [] {
    auto p = std::make_unique<SETTINGS>();
    // Must come before the assignments below, which it would otherwise wipe out. Clearing by bytes
    // also requires that SETTINGS hold no member with a constructor of its own, such as a string.
    std::memset(p.get(), 0, sizeof *p);
    p->Bluetooth.profile = 1;
    p->Keyboard.availSpecific = 1;
    p->Markdig.availUsercodemark4 = 1;
    p->ISBT128.availRead = 1;
    return p;
  }();
  return *s;
}

// Makes n equal cells whose first member is zeroed and whose code is the marker given, kCellEnd or
// kCellEmpty in the callers here.
std::vector<CHAR_CELL> EmptyCells(int n, int code) {
  return std::vector<CHAR_CELL>(n, CHAR_CELL{{}, code});
}

// The line settings of a firmware rewrite, a picture tool or a sound download.
std::unique_ptr<QDialog> CommSetting(bool firmware, bool sound) {
  auto d = std::make_unique<CDlgCommSetting>(0);
  // The last two flags tell the three uses apart: true, false for firmware; false, false for the
  // picture tool; false, true for sound.
  d->SetCommData(COMM_DATA{}, 1, true, firmware, sound);
  return d;
}

// Each row gives six tests, three families times two languages. The name becomes part of the test
// name and of the screenshot's file name, so it must be unique and use only letters, digits and
// underscores.
const DialogCase kDialogs[] = {
    {"Message",
     [](bool english) {
       auto d = std::make_unique<CDlgMessage>(english);
       d->SetText(LoadResString(10084));
       return d;
     }},
    {"Wait",
     [](bool english) {
       auto d = std::make_unique<CDlgWaitMsg>(english);
       d->SetMessage(LoadResString(10660), false);
       return d;
     }},
    {"WaitLarge",
     [](bool english) {
       // The same dialog as the row before, with the other text and the flag turned over, so both
       // forms are measured.
       auto d = std::make_unique<CDlgWaitMsg>(english);
       d->SetMessage(LoadResString(10084), true);
       return d;
     }},
    {"SettingInformation",
     [](bool english) {
       auto d = std::make_unique<CSettingInfo>(Messages(), english);
       d->SetDisplayChoices(true, true);
       // Called by hand, after the display choices have been handed over.
       d->OnInitDialog();
       return d;
     }},
    {"SelectAscii",
     [](bool) {
       auto d = std::make_unique<CSelectAscii>(FamilyDProfile(), PickerSettings());
       PickerOptions o;
       // Equal to the number of cells passed below; a larger capacity would promise cells that the
       // array does not have.
       o.capacity = 10;
       o.codeType = -1;
       o.heading = true;
       o.specialAvailable = true;
       // The vector is a temporary that dies at the end of this statement, so the pointer is good
       // only during the call.
       d->SetCells(o, EmptyCells(10, kCellEnd).data());
       return d;
     }},
    {"SelectAscii2",
     [](bool) {
       auto d = std::make_unique<CSelectAscii2>(FamilyDProfile(), Messages());
       const auto cells = EmptyCells(16, kCellEnd);
       // One array serves as both cell lists, which is why it has a name here; 16 is its length
       // and must stay in step with it.
       d->SetCells(16, cells.data(), cells.data(), -1, false);
       return d;
     }},
    {"SelectAscii4",
     [](bool) {
       auto d = std::make_unique<CSelectAscii4>(FamilyDProfile(), PickerSettings(), Messages());
       d->SetCells(EmptyCells(kCodeMarkCells, kCellEmpty).data(), true);
       return d;
     }},
    {"IsbtIdTable",
     [](bool) {
       // Static because the dialog is given a pointer to it and outlives this factory. Only the
       // first flag is 1; the rest are zero.
       static const uint8_t flags[kIsbtStructureFlags] = {1};
       return std::make_unique<CDlgISBT128Def>(flags, Messages());
     }},
    {"IsbtOutputTables",
     [](bool) {
       static const Isbt128ConcatEntry tables[kIsbtConcatEntries] = {};
       return std::make_unique<CDlgISBT128OutputTbl>(tables, true, 229, Messages());
     }},
    {"IsbtOutputTablesTwoLabels",
     [](bool) {
       static const Isbt128ConcatEntry tables[kIsbtConcatEntries] = {};
       return std::make_unique<CDlgISBT128OutputTbl>(tables, false, kNoSpecificNames, Messages());
     }},
    {"SoundVolume", [](bool) { return std::make_unique<CDlgSoundVolSet>(); }},
    {"SoundDownload",
     [](bool) {
       static const std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
       static const START_DATA launch{};
       static SoundList list{};
       // Fills one entry and leaves the others zeroed. The assignment runs on each call although
       // the list is static, and writes the same values again.
       list[2] = {1, "/sounds/a rather long sound file name for the list.wav", 123456, 0};
       return std::make_unique<CDlgSoundDL>(*settings, launch, plat::UiServices{},
                                            FamilyDSessionRules(), nullptr, list);
     }},
    {"ImageCapture",
     [](bool) {
       static const std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
       static CSerialComm link;
       static ServicesUi ui{plat::UiServices{}};
       // Set before the dialog is constructed, since the constructor is what receives the
       // settings.
       settings->ImgCapture.availSoftriger = 1;
       return std::make_unique<CDlgImgCapture>(link, ui, *settings, "/data");
     }},
    {"ScanTest",
     [](bool) {
       static const std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
       static CSerialComm link;
       static ServicesUi ui{plat::UiServices{}};
       return std::make_unique<CDlgDcdTestMode>(link, ui, *settings, "/data");
     }},
    {"Terminal", [](bool) { return std::make_unique<CDlgTerminal>(); }},
    {"BluetoothSpecific",
     [](bool) {
       auto d = std::make_unique<CDlgBluetoothSP>(Messages(), true, true);
       BluetoothBlock block{};
       block.connectionDevice = 1;
       block.availMode = block.availBluetoothAutodis = block.availBluetoothStarttime = 1;
       block.availLocaldevid = block.availBluetoothSwkbtmr = block.availBluetoothSniffmode = 1;
       block.availBluetoothBuffClear = 1;
       d->SetBluetoothData(block);
       return d;
     }},
    {"ConnectLabel",
     [](bool) {
       auto d = std::make_unique<CDlgCnnctLblPrint>(Messages());
       d->SetConnectionData("1234567890ab", 1);
       return d;
     }},
    {"Version",
     [](bool english) {
       // The folder object stays alive until the program ends, so the path given to the dialog
       // remains usable while it is on show.
       static const testing::ProgramFolder folder;
       return std::make_unique<CDlgSplash>(english, folder.Path(), "", "NVR45U ");
     }},
    {"ScannerInformation",
     [](bool) {
       auto d = std::make_unique<CDlgScannerInfo>(nullptr);
       d->SetScannerInfo({"SQB15-B", "SQB15B:SPEC1V1.20.07", "SN0012345678"});
       return d;
     }},
    {"BluetoothAdapterSetting",
     [](bool) { return std::make_unique<CDlgBtConnect>(nullptr, true); }},
    {"BluetoothAdapterSettingWithoutClose",
     [](bool) { return std::make_unique<CDlgBtConnect>(nullptr, false); }},
    {"FirmwareProtocol", [](bool) { return CommSetting(true, false); }},
    {"ImageProtocol", [](bool) { return CommSetting(false, false); }},
    {"SoundProtocol", [](bool) { return CommSetting(false, true); }},
    {"TransferProgress",
     [](bool) {
       auto d = std::make_unique<CDlgXmodemPrgrs>();
       d->SetTexts();
       d->Start(true, "/firmware/SQB15B_V1.20.bin");
       return d;
     }},
    {"PortChoice",
     [](bool) {
       return std::make_unique<CDlgCommPort>(
           std::vector<std::string>{"/dev/ttyUSB0", "/dev/rfcomm0"});
     }},
    {"SendChoice", [](bool) { return std::make_unique<CDlgRefrect>(nullptr, 2); }},
    {"ChargerReflectMenu", [](bool) { return std::make_unique<CDlgCradleReflectMenu>(nullptr); }},
};

// Each family's texts: its own rows over the shared ones.
struct FamilyTexts {
  const char* name;
  // A function rather than a reference, so this table can be initialized without any kit having
  // been built yet.
  const FamilyKit& (*kit)();
};

const FamilyTexts kFamilies[] = {{"D", &FamilyDKit}, {"A", &FamilyAKit}, {"B", &FamilyBKit}};

// The tuple's order, dialog, family, then English or not, is relied on by the unpacking in the
// test and by the naming function at the end.
class DialogFit : public ::testing::TestWithParam<std::tuple<DialogCase, FamilyTexts, bool>> {
 protected:
  // Runs after a failed case too, so a Japanese case does not leave its language to the tests that
  // follow.
  void TearDown() override { SetLanguage(plat::Language::English); }
};

TEST_P(DialogFit, TextsFitAndControlsDoNotOverlap) {
  const auto& [dialogCase, family, english] = GetParam();
  // Declared before the dialog and therefore destroyed after it, so the family's texts hold for
  // the dialog's whole life.
  const ScopedLibraryTexts texts(family.kit().stringRows);
  SetLanguage(english ? plat::Language::English : plat::Language::Japanese);
  std::unique_ptr<QDialog> dialog = dialogCase.make(english);
  // Applies the layout's geometry at once; a dialog without a layout keeps the positions it gave
  // its controls.
  if (QLayout* layout = dialog->layout()) layout->activate();
  dialog->show();
  // Lets the pending show, resize and layout events run, so that the checks below measure the
  // final geometry.
  QApplication::processEvents();
  const std::string where = std::string(dialogCase.name) + " (" + family.name +
                            (english ? ", English): " : ", Japanese): ");
  // Failures are added without stopping, so one run lists all the problems of a dialog.
  for (const std::string& problem : testing_support::LayoutProblems(*dialog))
    ADD_FAILURE() << where << problem;
  // Every button shown says what it does, in words or by its picture.
  for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
    // The search goes down through all descendants, so buttons in another window owned by the
    // dialog are left out, as are hidden ones.
    if (b->window() != dialog.get() || !b->isVisible()) continue;
    // Check boxes and radio buttons are abstract buttons too, and are not held to this rule.
    if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b)) continue;
    // A caption of blanks alone counts as none; an icon is enough without words.
    EXPECT_TRUE(!b->text().trimmed().isEmpty() || !b->icon().isNull())
        << where << b->metaObject()->className() << " " << b->objectName().toStdString()
        << " has no caption";
  }
  for (const std::string& problem : testing::ShownCodeProblems(*dialog))
    ADD_FAILURE() << where << problem;
  // Pictures are written only when the variable is set, for example Wait_D_Japanese.png. The
  // folder must already exist, because saving does not create it, and a failed save does not fail
  // the test.
  if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
    dialog->grab().save(QString::fromUtf8(folder) + "/" + dialogCase.name + "_" + family.name +
                        (english ? "_English" : "_Japanese") + ".png");
}

// Every text that asks the user to scan a code the screen shows names its
// code, so that the dialog showing the text is checked for it; texts asking
// for a code printed on a unit, or any code of the user's, are not such.
TEST(DialogTexts, EveryTextAskingForAShownCodeHasItsCode) {
  // A copy, extended with each family's rows. An id that a family rewords then appears more than
  // once, and each wording is checked.
  std::vector<plat::StringEntry> rows = AllStringRows();
  for (const FamilyTexts& family : kFamilies)
    rows.insert(rows.end(), family.kit().stringRows.begin(), family.kit().stringRows.end());
  int asking = 0;
  for (const plat::StringEntry& row : rows) {
    // The English wording alone decides; a row without one is passed over before the matcher would
    // read it.
    if (!row.en || !testing::AsksForAShownCode(row.en)) continue;
    ++asking;
    bool known = false;
    for (const testing::ShownCode& shown : testing::ShownCodes()) known |= shown.textId == row.id;
    EXPECT_TRUE(known) << row.id << " \"" << row.en
                       << "\" asks for a code no dialog is checked for";
  }
  // Without this, a matcher that recognized nothing would let the loop pass without having checked
  // a single text.
  EXPECT_GE(asking, 1) << "the charger's reflect menu text is one";
  // Those the words leave out ask for a code the program does not show.
  EXPECT_FALSE(testing::AsksForAShownCode("read the barcode on the reverse side."));
  // The words for reading a code and for showing both occur here, yet what is shown is the keys,
  // so the matcher must not go by the words alone.
  EXPECT_FALSE(testing::AsksForAShownCode("Read a code with the reader: the keys are shown here."));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit,
                         ::testing::Combine(::testing::ValuesIn(kDialogs),
                                            ::testing::ValuesIn(kFamilies), ::testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as Wait_A_Japanese; two equal names would be
                           // rejected when the tests are registered.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "_English" : "_Japanese");
                         });

}  // namespace
}  // namespace tarnel
