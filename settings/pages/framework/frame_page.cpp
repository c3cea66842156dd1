#include "settings/pages/framework/frame_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_services.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/pages/framework/line_edit_field.h"

namespace tarnel {
namespace {

constexpr int kTextRefuseDisable = 10530;
constexpr int kTextRefuseDefault = 10694;

// Dialog units of a 9-point Arial template, in pixels.
QRect FromDialogUnits(const ControlDecl& c) {
  return QRect(c.x * 3 / 2, c.y * 13 / 8, c.w * 3 / 2, c.h * 13 / 8);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Display text of a character-cell string, up to its end cell.
QString CellsText(const std::vector<CHAR_CELL>& cells) {
  QString out;
  for (const CHAR_CELL& c : cells) {
    if (c.code == kCellEnd) break;
    if (c.code == kCellEmpty) continue;
    out += QString::fromUtf8(c.text, static_cast<int>(strnlen(c.text, sizeof c.text)));
  }
  return out;
}

}  // namespace

FramePage::FramePage(const PageSpec& spec, IPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host), spec_(spec) {
  setObjectName(QString::fromLatin1(spec.className));
  resize(spec.widthDu * 3 / 2, spec.heightDu * 13 / 8);
  Build();
  radioValues_.assign(spec.radios.size(), -1);
  comboValues_.assign(spec.combos.size(), -1);
  cellValues_.resize(spec.cells.size());
  plat::SetDialogFont(this, host.English());
  BindReadings();
}

void FramePage::Build() {
  for (const ControlDecl& c : spec_.controls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::GroupBox:
        w = new QGroupBox(this);
        break;
      case ControlKind::Radio: {
        auto* r = new QRadioButton(this);
        r->setAutoExclusive(false);
        w = r;
        break;
      }
      case ControlKind::CheckBox:
        w = new QCheckBox(this);
        break;
      case ControlKind::Combo:
        w = new QComboBox(this);
        break;
      case ControlKind::NumberBox: {
        auto* e = new QLineEdit(this);
        if (c.maxChars > 0) e->setMaxLength(c.maxChars);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        w = e;
        break;
      }
      case ControlKind::CellsBox: {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        w = e;
        break;
      }
      case ControlKind::Static: {
        auto* l = new QLabel(this);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
      }
      case ControlKind::NoteBox: {
        auto* n = new QPlainTextEdit(this);
        n->setReadOnly(true);
        n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w = n;
        break;
      }
    }
    w->setObjectName(QString::number(c.id));
    w->setGeometry(FromDialogUnits(c));
    controls_[c.id] = w;
  }
  for (const RadioGroupBinding& g : spec_.radios) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (size_t i = 0; i < g.radioIds.size(); ++i)
      if (auto* b = Button(g.radioIds[i])) group->addButton(b, static_cast<int>(i));
    groups_.push_back(group);
  }
  for (const NoteRule& n : spec_.notes) {
    if (auto* b = Button(n.id)) {
      int textId = n.textId;
      connect(b, &QAbstractButton::clicked, this, [this, textId] {
        if (auto* note = NoteBox())
          note->setPlainText(textId ? Q(LoadResString(textId)) : QString());
      });
    }
  }
}

void FramePage::BindReadings() {
  for (const ReadingRule& rule : spec_.readings) {
    if (auto* b = Button(rule.disabledId))
      connect(b, &QAbstractButton::clicked, this, [this, &rule] { OnDisabledClicked(rule); });
    if (auto* b = Button(rule.enabledId))
      connect(b, &QAbstractButton::clicked, this, [this, &rule] { OnEnabledClicked(rule); });
  }
}

