/*
 * Checks that disabling a dialog's controls through the Qt wrapper also hides them, reaches into
 * group boxes, stops at a nested dialog and can be undone.
 */
#include "settings/core/qt/core_qt_bridges.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace tarnel {
namespace {

QWidget* WithId(QWidget* w, int id) {
  w->setProperty("controlId", id);
  return w;
}

TEST(WidgetDialogControls, SwitchesOwnControlsAndLeavesNestedDialogs) {
  QDialog dialog;
  auto* box = new QGroupBox(&dialog);
  auto* edit = WithId(new QLineEdit(box), 1001);  // inside a group box: still the dialog's
  auto* button = WithId(new QPushButton(&dialog), 2000);
  // Id 999 lies below the ids switched here, 1001 and 2000, so this button has to stay enabled.
  auto* outOfRange = WithId(new QPushButton(&dialog), 999);
  auto* nested = new QDialog(&dialog);
  auto* nestedEdit = WithId(new QLineEdit(nested), 1002);
  dialog.show();
  // A nested QDialog is a window of its own, so showing its parent does not show it.
  nested->show();

  WidgetDialogControls controls(&dialog);
  EnableDialogControls(controls, false);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_TRUE(edit->isHidden());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(outOfRange->isEnabled());
  EXPECT_TRUE(nestedEdit->isEnabled());
  EXPECT_FALSE(nestedEdit->isHidden());
  EnableDialogControls(controls, true);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(button->isHidden());
}

}  // namespace
}  // namespace tarnel
