#pragma once
// A family-A page on a stand-in window: the family's rules, numbers and
// strings, a model of a named series, and the small moves of a user.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel::testing {

class FamilyAFormRig {
  // First, so that it outlives the page.
  const ScopedLibraryTexts texts_;

 public:
  FamilyAFormRig(PageId id, const std::string& series) : texts_(FamilyAKit().stringRows) {
    host.rules = &FamilyAKit().modelRules;
    host.profile = &FamilyAKit().profile;
    host.pages = &FamilyAPages();
    host.row.productName = series;
    declaration = FamilyAPages().Find(id);
  }

  // Builds the page and runs the window's order: texts, model, load.
  FramePage& Open(int link = 0) {
    host.current.Head.interfaceType = link;
    page = std::make_unique<FramePage>(*declaration, host);
    page->SetTexts(link);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  void Click(int id) { page->Button(id)->click(); }
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  std::string Text(int id) const {
    if (auto* e = qobject_cast<QLineEdit*>(page->Control(id))) return e->text().toStdString();
    return {};
  }
  void Type(int id, const std::string& text) {
    auto* e = qobject_cast<QLineEdit*>(page->Control(id));
    e->setText(QString::fromStdString(text));
  }
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(page->Control(id), &out);
  }
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  // The text ids of the boxes shown so far.
  std::vector<int> Boxes() const {
    std::vector<int> out;
    for (const auto& m : host.messages.shown) out.push_back(m.textId);
    return out;
  }

  FakePageHost host;
  const PageDeclaration* declaration = nullptr;
  std::unique_ptr<FramePage> page;
};

}  // namespace tarnel::testing