QWidget* FramePage::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
QLineEdit* FramePage::Box(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QAbstractButton* FramePage::Button(int id) const {
  return qobject_cast<QAbstractButton*>(Control(id));
}
QPlainTextEdit* FramePage::NoteBox() const {
  return qobject_cast<QPlainTextEdit*>(Control(ctl::kNoteBox));
}

// Controls -> the page's members (the save direction of the data exchange).
// A group with no radio selected keeps the value it was loaded with, so a
// record value the page cannot show is never overwritten.
void FramePage::SaveControls() {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (int checked = groups_[i]->checkedId(); checked >= 0) radioValues_[i] = checked;
  for (size_t i = 0; i < spec_.combos.size(); ++i)
    if (auto* c = qobject_cast<QComboBox*>(Control(spec_.combos[i].id));
        c && c->currentIndex() >= 0)
      comboValues_[i] = c->currentIndex();
}

void FramePage::LoadControls() {
  for (size_t i = 0; i < groups_.size(); ++i) {
    QButtonGroup* g = groups_[i];
    if (QAbstractButton* b = g->button(radioValues_[i])) {
      b->setChecked(true);
    } else {
      g->setExclusive(false);
      for (QAbstractButton* r : g->buttons()) r->setChecked(false);
      g->setExclusive(true);
    }
  }
  for (size_t i = 0; i < spec_.combos.size(); ++i)
    if (auto* c = qobject_cast<QComboBox*>(Control(spec_.combos[i].id)))
      c->setCurrentIndex(comboValues_[i] < c->count() ? comboValues_[i] : -1);
}

void FramePage::StoreSettings(SETTINGS* settings) {
  SaveControls();
  for (size_t i = 0; i < spec_.radios.size(); ++i)
    spec_.radios[i].field.set(*settings, radioValues_[i]);
  for (const CheckBinding& c : spec_.checks)
    if (auto* b = Button(c.id)) c.field.set(*settings, b->isChecked() ? 1 : 0);
  for (size_t i = 0; i < spec_.combos.size(); ++i)
    spec_.combos[i].field.set(*settings, comboValues_[i]);
  for (const NumberBinding& n : spec_.numbers)
    if (auto* e = Box(n.id)) n.field.set(*settings, e->text().trimmed().toInt());
  for (size_t i = 0; i < spec_.cells.size(); ++i) {
    CHAR_CELL* dst = spec_.cells[i].cells.cells(*settings);
    std::copy(cellValues_[i].begin(), cellValues_[i].end(), dst);
  }
  OnStore(*settings);
}

void FramePage::LoadSettings(SETTINGS settings) {
  for (size_t i = 0; i < spec_.radios.size(); ++i)
    radioValues_[i] = spec_.radios[i].field.get(settings);
  for (const CheckBinding& c : spec_.checks)
    if (auto* b = Button(c.id)) b->setChecked(c.field.get(settings) != 0);
  for (size_t i = 0; i < spec_.combos.size(); ++i)
    comboValues_[i] = spec_.combos[i].field.get(settings);
  for (const NumberBinding& n : spec_.numbers)
    if (auto* e = Box(n.id)) e->setText(QString::number(n.field.get(settings)));
  for (size_t i = 0; i < spec_.cells.size(); ++i) {
    const CellsRef& ref = spec_.cells[i].cells;
    const CHAR_CELL* src = ref.cells(settings);
    cellValues_[i].assign(src, src + ref.count);
    if (auto* e = Box(spec_.cells[i].id)) e->setText(CellsText(cellValues_[i]));
  }
  LoadControls();
  OnLoad(settings);
}

void FramePage::SetTexts(int linkType) {
  for (const ControlDecl& c : spec_.controls) {
    if (!c.textId) continue;
    QString text = Q(LoadResString(c.textId));
    QWidget* w = Control(c.id);
    if (auto* g = qobject_cast<QGroupBox*>(w))
      g->setTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(text);
  }
  for (const LinkCaptionRule& r : spec_.linkCaptions) {
    int textId = linkType >= 0 && linkType <= 2 ? r.textIdByLink[linkType] : 0;
    QString text = textId ? Q(LoadResString(textId)) : QString();
    QWidget* w = Control(r.id);
    if (auto* g = qobject_cast<QGroupBox*>(w))
      g->setTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(text);
  }
  for (const ComboBinding& c : spec_.combos) {
    auto* box = qobject_cast<QComboBox*>(Control(c.id));
    if (!box || c.itemTextIds.empty()) continue;
    int current = box->currentIndex();
    box->clear();
    for (int id : c.itemTextIds) box->addItem(Q(LoadResString(id)));
    box->setCurrentIndex(current);
  }
  OnTexts(linkType);
}

void FramePage::EnableByModel(const SETTINGS* settings) {
  for (const AvailRule& rule : spec_.avail) {
    bool on =
        std::any_of(rule.anyOf.begin(), rule.anyOf.end(), [&](AvailRef a) { return a(*settings); });
    for (int id : rule.ids) {
      QWidget* w = Control(id);
      if (!w) continue;
      if (spec_.availMode == AvailMode::Grey)
        w->setEnabled(on);
      else
        w->setVisible(on);
    }
  }
  OnEnable(*settings);
}

const NumberBinding* FramePage::NumberFor(int id) const {
  for (const NumberBinding& n : spec_.numbers)
    if (n.id == id) return &n;
  return nullptr;
}

int FramePage::Fallback(int id) const {
  const NumberBinding* n = NumberFor(id);
  return n ? n->field.get(host_.ModelDefaults()) : 0;
}

bool FramePage::CheckPairSide(const DigitPairBinding& pair, bool minSide) {
  const NumberBinding* n = NumberFor(minSide ? pair.minId : pair.maxId);
  QLineEdit* minBox = Box(pair.minId);
  QLineEdit* maxBox = Box(pair.maxId);
  if (!n || !minBox || !maxBox) return true;
  LineEditField minField(minBox), maxField(maxBox);
  const RangeDefaults defaults{Fallback(pair.minId), Fallback(pair.maxId), 0};
  bool ok = minSide ? CheckEditPairMin(minField, maxField, n->low, n->high, defaults)
                    : CheckEditPairMax(minField, maxField, n->low, n->high, defaults);
  if (!ok) (minSide ? minBox : maxBox)->setFocus();
  return ok;
}

// The family check of the number boxes: the box holding the focus first,
// then every pair as a whole, then the single boxes.
bool FramePage::ValidateSettings() {
  validating_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{validating_};
  QWidget* focus = focusWidget();
  for (const DigitPairBinding& pair : spec_.digitPairs) {
    if (focus && focus == Box(pair.minId) && !CheckPairSide(pair, true)) return false;
    if (focus && focus == Box(pair.maxId) && !CheckPairSide(pair, false)) return false;
  }
  bool ok = true;
  for (const DigitPairBinding& pair : spec_.digitPairs) {
    const NumberBinding* n = NumberFor(pair.minId);
    if (!n || !Box(pair.minId) || !Box(pair.maxId)) continue;
    LineEditField minField(Box(pair.minId)), maxField(Box(pair.maxId));
    ok = CheckEditPair(minField, maxField, n->low, n->high,
                       RangeDefaults{Fallback(pair.minId), Fallback(pair.maxId), 0}, true) &&
         ok;
  }
  for (const NumberBinding& n : spec_.numbers) {
    bool inPair =
        std::any_of(spec_.digitPairs.begin(), spec_.digitPairs.end(),
                    [&](const DigitPairBinding& p) { return p.minId == n.id || p.maxId == n.id; });
    if (inPair || !Box(n.id)) continue;
    LineEditField field(Box(n.id));
    if (!CheckEditRange(field, n.low, n.high, Fallback(n.id), true, true)) {
      Box(n.id)->setFocus();
      return false;
    }
  }
  return ok && OnValidate();
}

// Refused only when the model default would switch off a reading that
// another setting of the current record needs.
bool FramePage::CheckDefault() {
  for (const ReadingRule& rule : spec_.readings) {
    if (rule.reading.get(host_.ModelDefaults()) == rule.offValue &&
        host_.IsCodeTypeUsedElsewhere(host_.CurrentSettings(), rule.codeType)) {
      host_.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDefault),
                            plat::MsgButtons::Ok, kTextRefuseDefault);
      return false;
    }
  }
  return true;
}

