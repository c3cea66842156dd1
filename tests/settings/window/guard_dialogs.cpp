/*
 * Works a settings dialog through its own widgets, as a user's hands would, and reads back what it
 * shows. SetDialog gives the controls their options for a round, takes a ViewOfDialog snapshot,
 * then presses OK, so the snapshot is what the OK was given. Both find controls through IdOf, so a
 * widget without a number is neither set nor recorded. OpensSettingsDialog and IsSettingsDialog
 * let a caller tell beforehand which buttons and dialogs this applies to.
 */
#include "tests/settings/window/guard_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

#include "settings/link/tools/dlg_sound_vol_set.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/pickers/dlg_isbt128_def.h"
#include "settings/window/pickers/dlg_isbt128_output_tbl.h"

namespace tarnel::testing {
namespace {

// Page and control together make the key: 1026 stands for one button on the Blv page and another
// on the ISBT128 page.
struct DialogButton {
  PageId page;
  int control;
};

const DialogButton kDialogButtons[] = {
    {PageId::Bluetooth, bt_page::kSpecific},  // "SPECIFIC SETTINGS"
    {PageId::Blv, 1026},                      // "Audio Volume"
    {PageId::ISBT128, 1026},                  // the ID table
    {PageId::ISBT128, 1027},                  // the output tables
};

// A dialog control's number, as the dialogs give it (a property or the
// object name); 0 for what is only layout.
int IdOf(const QWidget* w) {
  // The property wins over the object name. Widgets Qt names itself, such as a scroll area's
  // viewport, have names that are no number, so they come out as 0.
  if (const QVariant v = w->property("controlId"); v.isValid()) return v.toInt();
  bool number = false;
  const int id = w->objectName().toInt(&number);
  return number ? id : 0;
}

// A cell of a table that shows a tick box.
bool Ticks(const QTableWidgetItem* item) {
  // The flag alone does not tell: a table item is user checkable by default in Qt. Only a cell
  // given a check state has valid data in that role, and only then is a box drawn.
  return item && item->flags() & Qt::ItemIsUserCheckable &&
         item->data(Qt::CheckStateRole).isValid();
}

// The value a kept control shows; nullopt for what keeps nothing (a push
// button, a label, a note, a list to pick from).
std::optional<std::string> DialogValue(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    return b->isCheckable() ? std::optional<std::string>(ValueOf(w)) : std::nullopt;
  if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QSlider*>(w))
    return ValueOf(w);
  if (auto* s = qobject_cast<QSpinBox*>(w)) return std::to_string(s->value());
  // Ticks are joined row by row, so a row with one box on and one off gives "[x][ ]". A table
  // without tick boxes gives nullopt and is not recorded.
  if (auto* t = qobject_cast<QTableWidget*>(w)) {
    std::string out;
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (QTableWidgetItem* item = t->item(r, c); Ticks(item))
          out += item->checkState() == Qt::Checked ? "[x]" : "[ ]";
    return out.empty() ? std::nullopt : std::optional<std::string>(out);
  }
  // An empty list still gives a value, the empty string, so a list that lost its items differs
  // from a control that keeps nothing.
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    std::string out;
    for (int r = 0; r < l->count(); ++r) out += "[" + l->item(r)->text().toStdString() + "]";
    return out;
  }
  return std::nullopt;
}

// Adds the numbered controls to `out` under prefix and id. Visibility and enabling are asked
// relative to the dialog, so they do not depend on whether the dialog itself is on the screen. If
// two controls share an id, the later one replaces the earlier.
void Look(QDialog& d, const std::string& prefix, std::map<std::string, Shown>& out) {
  for (QWidget* w : d.findChildren<QWidget*>()) {
    const int id = IdOf(w);
    if (!id) continue;
    if (const std::optional<std::string> value = DialogValue(w))
      out[prefix + std::to_string(id)] = {w->metaObject()->className(), w->isVisibleTo(&d),
                                          w->isEnabledTo(&d), *value};
  }
}

