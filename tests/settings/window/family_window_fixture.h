#pragma once
// A test of one family's main window: the rig runs the family's kits; the
// window and the family's string rows go when the test ends.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <string>
#include <vector>

#include "data/pictures/library_pictures.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/damaged_definitions.h"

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
  // Each model with its definition damaged in each way, or missing, starts
  // on every default with nothing shown: as RS-232C, with its page tree.
  void ExpectDamagedDefinitionsStartOnDefaults(std::initializer_list<const char*> models) {
    auto forms = DamagedDefinitionForms();
    forms.emplace_back("missing", std::string());
    for (const char* model : models) {
      const std::string path = rig.folder.Path() + "/ini/" + model + ".ini";
      for (const auto& [form, text] : forms) {
        SCOPED_TRACE(std::string(model) + " " + form);
        if (std::string_view(form) == "missing")
          std::filesystem::remove(path);
        else
          ASSERT_TRUE(plat::WriteFileAtomically(path, text));
        rig.messages.shown.clear();
        CPrjTarnelDlg& w = Start(model);
        EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
        EXPECT_EQ(w.CurrentSettings().Head.interfaceType, 1);
        EXPECT_FALSE(TreePages(w).empty());
      }
    }
  }
  // The page numbers under the tree's headings, in the tree's order.
  static std::vector<int> TreePages(const CPrjTarnelDlg& w) {
    std::vector<int> out;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->parent()) out.push_back((*it)->data(0, Qt::UserRole).toInt());
    return out;
  }

  // The icon shows the picture, pixel for pixel at its size.
  static bool Shows(const QIcon& icon, const QPixmap& picture) {
    if (icon.isNull() || picture.isNull()) return false;
    const auto pixels = [](const QPixmap& p) {
      return p.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    return pixels(icon.pixmap(picture.size())) == pixels(picture);
  }
  // The tree's images and the window icon are the library's pictures: the
  // model's category picture on every category but the charger's or the
  // adapter's, the page pictures on the pages, `icon` as the window's.
  static void ExpectModelPictures(const CPrjTarnelDlg& w, std::string_view library, int category,
                                  int icon, const std::string& model) {
    const auto bitmap = [&](int id) {
      return pictures::LibraryBitmap(library, id, pictures::Palette::Light);
    };
    int categories = 0, pages = 0;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      const QIcon shown = (*it)->icon(0);
      switch ((*it)->data(0, Qt::UserRole + 1).toInt()) {
        case 2:
          ++categories;
          EXPECT_TRUE(Shows(shown, bitmap(category)))
              << model << " " << (*it)->text(0).toStdString();
          break;
        case 3:
          EXPECT_TRUE(Shows(shown, bitmap(205))) << model;
          break;
        default:
          ++pages;
          EXPECT_TRUE(Shows(shown, bitmap(131)) || Shows(shown, bitmap(133))) << model;
      }
    }
    EXPECT_GT(categories, 3) << model;
    EXPECT_GT(pages, 10) << model;
    EXPECT_TRUE(Shows(w.windowIcon(),
                      pictures::LibraryIcon(library, icon, pictures::Palette::Light).pixmap(16)))
        << model << " icon " << icon;
  }

  WindowRig rig;
};

}  // namespace tarnel::testing
