// The setting-barcode cell sizes by family and series, and the Setting
// Information dialog that lists them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "settings/core/pickers/cell_sizes.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/window/dialogs/setting_info_dialog.h"

namespace tarnel {
namespace {

TEST(CellSizes, FamilyAAddsTinyAndStartsSmallOnWp43) {
  struct Case {
    const FamilyKit* kit;
    const char* series;
    std::vector<int> sizes;
    int initial;
  };
  const Case cases[] = {
      {&FamilyAKit(), "WP43", {8, 10, 12, 6}, 0},
      {&FamilyAKit(), "RV41", {8, 10, 12, 6}, 1},
      {&FamilyDKit(), "NVR41", {8, 10, 12}, 1},
  };
  for (const Case& c : cases) {
    const CellSizeChoices list = CellSizesFor(c.kit->modelRules, c.series);
    std::vector<int> sizes;
    for (const CellSizeChoice& e : list.entries) sizes.push_back(e.cellSize);
    EXPECT_EQ(sizes, c.sizes) << c.series;
    EXPECT_EQ(list.initial, c.initial) << c.series;
  }
}

TEST(CellSizes, TheDialogListsTinyAndItPrintsWithCellSix) {
  const ScopedLibraryTexts texts(FamilyAKit().stringRows);
  plat::RecordingMessageBox messages;
  CSettingInfo dialog(messages, true);
  dialog.SetDisplayChoices(true, true);
  dialog.SetCellSizes(CellSizesFor(FamilyAKit().modelRules, "WP43"));
  dialog.OnInitDialog();
  QComboBox* list = dialog.CellSizeList();
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(list->itemText(3).toStdString(), "Tiny");
  list->setCurrentIndex(3);
  dialog.VersionEdit()->setText("1.00");
  dialog.OnOK();
  EXPECT_EQ(dialog.cellSize, 6);
}

// The comment box takes 300 characters; family A's Japanese message names
// the limit in both character widths, so it never says fewer than the box takes.
TEST(CellSizes, TheDialogsJapaneseCommentLimitNamesBothWidths) {
  const ScopedLibraryTexts texts(FamilyAKit().stringRows);
  SetLanguage(plat::Language::Japanese);
  plat::RecordingMessageBox messages;
  CSettingInfo dialog(messages, false);
  dialog.CommentEdit()->setPlainText(QString(301, QChar('x')));
  SetLanguage(plat::Language::English);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "コメントは全角150文字（半角300文字）以内で入力してください。");
}

}  // namespace
}  // namespace tarnel