// The radios one choice is made among: the button group's, or the
// exclusive radios of the same box.
std::vector<QAbstractButton*> RadiosWith(QRadioButton* r) {
  std::vector<QAbstractButton*> out;
  if (QButtonGroup* g = r->group()) {
    for (QAbstractButton* b : g->buttons()) out.push_back(b);
    return out;
  }
  for (QRadioButton* b : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    out.push_back(b);
  return out;
}

// Selecting all first makes the first key replace the old text. Key presses, unlike setText, pass
// through the box's validator and emit textEdited.
void Type(QLineEdit* box, const std::string& text) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, QString::fromStdString(text));
}

// A text the dialog's text box takes, by round; empty: none to type.
std::string TextFor(QDialog& d, int id, int round) {
  // The box takes a name or twelve hexadecimal digits, depending on the entry the dialog's list
  // stands on at this moment. Even rounds give the name its full 16 characters, odd rounds a short
  // one.
  if (auto* bt = qobject_cast<CDlgBluetoothSP*>(&d); bt && id == 5060) {
    auto* list = d.findChild<QComboBox*>();
    const bool name = list && list->currentIndex() == 1;
    if (name) return round % 2 ? "READER-2" : "QUORELL-DESTINAT";  // a local name, up to 16
    return round % 2 ? "a1b2c3d4e5f6" : "0123456789ab";
  }
  return {};
}

// The output tables' order of items: two ISBT 128 structures of the
// round, and where the form offers them a character, in place of what the
// table held.
void SetOrder(CDlgISBT128OutputTbl& d, int round) {
  // Where items cannot be added, the order is left as it was; emptying it first would leave a
  // table with nothing in it.
  QPushButton* addIsbt = d.findChild<QPushButton*>("1026");
  QPushButton* addAscii = d.findChild<QPushButton*>("1027");
  if (!addIsbt || !addIsbt->isVisible() || !addIsbt->isEnabled()) return;
  // The loop relies on OnDelete taking out the current row, which is why row 0 is made current
  // each time.
  while (d.OrderList()->count() > 0) {
    d.OrderList()->setCurrentRow(0);
    d.OnDelete();
  }
  d.OrderList()->clearSelection();
  QTableWidget* list = d.IsbtList();
  const int rows = list->rowCount();
  // Starts at a row that moves by three each round and wraps: with 10 rows, round 4 begins at row
  // 2. An item the dialog does not take leaves the count unchanged, so the next row is tried until
  // two are in or each row has had its turn.
  for (int k = 0, added = 0; k < rows && added < 2; ++k) {
    const int before = d.OrderList()->count();
    list->clearSelection();
    list->selectRow((round * 3 + k) % rows);
    d.OrderList()->clearSelection();
    d.OnAddIsbt();
    if (d.OrderList()->count() > before) ++added;
  }
  if (addAscii && addAscii->isVisible() && addAscii->isEnabled()) {
    // Rows 7 to 14 in turn, so round 10 picks row 9.
    d.Grid()->setCurrentCell(7 + round % 8, 3);  // a digit or a capital
    d.OrderList()->clearSelection();
    d.OnAddAscii();
  }
}

}  // namespace

bool OpensSettingsDialog(PageId page, int control) {
  return std::any_of(std::begin(kDialogButtons), std::end(kDialogButtons),
                     [&](const DialogButton& b) { return b.page == page && b.control == control; });
}

// A null `d` gives false, since qobject_cast returns null for null.
bool IsSettingsDialog(const QDialog* d) {
  return qobject_cast<const CDlgBluetoothSP*>(d) || qobject_cast<const CDlgSoundVolSet*>(d) ||
         qobject_cast<const CDlgISBT128Def*>(d) || qobject_cast<const CDlgISBT128OutputTbl*>(d);
}

