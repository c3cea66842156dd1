// What "Load set data" takes from a reader goes back to it unchanged with the
// next "Update set data": the interface and adapter sides the reader uses,
// family B's USB noise-immunity level, family A's adapter settings; and what
// family A sends for the simple special-USB mode.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/comm_settings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/window/family_online_fixture.h"
#include "tests/settings/window/image_differences.h"
#include "tests/settings/window/picker_answer.h"
#include "tests/support/reopen_check.h"

namespace tarnel {
namespace {

using sim::ReaderDevice;

class ReadBack : public testing::FamilyOnlineTest {
 protected:
  explicit ReadBack(const FamilyKit& kit = FamilyAKit(),
                    const FamilyWindowKit& windowKit = FamilyAWindowKit())
      : FamilyOnlineTest(kit, windowKit) {}
  // Online on the reader of `model`; a Bluetooth adapter's line is the
  // user's choice, so such a reader takes any.
  void StartOn(const std::string& model) {
    sim::ModelReader reader_model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), model, reader_model, error)) << error;
    const bool wired = reader_model.settings->Head.interfaceType == kInterfaceRs232c;
    if (!wired) reader.AcceptAnyLine();
    reader.WithDevice([&](ReaderDevice& d) { return sim::BecomeModel(reader_model, d), 0; });
    bluetoothAnswer.setInterval(10);
    QObject::connect(&bluetoothAnswer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        dialog->accept();
    });
    bluetoothAnswer.start();
    const std::optional<int> end = rig.Start(model, reader.PortPath());
    ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
    ASSERT_EQ(launch::Str(Library().working.modelName), model);
  }
  std::vector<uint8_t> ReaderImage() {
    return reader.WithDevice([](ReaderDevice& d) { return d.image; });
  }
  void Show(PageId id) {
    CPrjTarnelDlg& w = *rig.window;
    QTreeWidgetItem* item = w.FindPageTreeItem(id);
    ASSERT_NE(item, nullptr) << static_cast<int>(id);
    w.SelectTreeItem(item);
    ASSERT_EQ(w.ShownPage(), id);
  }
  void Send() {
    rig.messages.shown.clear();
    ASSERT_TRUE(rig.window->RunCommand(32785)) << ::testing::PrintToString(rig.Texts());
    const std::vector<std::string> texts = rig.Texts();
    ASSERT_NE(std::find(texts.begin(), texts.end(), "Update completed."), texts.end())
        << ::testing::PrintToString(texts);
  }
  void Read() {
    rig.messages.shown.clear();
    ASSERT_TRUE(rig.window->RunCommand(32819)) << ::testing::PrintToString(rig.Texts());
  }
  // The reader holds what the page `side` stands for; read with `shown`
  // shown, the tree goes to `side` and the next send writes the same image.
  void ReadWithPageShown(PageId side, PageId shown) {
    SCOPED_TRACE(::testing::Message() << "reader on page " << static_cast<int>(side) << ", page "
                                      << static_cast<int>(shown) << " shown");
    Show(side);
    Send();
    const std::vector<uint8_t> read = ReaderImage();
    Show(shown);
    Read();
    EXPECT_EQ(rig.window->ShownPage(), side) << "the tree follows what was read";
    Send();
    EXPECT_EQ(testing::ImageDifferences(ReaderImage(), read), "");
  }

  // A reader whose block names a Bluetooth destination that no setting file
  // may state (see kDamagedDestinations), each set by `connect` (by name or
  // by address) as the family's codec writes it and then damaged: "Load set
  // data" completes, Save As writes a file that opens in the window and
  // opens again with the same settings, and the file states what
  // `expectedConnect` says (null: whatever the model's files state).
  void ReadDamagedDestinationsThenSaveAndOpen(const std::string& model,
                                              void (*connect)(SETTINGS&, bool byName),
                                              const char* expectedConnect);

  QTimer bluetoothAnswer;
};

