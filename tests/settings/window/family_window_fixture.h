#pragma once
// A test of one family's main window: the rig runs the family's kits; the
// window and the family's string rows go when the test ends.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel::testing {

class FamilyWindowTest : public ::testing::Test {
 protected:
  FamilyWindowTest(const FamilyKit& kit, const FamilyWindowKit& windowKit) {
    rig.kit = &kit;
    rig.windowKit = &windowKit;
  }
  ~FamilyWindowTest() override { rig.window.reset(); }
  // Starts offline; a start that ends fails the test.
  CPrjTarnelDlg& Start(const std::string& model) {
    const std::optional<int> end = rig.Start(model);
    EXPECT_FALSE(end.has_value()) << model << " ended with " << end.value_or(0);
    return *rig.window;
  }
  // Sets a key of a model's definition in the rig's program folder.
  void SetKey(const std::string& model, const char* section, const char* key, const char* value) {
    plat::WriteProfileString(rig.folder.Path() + "/ini/" + model + ".ini", section, key, value);
  }
  // The page numbers under the tree's headings, in the tree's order.
  static std::vector<int> TreePages(const CPrjTarnelDlg& w) {
    std::vector<int> out;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->parent()) out.push_back((*it)->data(0, Qt::UserRole).toInt());
    return out;
  }

  WindowRig rig;
};

}  // namespace tarnel::testing