bool SetDialog(QDialog& d, int round, std::map<std::string, Shown>& set) {
  std::set<QWidget*> done;
  int boxes = 0, sliders = 0;
  // Setting one control may show or enable others, so the passes repeat until one finds nothing
  // new. `done` gives each control one turn, which also ends the loop.
  for (bool progress = true; progress;) {
    progress = false;
    for (QWidget* w : d.findChildren<QWidget*>()) {
      // A hidden or greyed control is not marked done, so it gets its turn in a later pass if it
      // is released.
      if (done.count(w) || !IdOf(w) || !w->isVisible() || !w->isEnabled()) continue;
      done.insert(w);
      progress = true;
      if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        const std::vector<QAbstractButton*> radios = RadiosWith(radio);
        // The whole choice is marked done at once; otherwise the next radio of the group would
        // undo this one.
        done.insert(radios.begin(), radios.end());
        // From the round's radio on, the first that can be clicked is taken: with three radios,
        // round 4 tries index 1, then 2, then 0.
        for (size_t step = 0; step < radios.size(); ++step) {
          QAbstractButton* b = radios[(round + step) % radios.size()];
          if (!b->isVisible() || !b->isEnabled()) continue;
          if (!b->isChecked()) b->click();
          break;
        }
      } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
        // The click flips the state found, on every second box: even rounds flip the first and
        // third, odd rounds the second and fourth.
        if ((round + boxes++) % 2 == 0) b->click();
      } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        std::vector<int> entries;
        // Candidates are the first entry, the one after the current, the middle and the last,
        // without repeats. Five entries standing on 0 give 0, 1, 2, 4, and round 6 takes the
        // third, entry 2. An empty list gives none and is skipped.
        for (int i : {0, list->currentIndex() + 1, list->count() / 2, list->count() - 1})
          if (i >= 0 && i < list->count() &&
              std::find(entries.begin(), entries.end(), i) == entries.end())
            entries.push_back(i);
        if (entries.empty()) continue;
        const int entry = entries[round % entries.size()];
        list->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's own choice, so
        // handlers waiting for it need it sent here.
        emit list->activated(entry);
      } else if (auto* s = qobject_cast<QSlider*>(w)) {
        // Neighbouring sliders get different values: for 0 to 10 in round 1, the first goes to 5
        // and the second to 10.
        const int values[] = {s->minimum(), (s->minimum() + s->maximum()) / 2, s->maximum()};
        s->setValue(values[(round + sliders++) % 3]);
      } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // The table the dialog shows: the round's.
        spin->setValue(spin->minimum() + round % (spin->maximum() - spin->minimum() + 1));
      } else if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->isReadOnly()) {
        if (const std::string text = TextFor(d, IdOf(w), round); !text.empty()) Type(box, text);
      } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        // Ticks alternate by row and swap with the round: round 0 ticks rows 0 and 2, round 1 rows
        // 1 and 3. Boxes in the same row get the same state.
        for (int r = 0; r < t->rowCount(); ++r)
          for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* item = t->item(r, c); Ticks(item))
              item->setCheckState((round + r) % 2 ? Qt::Unchecked : Qt::Checked);
      }
    }
  }
  // Done after the passes, when the table number already stands on the round's table.
  if (auto* tables = qobject_cast<CDlgISBT128OutputTbl*>(&d)) SetOrder(*tables, round);
  set = ViewOfDialog(d);
  QPushButton* ok = nullptr;
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (IdOf(b) == 1) ok = b;
  if (ok) ok->click();
  // Still open without being accepted means OK was refused or no button has number 1. Rejecting
  // closes the dialog, so a modal one does not hold up the caller.
  if (d.isVisible() && d.result() != QDialog::Accepted) {
    d.reject();
    return false;
  }
  return true;
}

std::map<std::string, Shown> ViewOfDialog(QDialog& d) {
  std::map<std::string, Shown> out;
  auto* tables = qobject_cast<CDlgISBT128OutputTbl*>(&d);
  QSpinBox* number = tables ? tables->TableNumber() : nullptr;
  if (!number || !number->isEnabled()) {
    Look(d, "", out);
    return out;
  }
  // One table at a time: each is looked at in turn, then the one shown again.
  const int shown = number->value();
  // The prefix keeps the same control apart from table to table, as in "table 2, 1026". Its comma
  // and space also let the clean-up below match a whole id and not just the end of a longer one.
  for (int n = number->minimum(); n <= number->maximum(); ++n) {
    number->setValue(n);
    Look(d, "table " + std::to_string(n) + ", ", out);
  }
  // Put back so that looking does not change which table the dialog is on when OK follows.
  number->setValue(shown);
  // The table shown is no setting.
  for (auto it = out.begin(); it != out.end();)
    it = it->first.ends_with(", " + std::to_string(IdOf(number))) ? out.erase(it) : std::next(it);
  return out;
}

}  // namespace tarnel::testing
