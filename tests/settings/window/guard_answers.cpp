#include "tests/settings/window/guard_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "settings/core/files/adf_block_layout.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/adf/script_text.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii2.h"
#include "settings/window/pickers/select_ascii4.h"
#include "tests/settings/window/guard_dialogs.h"

namespace tarnel::testing {
namespace {

std::string Address(int round) { return round % 2 ? "a1b2c3d4e5f6" : "0123456789ab"; }

const TypedText kTypedTexts[] = {
    // The Bluetooth PIN: four to eight digits.
    {{},
     bt_page::kPinBox,
     [](FramePage&, int r) { return std::string(r % 2 ? "12345678" : "0000"); }},
    {{},
     bt_link::kPinBox,
     [](FramePage&, int r) { return std::string(r % 2 ? "12345678" : "0000"); }},
    // The device to connect to: an address, or a local name.
    {{},
     bt_link::kTargetBox,
     [](FramePage& p, int r) {
       return p.Index(bt_link::kDeviceList) == bt_link::kLocalNameRow
                  ? std::string(r / 2 % 2 ? "READER-2" : "QUORELL-READER-1")  // 16: full
                  : Address(r);
     }},
    {{PageId::UoBluetooth}, 1244, [](FramePage&, int r) { return Address(r); }},
    // The data verification's preset data.
    {{PageId::Datacmp},
     1015,
     [](FramePage&, int r) {
       if (r % 2) return std::string("ABC-123");
       if (r % 4) return std::string("4912345678904");
       std::string full;  // the 99 characters the preset holds
       while (full.size() < 99) full += std::to_string(full.size() % 10);
       return full;
     }},
    // The ADF script page: the field widths, the other separators and the
    // script, at their full length in rounds 0, 1, 4, 5, ... (as the
    // pickers' strings), short in the others.
    {{PageId::Pellux},
     script_ctl::kWidths,
     [](FramePage&, int r) {
       if (r / 2 % 2) return std::string("8,16,0");
       std::string widths = "8192";  // fifty of the widest
       for (int i = 1; i < script_text::kMaxWidths; ++i) widths += ",8192";
       return widths;
     }},
    {{PageId::Pellux},
     script_ctl::kOthers,
     [](FramePage& p, int r) {
       // Full in rounds 0, 3, 4, 7, ...: the split by separators comes in
       // other rounds than the split by widths.
       if ((r + 1) / 2 % 2) return std::string(";");
       // As many double-byte characters as the ticked boxes leave.
       int left = script_text::kMaxSeparators;
       for (int id : {script_ctl::kComma, script_ctl::kSpace, script_ctl::kTab, script_ctl::kGs})
         left -= p.Checked(id) ? 1 : 0;
       return script_text::FirstCharacters("：；＃＄％＆＠！？・", left);
     }},
    {{PageId::Pellux},
     script_ctl::kScript,
     [](FramePage&, int r) {
       if (r / 2 % 2) return std::string("[=1,A1]\n[F1]\n;読取り");
       // Lines up to the last byte a setting file keeps (each line end is
       // two), or up to what the record holds, which the page cuts.
       std::string script;
       const size_t bytes = r % 2 ? kAdfFileScriptMaxBytes : sizeof(PelluxValues::script) - 1;
       while (script_text::RecordBytes(script + "[F1]\n") <= bytes) script += "[F1]\n";
       while (script_text::RecordBytes(script + "A") <= bytes) script += "A";
       return script;
     }},
};

// The characters the pickers are given, tried in turn from the round's own.
constexpr char kPickedChars[] = "7AZaz%0-";

const PageAnswer kPageAnswers[] = {
    // "Please set action of trigger half-press or trigger full-press as reading."
    {ids::a::kPressNeedsReading, [](Hands& h) { h.click(h.page.Shown(1481) ? 1481 : 1486); }},
    // The rMQR vertical versions a one-row symbol cannot have.
    {ids::a::kRmqrVerticalMaxTooLow, [](Hands& h) { h.type(1505, "6"); }},
    {ids::a::kRmqrVerticalMinTooHigh, [](Hands& h) { h.type(1503, "1"); }},
    // "Designate a code.": every code of the tabs gets a code type of its own.
    {10526,
     [](Hands& h) {
       auto* tabs = qobject_cast<QTabBar*>(h.page.Control(1530));
       for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
         if (tabs) tabs->setCurrentIndex(t);
         if (h.page.Index(1002) < 1) h.choose(1002, t + 1);
       }
     }},
    // "Specify a 2Dcode in the composite.": each ticked linear component
    // without one gets its first 2D component, or is cleared where that is
    // greyed.
    {10676,
     [](Hands& h) {
       const std::vector<std::vector<int>> components = {
           {1014, 1015, 1016}, {1018, 1019, 1020}, {1021, 1022, 1023, 1024}};
       const auto checked = [&](int id) {
         auto* b = qobject_cast<QAbstractButton*>(h.page.Control(id));
         return b && b->isChecked();
       };
       for (const std::vector<int>& c : components) {
         if (!checked(c[0]) || std::any_of(c.begin() + 1, c.end(), checked)) continue;
         const QWidget* box = h.page.Control(c[1]);
         h.click(box && box->isVisible() && box->isEnabled() ? c[1] : c[0]);
       }
     }},
    // "Select more than one extraction block.", and blocks that differ.
    {10525, [](Hands& h) { h.type(1072, "1"); }},
    {10527,
     [](Hands& h) {
       for (int i = 0; i < 3; ++i) h.type(1072 + i, std::to_string(i + 1));
     }},
};

// The codes to try, the round's first.
std::vector<int> Codes(int round) {
  std::vector<int> codes;
  const int n = sizeof(kPickedChars) - 1;
  for (int i = 0; i < n; ++i) codes.push_back(kPickedChars[(round + i) % n]);
  return codes;
}
void Pick(CharGrid* grid, int code) { grid->PickAt(code / 16 + 1, code % 16 + 1); }

// OK, and the picker's name where it stays open.
template <class Dialog>
void Ok(Dialog* d, std::vector<std::string>& refused) {
  d->OnOK();
  if (d->isVisible() && d->result() != QDialog::Accepted) {
    refused.push_back(d->metaObject()->className());
    d->reject();
  }
}

const ReadStep kReadSteps[] = {
    {PageId::Bluetooth, bt_page::kKeep, bt_page::kChange, 0,
     "a read over Bluetooth holds \"Do not change\" so that the next send keeps the link; the "
     "page's note says so, and that \"Change\" shows the settings as read"},
    {PageId::Serial, bt_link::kToAdapter, bt_link::kToDevice, serial_link::kMethodNote,
     "where both connection methods send the same block, the note beside the method says that "
     "the reader's settings do not tell it and that a read keeps the method shown"},
};

}  // namespace

std::span<const ReadStep> ReadSteps() { return kReadSteps; }

const TypedText* TypedTextFor(PageId page, int control) {
  for (const TypedText& t : kTypedTexts)
    if (t.control == control &&
        (t.pages.empty() || std::find(t.pages.begin(), t.pages.end(), page) != t.pages.end()))
      return &t;
  return nullptr;
}

void TypeAsAUser(QLineEdit& box, const std::string& text, QWidget& leaveTo) {
  box.setFocus(Qt::TabFocusReason);
  box.selectAll();
  for (const QChar ch : QString::fromStdString(text))
    if (ch.unicode() < 0x80)
      QTest::keyClick(&box, ch.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  leaveTo.setFocus(Qt::MouseFocusReason);
}

const PageAnswer* AnswerFor(const std::vector<plat::MessageRequest>& shown) {
  for (const plat::MessageRequest& m : shown)
    for (const PageAnswer& a : kPageAnswers)
      if (a.textId == m.textId) return &a;
  return nullptr;
}

ModalAnswers::ModalAnswers() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start();
}

void ModalAnswers::Answer() {
  // What an answer does may run the event loop: the timer waits for it.
  if (answering_) return;
  answering_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{answering_};
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* d = qobject_cast<QDialog*>(modal); d && IsSettingsDialog(d)) {
    if (viewing) {
      *viewing = ViewOfDialog(*d);
      viewing = nullptr;
      d->reject();
    } else if (!SetDialog(*d, round, set)) {
      refused.push_back(d->metaObject()->className());
    }
    return;
  }
  if (auto* d = qobject_cast<CSelectAscii*>(modal)) {
    // The string at its full length in rounds 0, 1, 4, 5, ... (so that
    // each check box of the page meets it both ticked and cleared), one
    // character in the others; each box clicked before its pick, as a user
    // does.
    d->OnClear();
    const int length = emptying ? 0 : round / 2 % 2 ? 1 : d->Model().Capacity();
    for (int box = 0; box < length; ++box) {
      QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
      QApplication::sendEvent(d->Box(box), &focus);
      for (int code : Codes(round + box)) {
        Pick(d->BasicTable(), code);
        if (!d->Box(box)->text().isEmpty()) break;
      }
    }
    if (std::getenv("GUARD_TRACE")) {
      std::string picked;
      for (int box = 0; box < d->Model().Capacity(); ++box)
        picked += "[" + d->Box(box)->text().toStdString() + "]";
      std::cout << "trace: picked " << picked << "\n";
    }
    return Ok(d, refused);
  }
  if (auto* d = qobject_cast<CSelectAscii2*>(modal)) {
    // One pair, or none: the pairs it held go first.
    const std::vector<int> codes = Codes(round);
    d->OnClear();
    if (!emptying) {
      Pick(d->LowTable(), codes[0]);
      Pick(d->LowTable(), codes[1]);
    }
    return Ok(d, refused);
  }
  if (auto* d = qobject_cast<CSelectAscii4*>(modal)) {
    emptying ? d->OnClear() : Pick(d->CharTableGrid(), Codes(round)[0]);
    return Ok(d, refused);
  }
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (!dialog || qobject_cast<CDlgRefrect*>(dialog) || qobject_cast<CDlgBtConnect*>(dialog)) return;
  closed.push_back(dialog->metaObject()->className());
  dialog->reject();
}

}  // namespace tarnel::testing
