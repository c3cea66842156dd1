#pragma once
// A family-A page on a stand-in window, with the few steps its tests take.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel::testing {

struct FamilyAPageRig {
  // First, so that it outlives the page: the page speaks family A's texts.
  const ScopedLibraryTexts texts{strings::FamilyARows()};

  FamilyAPageRig() {
    host.pages = &FamilyAPages();
    host.rules = &FamilyAModelRules();
  }
  // Builds the page the way the window shows it: texts, the record, the model.
  FramePage& Open(PageId id) {
    page = std::make_unique<FramePage>(*FamilyAPages().Find(id), host);
    page->SetTexts(0);
    page->LoadSettings(host.current);
    page->EnableByModel(&host.current);
    return *page;
  }
  void Load() { page->LoadSettings(host.current); }
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  void Click(int id) { page->Button(id)->click(); }
  bool Checked(int id) { return page->Button(id)->isChecked(); }
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(page->Control(id), &out);
  }
  QComboBox* List(int id) { return qobject_cast<QComboBox*>(page->Control(id)); }
  void Choose(int id, int index) {
    List(id)->setCurrentIndex(index);
    emit List(id)->activated(index);
  }
  std::vector<std::string> Items(int id) {
    std::vector<std::string> out;
    for (int i = 0; i < List(id)->count(); ++i) out.push_back(List(id)->itemText(i).toStdString());
    return out;
  }
  std::string Text(int id) { return page->Box(id)->text().toStdString(); }
  std::string Caption(int id) { return page->Button(id)->text().toStdString(); }
  void Type(int id, const char* text) {
    page->Box(id)->setText(text);
    emit page->Box(id)->textEdited(text);
  }
  bool Shown(int id) { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) { return page->Control(id)->isEnabled(); }
  // The note box shows line breaks without their carriage returns.
  std::string Note() { return page->NoteBox()->toPlainText().toStdString(); }
  static std::string Plain(std::string text) {
    std::erase(text, '\r');
    return text;
  }
  // The most digits the user may type into an emptied box.
  int Limit(int id) {
    QLineEdit* box = page->Box(id);
    box->setText("");
    int n = 0;
    for (QString digits = "9"; n < 8; digits += "9", ++n) {
      int pos = 0;
      if (box->validator()->validate(digits, pos) != QValidator::Acceptable) break;
    }
    return n;
  }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& m : host.messages.shown) out.push_back(m.text);
    host.messages.shown.clear();
    return out;
  }

  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

}  // namespace tarnel::testing