// Destinations at bytes 368 to 383 that a setting file may not state: an
// erased one, an address with a letter no address has or too short, a name
// with a control byte or DEL, no name at all, an adapter with a letter in
// its number.
const struct DamagedDestination {
  const char* name;
  bool byName;
  std::string bytes;  // 16 bytes
} kDamagedDestinations[] = {
    {"erased", false, std::string(16, '\xFF')},
    {"address with a G", false, "0123456789AG" + std::string(4, '\0')},
    {"short address", false, "01234" + std::string(11, '\0')},
    {"address of control bytes", false, std::string(12, '\x01') + std::string(4, '\0')},
    {"erased name", true, std::string(16, '\xFF')},
    {"name with a control byte", true,
     "READ\x01"
     "ER-9" +
         std::string(7, '\0')},
    {"name with DEL", true, "READER\x7F" + std::string(9, '\0')},
    {"no name", true, std::string(16, '\0')},
    {"adapter with a letter", true, "UO41--12345X" + std::string(4, '\0')},
};

void ReadBack::ReadDamagedDestinationsThenSaveAndOpen(const std::string& model,
                                                      void (*connect)(SETTINGS&, bool byName),
                                                      const char* expectedConnect) {
  SCOPED_TRACE(model);
  StartOn(model);
  if (HasFatalFailure()) return;
  CPrjTarnelDlg& w = *rig.window;
  sim::ModelReader reading;
  std::string error;
  ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), model, reading, error)) << error;
  testing::ModelFileRoad road(*rig.kit, ModelRowOf(reading.row),
                              plat::IniDocument::Load(rig.folder.Path() + "/ini/" + model + ".ini"),
                              rig.folder.Path() + "/road");
  ASSERT_EQ(road.Fault(), "");
  const std::string saved = rig.folder.DataFolder() + "/read.dat";
  for (const DamagedDestination& d : kDamagedDestinations) {
    SCOPED_TRACE(d.name);
    const ParamImageEnv env = w.ImageEnv();
    std::vector<uint8_t> image = ReaderImage();
    auto s = std::make_unique<SETTINGS>(w.CurrentSettings());
    ASSERT_TRUE(ParamImageToSettings(image, *s, env));
    connect(*s, d.byName);
    std::vector<uint8_t> out(image.size());
    ASSERT_TRUE(WriteParamImageFromBase(image, out, *s, env));
    std::copy(d.bytes.begin(), d.bytes.end(), out.begin() + 368);
    reader.WithDevice([&](ReaderDevice& device) { return device.image = out, 0; });

    Read();
    ASSERT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
    const auto read = std::make_unique<SETTINGS>(w.CurrentSettings());
    const size_t held = read->Bluetooth.destinationKind == 1 ? 16 : 12;
    if (!expectedConnect) {
      EXPECT_EQ(std::string(read->Bluetooth.destination, held), d.bytes.substr(0, held))
          << "the block's destination is what the family reads";
    }
    rig.messages.shown.clear();
    rig.chosenFiles = {saved};
    ASSERT_TRUE(w.SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
    const plat::IniDocument file = plat::IniDocument::Load(saved);
    if (expectedConnect) {
      EXPECT_EQ(file.GetString("BLUETOOTH", "CONNECT"), expectedConnect);
      EXPECT_EQ(file.GetString("BLUETOOTH", "DATA"), "");
    }
    rig.messages.shown.clear();
    rig.chosenFiles = {saved};
    w.RunCommand(32773);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
    const BluetoothValues& opened = w.CurrentSettings().Bluetooth;
    EXPECT_EQ(opened.connectKind, read->Bluetooth.connectKind);
    EXPECT_STREQ(opened.connectData, read->Bluetooth.connectData);
    EXPECT_EQ(opened.destinationKind, read->Bluetooth.destinationKind);
    EXPECT_EQ(
        std::memcmp(opened.destination, read->Bluetooth.destination, sizeof opened.destination), 0);
    EXPECT_EQ(testing::ReopenFault(road, testing::SettingFileKind::Parameters, saved), "");
  }
  rig.window.reset();
}

// Family A's connection towards a device, by address or by local name.
void FamilyAConnection(SETTINGS& s, bool byName) {
  s.Bluetooth.connectMethod = 1;
  s.Bluetooth.connectKind = byName ? 2 : 1;
  std::memset(s.Bluetooth.connectData, 0, sizeof s.Bluetooth.connectData);
  std::strcpy(s.Bluetooth.connectData, byName ? "READER-9" : "0123456789AB");
}