bool FramePage::AnyReadingSelected() const {
  return std::any_of(spec_.readings.begin(), spec_.readings.end(), [&](const ReadingRule& r) {
    auto* b = Button(r.enabledId);
    return b && b->isChecked();
  });
}

void FramePage::OnDisabledClicked(const ReadingRule& rule) {
  QAbstractButton* disabled = Button(rule.disabledId);
  if (!disabled || !disabled->isChecked()) return;
  if (host_.IsCodeTypeUsedElsewhere(host_.CurrentSettings(), rule.codeType)) {
    host_.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDisable),
                          plat::MsgButtons::Ok, kTextRefuseDisable);
    if (auto* enabled = Button(rule.enabledId)) enabled->setChecked(true);
    return;
  }
  host_.SetPageIcon(PageIndex(), AnyReadingSelected() ? 1 : 0);
}

void FramePage::OnEnabledClicked(const ReadingRule& rule) {
  QAbstractButton* enabled = Button(rule.enabledId);
  if (!enabled || !enabled->isChecked()) return;
  host_.SetPageIcon(PageIndex(), 1);
  if (rule.commitOnEnable) host_.CommitCurrentPage();
}

void FramePage::keyPressEvent(QKeyEvent* event) {
  if (spec_.keyboardFilter && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                               event->key() == Qt::Key_Escape)) {
    event->accept();  // neither key confirms or closes anything
    return;
  }
  QWidget::keyPressEvent(event);
}

void FramePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (QWidget* note = Control(ctl::kNoteBox))
    note->setGeometry(5, 385, std::max(0, width() - 10), std::max(0, height() - 390));
}

// A digit box is checked when it loses the focus, except while the page's
// own validation runs (its message box takes the focus).
bool FramePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !validating_) {
    // Putting the focus back must not run the check of the box it leaves.
    validating_ = true;
    for (const DigitPairBinding& pair : spec_.digitPairs) {
      if (watched == Box(pair.minId)) {
        CheckPairSide(pair, true);
        break;
      }
      if (watched == Box(pair.maxId)) {
        CheckPairSide(pair, false);
        break;
      }
    }
    validating_ = false;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarnel
