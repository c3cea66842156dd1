// A model definition that is damaged, or missing, in every family: the
// window says so once and opens the model on the link of its model-list row,
// at the start and through Set → Options, with every tree item named and the
// interface items the model offers on its whole definition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "platform/files.h"
#include "settings/core/files/default_files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/window/library_globals.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"
#include "tests/support/damaged_definitions.h"

namespace tarnel {
namespace {

using testing::WindowRig;

// One damage done to a shipped definition file: its text changed, or the
// file gone (nullopt).
using Damage = std::function<std::optional<std::string>(std::string)>;

Damage Replace(std::string from, std::string to) {
  return [from, to](std::string text) -> std::optional<std::string> {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
}
// Bytes of the text after `anchor` flipped into others, none of them NUL.
Damage Garble(std::string anchor, std::vector<int> offsets) {
  return [anchor, offsets](std::string text) -> std::optional<std::string> {
    const size_t at = text.find(anchor);
    EXPECT_NE(at, std::string::npos) << anchor;
    if (at == std::string::npos) return text;
    for (int offset : offsets) text[at + offset] = static_cast<char>(text[at + offset] ^ 0x9C);
    return text;
  };
}
Damage WholeText(std::string replacement) {
  return [replacement](std::string) -> std::optional<std::string> { return replacement; };
}
// The text from `from` up to (not with) the next `to`.
Damage Cut(std::string from, std::string to) {
  return [from, to](std::string text) -> std::optional<std::string> {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return text;
    const size_t end = text.find(to, at + from.size());
    return text.erase(at, end == std::string::npos ? end : end - at);
  };
}
Damage Removed() {
  return [](std::string) -> std::optional<std::string> { return std::nullopt; };
}

// The models whose interface items, on their whole definitions, a damaged
// start offers together: the model's own, unless its row cannot tell them.
using Like = std::vector<const char*>;

// Family B's Bluetooth row cannot tell its reader with the adapter (and no
// keyboard) from the one without: a damaged one offers what either does.
const Like kFamilyBBluetooth = {"SQB15B07", "SQB16B07"};
// Family D's Bluetooth row cannot tell the reader that comes with its
// charger: a damaged one opens as the reader without.
const Like kFamilyDBluetooth = {"NVB45B07"};

struct DamageCase {
  const char* model;
  const char* what;
  Damage damage;
  Like like = {};
};

// The shipped definitions, damaged as a user finds them: one character,
// garbled bytes in a value, a name, a line's '=' or a line end, a switch in
// lower case, the forms that are no definition at all, and a file that is
// gone.
std::vector<DamageCase> Cases() {
  std::vector<DamageCase> cases = {
      {"NVR45U07", "one character", Replace("TYPE=USB", "TYPE=U5B")},
      {"SQB12U07", "one character", Replace("TYPE=USB", "TYPE=U5B")},
      {"LM52U10", "one character", Replace("TYPE=USB", "TYPE=U5B")},
      {"LM41B10", "garbled value", Garble("TYPE=BLUETOOTH", {7, 9})},
      {"NVB45B07", "garbled section", Garble("[SERIALTYPE]", {4, 5})},
      {"SQB15B07", "garbled '='", Garble("TYPE=BLUETOOTH", {4}), kFamilyBBluetooth},
      {"RV41U16", "garbled key", Garble("TYPE=USB", {1})},
      {"NVR41R08", "switch in lower case",
       Replace("VIA_CRADLE_USB_COM=ON", "VIA_CRADLE_USB_COM=on")},
      {"WP53R10", "switch misspelt", Replace("MODE=OFF", "MODE=0FF")},
      {"RV41U10", "line end garbled after a section's name",
       Replace("[CODE_ID/CODE_LEN]\n", "[CODE_ID/CODE_LEN]X")},
      {"NVB41BC07", "missing", Removed(), kFamilyDBluetooth},
      {"WP52U10", "missing", Removed()},
      {"SQB16B07", "missing", Removed(), kFamilyBBluetooth},
  };
  // Empty, UTF-16 and without a section, one family each.
  const char* wholeFileModels[] = {"NVR41R07", "RV41R09", "SQB10R07"};
  int i = 0;
  for (const auto& [form, text] : testing::DamagedDefinitionForms())
    cases.push_back({wholeFileModels[i++], form, WholeText(text)});
  return cases;
}

// Definitions that read whole but say less than their model is: the link
// the model list names left to its default (RS-232C), or the file cut short
// before the line that says the model takes no script (its default files
// then do not fit it); and family D's definitions damaged or gone, each of
// them on the link pages of its row.
std::vector<DamageCase> LessSaidCases() {
  return {
      {"NVR45U07", "without its TYPE line", Cut("TYPE=USB", "\n")},
      {"NVB45B07", "without its [SERIALTYPE] section", Cut("[SERIALTYPE]", "\n[")},
      {"NVR41R08", "a key misspelt", Replace("\nMODE=1", "\nM0DE=1")},
      {"PY620R07", "missing", Removed()},
      {"LM52U10", "without its TYPE line", Cut("TYPE=USB", "\n")},
      {"RV52B10", "without its TYPE line", Cut("TYPE=BLUETOOTH", "\n")},
      {"WP43R10", "cut short", Cut("[ADF_SCRIPT]", "no end")},
      {"SQB12U07", "without its TYPE line", Cut("TYPE=USB", "\n")},
      {"SQB16B07", "without its [SERIALTYPE] section", Cut("[SERIALTYPE]", "\n["),
       kFamilyBBluetooth},
  };
}

// The interface items of the window's tree: what the first heading holds
// and every item whose showing chooses an interface, each by its page and
// name.
std::set<std::string> InterfaceItemsOf(CPrjTarnelDlg& w) {
  std::set<std::string> out;
  const QTreeWidgetItem* first = w.Tree()->topLevelItem(0);
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
    const int page = (*it)->data(0, Qt::UserRole).toInt();
    if ((*it)->parent() != first && !(w.HasPage(page) && testing::Chooses(w, page))) continue;
    out.insert(std::to_string(static_cast<int>(w.Pages().IdAt(page))) + " \"" +
               (*it)->text(0).toStdString() + "\"");
  }
  return out;
}

class DamagedDefinitionWindow : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    language_ = qgetenv("LANG");
    qputenv("LANG", GetParam());
    // Options on a Bluetooth row asks for its line: left as it was.
    bluetoothAnswerer_.setInterval(10);
    QObject::connect(&bluetoothAnswerer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    bluetoothAnswerer_.start();
  }
  void TearDown() override {
    rig.window.reset();
    qputenv("LANG", language_);
  }
  std::string PathOf(const std::string& model) const {
    return rig.folder.Path() + "/ini/" + model + ".ini";
  }
  // The default files as the build writes them beside the program.
  void WriteDefaultFiles(const std::string& model) {
    const DefaultFilesResult written = WriteRowDefaultFiles(
        ModelRowOf(testing::RowOf(rig.folder.Path(), model)),
        plat::IniDocument::Load(PathOf(model)), rig.folder.Path() + "/DefaultFiles");
    ASSERT_TRUE(written.ok) << written.error;
  }
  // The family's kits in the rig.
  void UseFamilyOf(const std::string& model) {
    const testing::FamilyWindow& kits =
        testing::FamilyWindowOf(launch::FamilyLetterOf(testing::RowOf(rig.folder.Path(), model)));
    rig.kit = &kits.kit();
    rig.windowKit = &kits.windowKit();
  }
  // The interface items of the model started on its whole definition.
  std::set<std::string> WholeItems(const std::string& model) {
    UseFamilyOf(model);
    EXPECT_FALSE(rig.Start(model).has_value()) << model;
    std::set<std::string> items =
        rig.window ? InterfaceItemsOf(*rig.window) : std::set<std::string>{};
    EXPECT_FALSE(items.empty()) << model << " shows no interface item on its whole definition";
    rig.window.reset();
    rig.messages.shown.clear();
    return items;
  }
  // The interface items a damaged start of the case offers: those of its
  // like models (its own where none is named) on their whole definitions.
  void TakeWholeItems(const DamageCase& c) {
    std::set<std::string>& items = expectedItems_[c.model];
    const Like like = c.like.empty() ? Like{c.model} : c.like;
    for (const char* model : like) {
      WriteDefaultFiles(model);
      items.merge(WholeItems(model));
    }
  }
  void Damage(const DamageCase& c) {
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(PathOf(c.model), text));
    if (const std::optional<std::string> damaged = c.damage(text))
      ASSERT_TRUE(plat::WriteFileAtomically(PathOf(c.model), *damaged));
    else
      std::filesystem::remove(PathOf(c.model));
  }
  // What the model's first application tells: the damaged file, or the
  // missing one where the family tells it.
  std::vector<std::string> Told(const DamageCase& c) const {
    const char family = launch::FamilyLetterOf(testing::RowOf(rig.folder.Path(), c.model));
    if (plat::IsRegularFile(PathOf(c.model)))
      return {FormatResString(ids::kModelDefinitionUnreadable, {PathOf(c.model)})};
    if (family == 'D') return {FormatResString(ids::kModelDefinitionMissing, {PathOf(c.model)})};
    return {};
  }
  // The window shows the model on the link of its row, each heading over a
  // page, each tree item named and opening a page with a caption and no list
  // without a choice; family D's first heading holds the link's page.
  void ExpectOpenOnItsLink(const std::string& model) {
    CPrjTarnelDlg& w = *rig.window;
    const MTYPE_DATA row = testing::RowOf(rig.folder.Path(), model);
    const std::string_view kind = launch::Text(row.interfaceKind);
    EXPECT_EQ(w.CurrentSettings().Head.interfaceType, kind == "U" ? 0 : kind == "B" ? 2 : 1);
    EXPECT_EQ(launch::Str(Library().working.model.modelName), model);
    // The link's stand-in offers the interface items the model's whole
    // definition does, and no others.
    EXPECT_EQ(InterfaceItemsOf(w), expectedItems_[model]) << "the interface items of " << model;
    for (int i = 0; i < w.Tree()->topLevelItemCount(); ++i) {
      EXPECT_GT(w.Tree()->topLevelItem(i)->childCount(), 0)
          << "a heading without a page: " << w.Tree()->topLevelItem(i)->text(0).toStdString();
    }
    if (launch::FamilyLetterOf(row) == 'D') {
      const PageId linkPage = kind == "B" ? PageId::Bluetooth : PageId::Serial;
      QTreeWidgetItem* item = w.FindPageTreeItem(linkPage);
      EXPECT_TRUE(item && item->parent() == w.Tree()->topLevelItem(0)) << "no page of its link";
      // An RS-232C reader's page shows the line its reader talks on.
      if (item && kind == "R") {
        w.SelectTreeItem(item);
        const FramePage* page = w.CurrentPage();
        auto box = [&](int id) {
          return page ? qobject_cast<QComboBox*>(page->Control(id)) : nullptr;
        };
        auto text = [&](int id) { return box(id) ? box(id)->currentText().toStdString() : "-"; };
        EXPECT_EQ(text(1028) + " " + text(1030), "38400 8");
        EXPECT_EQ(box(1029) ? box(1029)->currentIndex() : -1, 0) << "parity NONE";
        rig.messages.shown.clear();
      }
    }
    rig.messages.shown.clear();
    int pages = 0;
    QString left;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      const QString name = (*it)->text(0);
      EXPECT_FALSE(name.trimmed().isEmpty())
          << "page " << (*it)->data(0, Qt::UserRole).toInt() << " without a name";
      if (!(*it)->parent()) continue;
      ++pages;
      w.SelectTreeItem(*it);
      // Its defaults let every page go.
      ASSERT_TRUE(rig.messages.shown.empty())
          << "leaving " << left.toStdString() << ": " << ::testing::PrintToString(rig.Texts());
      left = name;
      EXPECT_FALSE(w.PageCaption().trimmed().isEmpty()) << name.toStdString();
      FramePage* page = w.CurrentPage();
      if (!page) continue;
      for (QComboBox* box : page->findChildren<QComboBox*>())
        EXPECT_TRUE(!box->isVisibleTo(page) || box->currentIndex() >= 0)
            << name.toStdString() << " list " << box->property("controlId").toInt();
    }
    EXPECT_GT(pages, 10);
  }

  // Each family's damaged models: the first starts the window, the others
  // are chosen in it through Set → Options, then each once more, told no
  // more.
  void ExpectEachToldOnceAndOpenOnItsLink(std::vector<DamageCase> all) {
    std::map<char, std::vector<DamageCase>> byFamily;
    for (const DamageCase& c : all) TakeWholeItems(c);
    for (DamageCase& c : all) {
      WriteDefaultFiles(c.model);
      Damage(c);
      byFamily[launch::FamilyLetterOf(testing::RowOf(rig.folder.Path(), c.model))].push_back(c);
    }
    for (const auto& [family, cases] : byFamily) {
      SCOPED_TRACE(std::string("family ") + family);
      const testing::FamilyWindow& kits = testing::FamilyWindowOf(family);
      rig.kit = &kits.kit();
      rig.windowKit = &kits.windowKit();
      std::string chosen;
      rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
        *out = testing::LaunchFor(rig.folder.Path(), chosen);
        return 1;
      };
      for (size_t i = 0; i < 2 * cases.size(); ++i) {
        const DamageCase& c = cases[i % cases.size()];
        const bool again = i >= cases.size();
        SCOPED_TRACE(std::string(c.model) + " " + c.what +
                     (i == 0  ? " at the start"
                      : again ? " through Options again"
                              : " through Options"));
        rig.messages.shown.clear();
        if (i == 0) {
          ASSERT_FALSE(rig.Start(c.model).has_value()) << ::testing::PrintToString(rig.Texts());
        } else {
          chosen = c.model;
          rig.window->RunCommand(32780);
        }
        EXPECT_EQ(rig.Texts(), again ? std::vector<std::string>{} : Told(c));
        ExpectOpenOnItsLink(c.model);
      }
    }
  }

  WindowRig rig;
  // By damaged model, the interface items its start offers.
  std::map<std::string, std::set<std::string>> expectedItems_;
  QByteArray language_;
  QTimer bluetoothAnswerer_;
};

TEST_P(DamagedDefinitionWindow, ToldOnceAndOpenOnTheLinkOfTheRow) {
  ExpectEachToldOnceAndOpenOnItsLink(Cases());
}

TEST_P(DamagedDefinitionWindow, ADefinitionSayingLessIsToldOnceAndOpensOnTheLinkOfTheRow) {
  ExpectEachToldOnceAndOpenOnItsLink(LessSaidCases());
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedDefinitionWindow,
                         ::testing::Values("en_US.UTF-8", "ja_JP.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param[0] == 'j' ? "Japanese" : "English");
                         });

}  // namespace
}  // namespace tarnel