// Families D and B: central towards a Windows PC or Android device, by
// address or by local name.
void CentralConnection(SETTINGS& s, bool byName) {
  s.Bluetooth.connectionDevice = 1;
  s.Bluetooth.linkRole = 0;
  s.Bluetooth.destinationKind = byName ? 1 : 0;
  std::memset(s.Bluetooth.destination, 0, sizeof s.Bluetooth.destination);
  std::strcpy(s.Bluetooth.destination, byName ? "READER-9" : "0123456789AB");
}

// Where family A's block names a destination no file may state, the read
// asks for no connection change, as the agent's file of the same reader
// does: the reader keeps its own, and the save opens again.
TEST_F(ReadBack, FamilyAReadOfAnUnusableDestinationSavesAFileThatOpens) {
  for (const char* model : {"LM41B10", "LM43B10", "RV52B10"}) {
    ReadDamagedDestinationsThenSaveAndOpen(model, FamilyAConnection, "NOCHG");
    if (HasFatalFailure()) return;
  }
}

// Each side of the interface (USB-COM or USB keyboard, Bluetooth SPP or
// HID) and of the adapter's host, read with each of its pages shown.
TEST_F(ReadBack, FamilyAReadSidesComeBackWhicheverPageIsShown) {
  struct Case {
    const char* model;
    std::vector<PageId> pages;
  } cases[] = {
      {"RV41U10", {PageId::Serial, PageId::Keyboard}},
      {"LM43B10", {PageId::Serial, PageId::Keyboard}},
      {"LM41B10", {PageId::UoSerial, PageId::UoUsbserial, PageId::UoUsbhid}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    StartOn(c.model);
    if (HasFatalFailure()) return;
    for (PageId side : c.pages)
      for (PageId shown : c.pages) {
        ReadWithPageShown(side, shown);
        if (HasFatalFailure()) return;
      }
    rig.window.reset();
  }
}

// The adapter switch ticked, a read keeps what the reader's adapter
// settings hold and warns of nothing.
TEST_F(ReadBack, FamilyAReadLeavesTheAdapterSettingsAsRead) {
  StartOn("LM41B10");
  CPrjTarnelDlg& w = *rig.window;
  SETTINGS& s = w.CurrentSettings();
  s.UoHeadTerm.headerChars[0].code = 229;  // HOME
  Send();
  const std::vector<uint8_t> read = ReaderImage();
  // The adapter sheet is the charger category's own item.
  const int sheetNumber = FamilyAPages().Number(PageId::ChargerSheet);
  for (int i = 0; i < w.Tree()->topLevelItemCount(); ++i)
    if (w.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == sheetNumber)
      w.Tree()->setCurrentItem(w.Tree()->topLevelItem(i));
  FramePage* sheet = w.GetPage(sheetNumber);
  ASSERT_NE(sheet, nullptr);
  sheet->Button(1026)->click();  // the UO41/UO42 adapter
  s.UoHeadTerm.headerChars[0].code = 'A';
  Read();
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(s.UoHeadTerm.headerChars[0].code, 229);
  Send();
  EXPECT_EQ(testing::ImageDifferences(ReaderImage(), read), "");
}

// With the simple special-USB mode and the anti-noise change chosen, the
// block sent is the reference record's, whatever the hidden controls hold;
// the record keeps the page's values.
TEST_F(ReadBack, FamilyASimpleSpecialUsbSendsTheReferenceBlock) {
  ASSERT_FALSE(rig.Start("WP43R10").has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  SETTINGS& s = w.CurrentSettings();
  ASSERT_NE(s.SpUsb.availMode, 0) << "the model offers the special USB page";
  const SpUsbValues& reference = w.ModelDefaults().SpUsb;
  s.SpUsb.availSpusbSimplemode = 1;
  s.SpUsb.antinoiseChange = 1;
  s.SpUsb.antinoise = 0;
  auto other = [](int32_t v) { return v == 9 ? 8 : 9; };
  s.SpUsb.suspendedTime = other(reference.suspendedTime);
  s.SpUsb.disconnectTime = other(reference.disconnectTime);
  s.SpUsb.configuredTime = other(reference.configuredTime);
  s.SpUsb.resetKind = 1 - reference.resetKind;
  const SpUsbValues page = s.SpUsb;
  ASSERT_TRUE(w.BuildParamImage());
  const std::vector<uint8_t>& image = w.OutputImage();
  EXPECT_EQ(image[42], reference.suspendedTime);
  EXPECT_EQ(image[43], reference.disconnectTime);
  EXPECT_EQ(image[44], reference.configuredTime);
  EXPECT_EQ((image[41] >> 2) & 1, reference.resetKind);
  EXPECT_EQ(s.SpUsb.suspendedTime, page.suspendedTime) << "the page's values stay";
  EXPECT_EQ(s.SpUsb.resetKind, page.resetKind);
}

// Bytes and bits no converter writes go back as the reader holds them: the
// block read is what the next send starts from.
TEST_F(ReadBack, FamilyABitsNoConverterWritesGoBackAsRead) {
  StartOn("LM41B10");
  CPrjTarnelDlg& w = *rig.window;
  Send();
  ParamImageEnv env = w.ImageEnv();
  env.libraryRecord = nullptr;
  std::vector<uint8_t> owned = OwnedBitsMap(env);
  const size_t length = static_cast<size_t>(w.ParamLength());
  // The reader's reply carries its first check in place of byte 1,023.
  ASSERT_GT(length, 1023u);
  owned[1023] = 0xFF;
  reader.WithDevice([&](ReaderDevice& d) {
    for (size_t n = 0; n < length; ++n)
      d.image[n] = static_cast<uint8_t>((d.image[n] & owned[n]) | (~owned[n] & (n * 37 + 11)));
    return 0;
  });
  std::vector<uint8_t> held = ReaderImage();
  held.resize(length);
  Read();
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  Send();
  std::vector<uint8_t> sent = ReaderImage();
  sent.resize(length);
  EXPECT_EQ(testing::ImageDifferences(sent, held, owned), "");
}

class FamilyBReadBack : public ReadBack {
 protected:
  FamilyBReadBack() : ReadBack(FamilyBKit(), FamilyBWindowKit()) {}
};

// Families B and D keep the destination in their block only: whatever it
// holds, the read saves to a file that opens again with it.
TEST_F(FamilyBReadBack, ReadOfAnUnusableDestinationSavesAFileThatOpens) {
  for (const char* model : {"SQB15B07", "SQB16B07"}) {
    ReadDamagedDestinationsThenSaveAndOpen(model, CentralConnection, nullptr);
    if (HasFatalFailure()) return;
  }
}

// Family B keeps its USB noise-immunity level (byte 41, top two bits) in
// the anti-noise field: a read keeps it, the next send returns it.
TEST_F(FamilyBReadBack, UsbNoiseImmunityComesBack) {
  StartOn("SQB12U07");
  reader.WithDevice([](ReaderDevice& d) { return d.image[41] = 0x40, 0; });
  const std::vector<uint8_t> read = ReaderImage();
  Read();
  EXPECT_EQ(rig.window->CurrentSettings().SpUsb.antinoise, 1);
  Send();
  EXPECT_EQ(testing::ImageDifferences(ReaderImage(), read), "");
}

// A family-D Bluetooth reader with its cradle, on each way it reaches its
// host; the header and terminator page of the way's form.
class FamilyDReadBack : public ReadBack {
 protected:
  static constexpr int kKeyboardGroup = 1159;
  static constexpr int kLists[2][2] = {{1005, 1010}, {1003, 1004}};  // header, terminator
  static constexpr int kUserChecks[2][2] = {{1018, 1020}, {1017, 1019}};
  static constexpr int kSelects[2][2] = {{1034, 1038}, {1026, 1028}};
  FamilyDReadBack() : ReadBack(FamilyDKit(), FamilyDWindowKit()) {
    // The charger's reflect menu after a send through the cradle.
    reflect.setInterval(10);
    QObject::connect(&reflect, &QTimer::timeout, [] {
      if (auto* menu = qobject_cast<CDlgCradleReflectMenu*>(QApplication::activeModalWidget()))
        menu->accept();
    });
    reflect.start();
  }
  // The header and terminator page after the interface item `way`.
  FramePage* HeadTermAfter(PageId way) {
    Show(way);
    Show(PageId::HeadTerm);
    return HasFatalFailure() ? nullptr : rig.window->CurrentPage();
  }
  // The user-defined header and terminator of the form, each "7" picked as
  // a user does: the box ticked, SELECT, the character picked, OK, and
  // "Replace?" answered OK.
  void PickSevens(FramePage* page, bool keyboard) {
    QTimer picker;
    picker.setInterval(10);
    QObject::connect(&picker, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<CSelectAscii*>(QApplication::activeModalWidget())) {
        emit dialog->BasicTable()->cellDoubleClicked(7, 3);  // '7'
        dialog->OnOK();
      }
    });
    picker.start();
    for (int i = 0; i < 2; ++i) {
      if (!page->Checked(kUserChecks[keyboard][i])) page->Button(kUserChecks[keyboard][i])->click();
      rig.messages.answers.clear();
      rig.messages.QueueAnswer(plat::MsgAnswer::Ok);
      page->Button(kSelects[keyboard][i])->click();
    }
    picker.stop();
    rig.messages.answers.clear();
  }

  QTimer reflect;
};

