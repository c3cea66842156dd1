// The Bluetooth page in the window of every Bluetooth sample model of the
// library: what the page does not show of the Bluetooth group travels through
// its load and store byte for byte.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <cstring>
#include <memory>

#include "launch_data/model_list.h"
#include "settings/link/tools/link_texts.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/library_globals.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/program_folder.h"

namespace tarnel {
namespace {

std::vector<MTYPE_DATA> BluetoothModels(const std::string& folder) {
  std::vector<MTYPE_DATA> rows, out;
  launch::ReadModelList(launch::ModelListPath(folder), rows);
  for (const MTYPE_DATA& r : rows)
    if (r.inUse && launch::Str(r.family) == "D" && launch::Str(r.interfaceKind) == "B")
      out.push_back(r);
  return out;
}

struct Windows {
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  Windows() {
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
  }
  // A started window of the model, offline.
  std::unique_ptr<CPrjTarnelDlg> Start(const MTYPE_DATA& row) {
    START_DATA start{};
    launch::SetText(start.port, "/dev/ttyS0");
    launch::SetText(start.modelName, launch::Str(row.modelName));
    launch::SetText(start.baud, "38400");
    start.model = row;
    Library().launch = start;
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    EXPECT_FALSE(w->StartUp().has_value());
    return w;
  }
};

TEST(BluetoothPageWindow, UnshownGroupFieldsSurviveOnEveryBluetoothModel) {
  Windows windows;
  const std::vector<MTYPE_DATA> models = BluetoothModels(windows.folder.Path());
  ASSERT_FALSE(models.empty());
  for (const MTYPE_DATA& row : models) {
    SCOPED_TRACE(launch::Str(row.modelName));
    auto w = windows.Start(row);
    const int index = FamilyDPages().Number(PageId::Bluetooth);
    FramePage* page = w->BuildPage(index);
    ASSERT_NE(page, nullptr);

    // Odd values in what only the specific settings and the link edit.
    auto& b = w->CurrentSettings().Bluetooth;
    std::memset(b.destination, 0xA7, sizeof b.destination);
    b.autoDisconnectMinutes = 0x12345678;
    b.sniffModeOff = 0xC3;
    b.virtualKeyboardTimer = -9;
    b.waitingTimeIndex = 77;
    std::memset(b.connectData, 0x5C, sizeof b.connectData);
    auto before = std::make_unique<SETTINGS>(w->CurrentSettings());
    w->LoadPage(index);
    for (int id : {bt_page::kHid, bt_page::kSpp}) page->Button(id)->click();
    page->Button(before->Bluetooth.service == 1 ? bt_page::kHid : bt_page::kSpp)->click();
    w->StorePage(index);
    // Choosing a profile sets the keyboard mode of the window's record.
    before->Bluetooth.profile = w->CurrentSettings().Bluetooth.profile;
    EXPECT_EQ(0, std::memcmp(before.get(), &w->CurrentSettings(), sizeof(SETTINGS)));
  }
}

// The window runs the specific settings on the page's copy: OK keeps the
// dialog's fields for the page's store, Cancel drops them.
TEST(BluetoothPageWindow, SpecificSettingsRunOnThePagesCopy) {
  Windows windows;
  const std::vector<MTYPE_DATA> models = BluetoothModels(windows.folder.Path());
  ASSERT_FALSE(models.empty());
  for (bool ok : {true, false}) {
    auto w = windows.Start(models.front());
    const int index = FamilyDPages().Number(PageId::Bluetooth);
    FramePage* page = w->BuildPage(index);
    ASSERT_NE(page, nullptr);
    w->CurrentSettings().Bluetooth.sniffModeOff = 1;
    w->LoadPage(index);
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
      if (!dialog) return;
      ran = true;
      if (auto* sniff = Control<QCheckBox>(dialog, 1020)) sniff->setChecked(true);
      ok ? dialog->OnOk() : dialog->reject();
    });
    page->Button(bt_page::kSpecific)->click();
    EXPECT_TRUE(ran);
    w->StorePage(index);
    EXPECT_EQ(w->CurrentSettings().Bluetooth.sniffModeOff, ok ? 0 : 1);
  }
}

}  // namespace
}  // namespace tarnel
