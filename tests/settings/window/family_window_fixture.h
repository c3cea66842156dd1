#pragma once
// A test of one family's main window: the rig runs the family's kits; the
// window and the family's string rows go when the test ends.
#include <gtest/gtest.h>

#include <QComboBox>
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
#include "settings/core/strings/string_ids.h"
#include "tests/settings/window/model_launch.h"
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
  // Each model with its definition damaged in each way starts on every
  // default after one box that names the file; a missing one starts so
  // without a box. The defaults keep the link of the model's row: every item
  // of the tree is named and opens a page with a caption and no list
  // without a choice.
  void ExpectDamagedDefinitionsStartOnDefaults(std::initializer_list<const char*> models) {
    auto forms = DamagedDefinitionForms();
    forms.emplace_back("missing", std::string());
    for (const char* model : models) {
      const std::string path = rig.folder.Path() + "/ini/" + model + ".ini";
      const MTYPE_DATA row = RowOf(rig.folder.Path(), model);
      const std::string_view kind = launch::Text(row.interfaceKind);
      const int link = kind == "U" ? 0 : kind == "B" ? 2 : 1;
      for (const auto& [form, text] : forms) {
        SCOPED_TRACE(std::string(model) + " " + form);
        const bool missing = std::string_view(form) == "missing";
        if (missing)
          std::filesystem::remove(path);
        else
          ASSERT_TRUE(plat::WriteFileAtomically(path, text));
        rig.messages.shown.clear();
        CPrjTarnelDlg& w = Start(model);
        const std::vector<std::string> shown = rig.Texts();
        if (missing) {
          EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
        } else {
          ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
          EXPECT_EQ(shown[0], FormatResString(ids::kModelDefinitionUnreadable, {path}));
          EXPECT_EQ(rig.messages.shown[0].kind, plat::MsgKind::Error);
        }
        EXPECT_EQ(w.CurrentSettings().Head.interfaceType, link);
        EXPECT_FALSE(TreePages(w).empty());
        rig.messages.shown.clear();
        for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
          const QString name = (*it)->text(0);
          EXPECT_FALSE(name.trimmed().isEmpty())
              << "page " << (*it)->data(0, Qt::UserRole).toInt() << " without a name";
          if (!(*it)->parent()) continue;
          w.SelectTreeItem(*it);
          EXPECT_FALSE(w.PageCaption().trimmed().isEmpty()) << name.toStdString();
          // No list without a choice, as a default file read for another link leaves.
          FramePage* page = w.CurrentPage();
          if (!page) continue;
          for (QComboBox* box : page->findChildren<QComboBox*>()) {
            EXPECT_TRUE(!box->isVisibleTo(page) || box->currentIndex() >= 0)
                << name.toStdString() << " list " << box->property("controlId").toInt();
          }
        }
        EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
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