TEST_F(FamilyDReadBack, ReadOfAnUnusableDestinationSavesAFileThatOpens) {
  for (const char* model : {"NVB45B07", "NVB41BC07"}) {
    ReadDamagedDestinationsThenSaveAndOpen(model, CentralConnection, nullptr);
    if (HasFatalFailure()) return;
  }
}

// The characters of a user-defined string up to its end: what the reader
// sends.
std::string Sent(const CHAR_CELL* cells) {
  std::string out;
  for (int i = 0; i < 4 && cells[i].code > 0 && cells[i].code < kCellEmpty; ++i)
    out += static_cast<char>(cells[i].code);
  return out;
}

// On each way to the host the page shows that way's form, and a
// user-defined header and terminator "7" come back from the reader in it:
// through the cradle as a serial or a keyboard device, and directly as a
// Bluetooth keyboard.
TEST_F(FamilyDReadBack, UserDefinedHeaderAndTerminatorComeBackOnEachWayToTheHost) {
  // Every way offered, the Bluetooth SDK too.
  plat::WriteProfileString(rig.folder.Path() + "/ini/NVB41BC07.ini", "HOST_CONNECTION",
                           "DIRECT_BT_SDK", "ON");
  StartOn("NVB41BC07");
  if (HasFatalFailure()) return;
  struct Way {
    PageId item;
    bool keyboard;
  } ways[] = {{PageId::Serial, false},
              {PageId::Keyboard, true},
              {PageId::BluetoothKeyboard, true},
              {PageId::BluetoothSdk, false}};
  for (const Way& way : ways) {
    SCOPED_TRACE(static_cast<int>(way.item));
    FramePage* page = HeadTermAfter(way.item);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Shown(kKeyboardGroup), way.keyboard);
    PickSevens(page, way.keyboard);
    Send();
    Read();
    Show(PageId::HeadTerm);
    page = rig.window->CurrentPage();
    EXPECT_EQ(page->Shown(kKeyboardGroup), way.keyboard) << "the form after the read";
    const HeadTermValues& read = rig.window->CurrentSettings().HeadTerm;
    EXPECT_EQ(way.keyboard ? read.keyboardHeaderUser : read.headerUser, 1);
    EXPECT_EQ(way.keyboard ? read.keyboardTerminatorUser : read.terminatorUser, 1);
    EXPECT_EQ(Sent(way.keyboard ? read.keyboardHeaderChars : read.headerChars), "7");
    EXPECT_EQ(Sent(way.keyboard ? read.keyboardTerminatorChars : read.terminatorChars), "7");
  }
}

