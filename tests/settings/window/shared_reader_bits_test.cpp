// Where the reader keeps two pages' settings in the same bits, the page that
// does not decide them shows, greyed, what the other sets, and both come
// back the same from a file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::ItemOf;
using testing::PagesOf;
using testing::SampleCase;
using testing::ValueOf;

struct SharedBitsCase {
  const char* model;
  PageId set;
  int control;
  const char* typed;  // typed into the box; a click where empty
  PageId shown;
  int shownControl;
  const char* expected;              // what the greyed control shows
  int (*recorded)(const SETTINGS&);  // the following setting in the record
  int recordedValue;
  int reveal = 0;  // a click on the shown page that shows the control (0: shown already)
};

void PrintTo(const SharedBitsCase& c, std::ostream* os) {
  *os << c.model << " page " << static_cast<int>(c.shown) << " control " << c.shownControl;
}

class SharedReaderBits : public ::testing::TestWithParam<SharedBitsCase> {
 protected:
  CPrjTarnelDlg& Start() {
    EXPECT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    return w;
  }
  static QWidget* Show(CPrjTarnelDlg& w, PageId page, int control) {
    QTreeWidgetItem* item = ItemOf(w, w.Pages().Number(page));
    if (!item) return nullptr;
    w.Tree()->setCurrentItem(item);
    return w.CurrentPage()->Control(control);
  }
  void ExpectShown(CPrjTarnelDlg& w, const std::string& when) {
    QWidget* control = Show(w, GetParam().shown, GetParam().shownControl);
    ASSERT_NE(control, nullptr) << when;
    if (GetParam().reveal) w.CurrentPage()->Button(GetParam().reveal)->click();
    EXPECT_TRUE(control->isVisible()) << when;
    EXPECT_FALSE(control->isEnabled()) << when;
    EXPECT_EQ(ValueOf(control), GetParam().expected) << when;
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
      w.CurrentPage()->grab().save(QString("%1/shared_bits_%2_page_%3_%4.png")
                                       .arg(folder, GetParam().model)
                                       .arg(static_cast<int>(GetParam().shown))
                                       .arg(qgetenv("LANG").left(2)));
  }
  void SetUp() override { sample_.emplace(rig, SampleCase{GetParam().model, "en_US.UTF-8"}); }
  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
};

TEST_P(SharedReaderBits, TheDecidingPageIsShownOnTheOther) {
  const SharedBitsCase& c = GetParam();
  CPrjTarnelDlg& w = Start();
  QWidget* control = Show(w, c.set, c.control);
  ASSERT_NE(control, nullptr);
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    w.Tree()->setFocus();
  } else {
    qobject_cast<QAbstractButton*>(control)->click();
  }
  // Stored on leaving, without opening the following page: the record,
  // which the settings report reads, already holds what it follows.
  QTreeWidgetItem* first = ItemOf(w, PagesOf(w).front());
  ASSERT_NE(first, nullptr);
  w.Tree()->setCurrentItem(first);
  EXPECT_EQ(c.recorded(w.CurrentSettings()), c.recordedValue) << "before the page is opened";
  ExpectShown(w, "after the change");
  const std::string file = rig.folder.DataFolder() + "/shared.dat";
  rig.chosenFiles = {file};
  w.RunCommand(32772);
  CPrjTarnelDlg& opened = Start();
  rig.chosenFiles = {file};
  opened.RunCommand(32773);
  ExpectShown(opened, "opened from the file");
}

int ScanModeTime(const SETTINGS& s) { return s.ReadMode.secondScanPrevention; }
int SensorMode(const SETTINGS& s) { return s.ExpsrCtrlA.sensor; }
int BinaryThreshold(const SETTINGS& s) { return s.Binary.threshold; }
int BrightnessMode(const SETTINGS& s) { return s.Expctrl.mode; }

const SharedBitsCase kSharedBits[] = {
    // The double-read prevention time is the scan mode's prevention time.
    {"WP53R10", PageId::Read2prevent, 1015, "25", PageId::ReadMode, 1015, "\"25\"", ScanModeTime,
     25},
    {"SQB12U07", PageId::Read2prevent, 1015, "25", PageId::ReadMode, 1015, "\"25\"", ScanModeTime,
     25},
    // The sensor mode is the subject's "Displayed on a LCD" bit (clear for paper).
    {"WP53R10", PageId::ReadTarget, 1046, "", PageId::ExpsrCtrl, 1061, "on", SensorMode, 0},
    // A manual DPM read mode puts its condition in the binary threshold's
    // bits and sets the brightness mode's bit.
    // The threshold shows with the binary conversion's manual mode.
    {"WP53R10", PageId::DpmRdMd, 1310, "", PageId::Binary, 1307, "6", BinaryThreshold, 6, 1310},
    {"WP53R10", PageId::DpmRdMd, 1310, "", PageId::Expctrl, 1007, "on", BrightnessMode, 1},
};

INSTANTIATE_TEST_SUITE_P(Models, SharedReaderBits, ::testing::ValuesIn(kSharedBits),
                         [](const ::testing::TestParamInfo<SharedBitsCase>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tarnel
