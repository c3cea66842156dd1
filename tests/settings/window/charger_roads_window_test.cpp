// A reader with its charger on the file road: what an item through the
// charger saves does not depend on the items chosen before it, a keyboard
// header and terminator saved through the charger open and save as they
// were saved, and every user-defined character reaches the charger's bytes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/picker_answer.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr char kModel[] = "NVB41BC07";
// The keyboard form of the header and terminator page: user-defined boxes
// and their SELECT buttons, header first.
constexpr int kUserBoxes[] = {1017, 1019};
constexpr int kSelects[] = {1026, 1028};

// A saved file's lines but its name and date.
std::vector<std::string> Saved(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Date=", 0) != 0 && line.rfind("Name=", 0) != 0) out.push_back(line);
  return out;
}

// The lines of two saves that differ, each as "first -> second".
std::string Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string out;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
    if (x != y) out += x + " -> " + y + "\n";
  }
  return out;
}

// Image bytes [first, first + count) of one data line as the file holds
// them.
std::string BytesOf(const std::vector<std::string>& lines, int first, int count) {
  const std::string key = "Data" + std::to_string(first / 16 + 1) + "=";
  for (const std::string& line : lines)
    if (line.rfind(key, 0) == 0) return line.substr(key.size() + 2 * (first % 16), 2 * count);
  return "no " + key;
}

class ChargerRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_.emplace(rig, testing::SampleCase{kModel, "en_US.UTF-8"});
    ASSERT_FALSE(rig.Start(kModel).has_value()) << ::testing::PrintToString(rig.Texts());
    sample_->Release();
  }

  // The interface item (or adapter page) chosen through its tree item.
  void Choose(PageId id) {
    CPrjTarnelDlg& w = *rig.window;
    QTreeWidgetItem* item = w.FindPageTreeItem(id);
    ASSERT_NE(item, nullptr) << static_cast<int>(id);
    w.SelectTreeItem(item);
    ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(id)) << static_cast<int>(id);
  }
  // The keyboard header and terminator user-defined, each picked as `texts`
  // gives it; an empty text ticks the box only.
  void PickUserForms(const std::string (&texts)[2]) {
    FramePage* page = rig.ShowPage(PageId::HeadTerm);
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 2; ++i) {
      if (!page->Checked(kUserBoxes[i])) page->Button(kUserBoxes[i])->click();
      ASSERT_TRUE(page->Checked(kUserBoxes[i]));
      if (texts[i].empty()) continue;
      testing::PickerAnswer picker(texts[i]);
      rig.messages.answers.assign(1, plat::MsgAnswer::Ok);  // "Replace?"
      page->Button(kSelects[i])->click();
      rig.messages.answers.clear();
    }
  }
  std::string SaveAs(const std::string& name) {
    const std::string path = rig.folder.DataFolder() + "/" + name;
    rig.chosenFiles = {path};
    rig.messages.shown.clear();
    EXPECT_TRUE(rig.window->SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
    return path;
  }
  void Open(const std::string& path) {
    rig.chosenFiles = {path};
    rig.messages.shown.clear();
    rig.window->OpenDatFile();
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
};

// Through the charger the reader's own link is the charger's: a trip
// through the Bluetooth keyboard and back saves the file saved before it.
TEST_F(ChargerRoads, AnItemThroughTheChargerSavesTheSameAfterADirectItem) {
  const struct {
    PageId adapter, item;
  } kWays[] = {{PageId::UoUsbserial, PageId::Serial}, {PageId::UoUsbhid, PageId::Keyboard}};
  for (const auto& way : kWays) {
    SCOPED_TRACE(static_cast<int>(way.item));
    Choose(way.adapter);
    Choose(way.item);
    const std::vector<std::string> before = Saved(SaveAs("before.dat"));
    EXPECT_EQ(BytesOf(before, 39, 1), "00") << "the reader's link to the charger is serial";
    rig.messages.shown.clear();
    Choose(PageId::BluetoothKeyboard);
    Choose(way.adapter);
    Choose(way.item);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{});
    EXPECT_EQ(Differences(before, Saved(SaveAs("after.dat"))), "");
  }
}

// A user-defined keyboard header and terminator set with the Bluetooth
// keyboard, then saved through the charger: the file opens and saves as
// itself. Through the charger the block keeps them as the charger's bytes,
// so a string that is a preset's bytes or empty is saved as that preset.
TEST_F(ChargerRoads, AUserHeaderThroughTheChargerReopensAsItself) {
  const struct {
    const char* what;
    std::string texts[2];
  } kCases[] = {{"one picked character, an empty terminator", {"A", ""}},
                {"characters, a preset's CR", {"AB", "\r"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (const PageId item : {PageId::Keyboard, PageId::Serial}) {
      SCOPED_TRACE(static_cast<int>(item));
      Choose(PageId::BluetoothKeyboard);
      PickUserForms(c.texts);
      Choose(item);
      const std::string saved = SaveAs("saved.dat");
      Open(saved);
      EXPECT_EQ(Differences(Saved(saved), Saved(SaveAs("again.dat"))), "");
    }
  }
}

// Every character of a four-character header and terminator reaches the
// charger's bytes of the saved file, and the keyboard form's own.
TEST_F(ChargerRoads, FourUserCharactersReachTheChargersBytes) {
  for (const PageId item : {PageId::Keyboard, PageId::Serial}) {
    SCOPED_TRACE(static_cast<int>(item));
    Choose(PageId::BluetoothKeyboard);
    PickUserForms({"WXYZ", "1234"});
    Choose(item);
    const std::vector<std::string> saved = Saved(SaveAs("four.dat"));
    EXPECT_EQ(BytesOf(saved, 418, 4), "5758595A");
    EXPECT_EQ(BytesOf(saved, 426, 4), "31323334");
    EXPECT_EQ(BytesOf(saved, 768, 8), "5758595A31323334");
    EXPECT_EQ(BytesOf(saved, 37, 1), "EE");
  }
}

}  // namespace
}  // namespace tarnel