// Through the cradle as a keyboard the adapter's strings carry the keyboard
// form's header and terminator: the send asks whether to go on without a
// substitution character exactly when the form sends none ("NONE"), whatever
// the last read held.
TEST_F(FamilyDReadBack, SubstitutionQuestionFollowsTheKeyboardFormSent) {
  StartOn("NVB41BC07");
  if (HasFatalFailure()) return;
  FramePage* page = HeadTermAfter(PageId::Keyboard);
  ASSERT_NE(page, nullptr);
  for (int check : kUserChecks[1])
    if (page->Checked(check)) page->Button(check)->click();
  for (int preset : {0, 1, 0, 2}) {
    SCOPED_TRACE(preset);
    for (int list : kLists[1])
      qobject_cast<QComboBox*>(page->Control(list))->setCurrentIndex(preset);
    rig.messages.answers.assign(1, plat::MsgAnswer::Yes);
    Send();
    const std::vector<std::string> texts = rig.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), LoadResString(ids::kAdapterSubstitution)),
              preset == 0 ? 1 : 0)
        << ::testing::PrintToString(texts);
    rig.messages.answers.clear();
    Read();
    Show(PageId::HeadTerm);
    page = rig.window->CurrentPage();
  }
}

// Through the charger the reader's own link is the charger's: a trip
// through the Bluetooth keyboard and back sends the block sent before it.
TEST_F(FamilyDReadBack, AnItemThroughTheChargerSendsTheSameAfterADirectItem) {
  StartOn("NVB41BC07");
  if (HasFatalFailure()) return;
  const PageId kWay[] = {PageId::UoUsbserial, PageId::Serial};
  for (PageId id : kWay) Show(id);
  Send();
  const std::vector<uint8_t> before = ReaderImage();
  EXPECT_EQ(before[39] & 0x03, 0) << "the reader's link to the charger is serial";
  Show(PageId::BluetoothKeyboard);
  for (PageId id : kWay) Show(id);
  Send();
  EXPECT_EQ(testing::ImageDifferences(ReaderImage(), before), "");
}

// A user-defined keyboard header and terminator set with the Bluetooth
// keyboard and sent through the charger: every character of them reaches
// the charger's bytes, and what "Load set data" takes goes back unchanged
// with the next send.
TEST_F(FamilyDReadBack, AUserHeaderThroughTheChargerComesBackAsSent) {
  StartOn("NVB41BC07");
  if (HasFatalFailure()) return;
  const struct { std::string texts[2]; } kForms[] = {{{"WXYZ", "1234"}}, {{"A", ""}}};
  for (const auto& form : kForms) {
    for (const PageId item : {PageId::Keyboard, PageId::Serial}) {
      SCOPED_TRACE(::testing::Message() << form.texts[0] << " " << static_cast<int>(item));
      FramePage* page = HeadTermAfter(PageId::BluetoothKeyboard);
      ASSERT_NE(page, nullptr);
      for (int i = 0; i < 2; ++i) {
        if (!page->Checked(kUserChecks[1][i])) page->Button(kUserChecks[1][i])->click();
        if (form.texts[i].empty()) continue;
        testing::PickerAnswer picker(form.texts[i]);
        rig.messages.answers.assign(1, plat::MsgAnswer::Ok);  // "Replace?"
        page->Button(kSelects[1][i])->click();
        rig.messages.answers.clear();
      }
      Show(item);
      Send();
      const std::vector<uint8_t> sent = ReaderImage();
      if (form.texts[0] == "WXYZ") {
        EXPECT_EQ(std::string(sent.begin() + 418, sent.begin() + 422), "WXYZ");
        EXPECT_EQ(std::string(sent.begin() + 426, sent.begin() + 430), "1234");
        EXPECT_EQ(std::string(sent.begin() + 768, sent.begin() + 776), "WXYZ1234");
        EXPECT_EQ(sent[37], 0xEE);
      }
      Read();
      Send();
      EXPECT_EQ(testing::ImageDifferences(ReaderImage(), sent), "");
    }
  }
}

// A send lets go of the link by the record it sends, not by the window's:
// on a model with the charger the block never asks the reader to keep the
// link (the record as sent holds no settings change), so "Update set data"
// closes the port though the window's record asks to keep it and the link
// is to stay open between commands.
TEST_F(FamilyDReadBack, TheSendLetsGoOfTheLinkByTheRecordAsSent) {
  StartOn("NVB41BC07");
  if (HasFatalFailure()) return;
  CPrjTarnelDlg& w = *rig.window;
  w.Link().SetAutoClose(false);
  // As a file or a reader's block with the bit set gives it.
  w.CurrentSettings().Bluetooth.settingsChange = 1;
  Send();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(w.Link().IsPortOpen());
  EXPECT_EQ(w.CurrentSettings().Bluetooth.settingsChange, 1) << "the window's record stays";
}

}  // namespace
}  // namespace tarnel
