#include "settings/pages/framework/frame_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/qt/dialog_units.h"
#include "platform/qt/phrase_wrap.h"
#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/group_frame_style.h"
#include "settings/pages/framework/line_edit_field.h"
#include "settings/pages/framework/number_entry.h"
#include "settings/pages/framework/scroll_bar_picture_style.h"
#include "settings/pages/framework/step_pictures.h"

namespace tarnel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Not held by the scanner: shown only."
constexpr int kNotHeldNote = 19954;
// The same said of the page's greyed settings, above all else on the page.
constexpr int kNotHeldPageNote = 19994;
// The room around the reason above the controls.
constexpr int kHeldNoteMargin = 5;

// The width the lines of a wrapped label take.
int LineWidth(const QLabel* l) { return l->contentsRect().width() - 2 * l->margin(); }

void SetCaption(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return NumberEntry::SetText(e, text);
  // Japanese notes and labels wrap between phrases, not inside words.
  if (auto* n = qobject_cast<QPlainTextEdit*>(w)) return n->setPlainText(plat::PhraseWrapped(text));
  // A caption of two lines breaks at its "\n".
  QString caption = text;
  caption.remove(QLatin1Char('\r'));
  if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(caption);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(caption);
  else if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(l->wordWrap() ? plat::PhraseWrapped(caption, l->fontMetrics(), LineWidth(l))
                             : caption);
}

}  // namespace

FramePage::FramePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host), declaration_(declaration) {
  setObjectName(QString::fromLatin1(declaration.className));
  plat::SetDialogFont(this, host.English());
  const plat::DialogUnits du(font());
  resize(du.X(declaration.widthDu), du.Y(declaration.heightDu));
  Build();
}

FramePage::~FramePage() = default;

void FramePage::Build() {
  const plat::DialogUnits du(font());
  for (const ControlDecl& c : declaration_.controls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::GroupBox: {
        // The title sits on the frame line, as dialog group boxes draw it.
        auto* g = new QGroupBox(this);
        g->setStyle(GroupFrameStyle::For(du.Y(4), du.X(4)));
        w = g;
        break;
      }
      case ControlKind::Radio: {
        auto* r = new QRadioButton(this);
        r->setAutoExclusive(false);  // the bindings name the exclusive groups
        w = r;
        break;
      }
      case ControlKind::CheckBox:
        w = new QCheckBox(this);
        break;
      case ControlKind::Button: {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);  // Enter on the page presses nothing
        w = b;
        break;
      }
      case ControlKind::PushCheck: {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        w = b;
        break;
      }
      case ControlKind::Picture: {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignCenter);  // scaled to fit, kept in proportion
        w = l;
        break;
      }
      case ControlKind::Combo: {
        auto* box = new QComboBox(this);
        box->installEventFilter(this);  // leaving a list may change other settings
        connect(box, &QComboBox::activated, this, [this, id = c.id] { ControlChanged(id); });
        w = box;
        break;
      }
      case ControlKind::NumberBox: {
        auto* e = new QLineEdit(this);
        e->setValidator(new NumberEntry(e, c.maxChars));
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, id = c.id] { ControlChanged(id); });
        w = e;
        break;
      }
      case ControlKind::CellsBox: {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
        e->installEventFilter(this);  // taking the focus may show a note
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
      case ControlKind::Cell: {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setContentsMargins(0, 0, 0, 0);
        QFont small = font();
        small.setPointSize(8);
        l->setFont(small);
        w = l;
        break;
      }
      case ControlKind::NoteBox: {
        auto* n = new QPlainTextEdit(this);
        n->setReadOnly(true);
        n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Drawn afresh, the always-shown bar cost about half a millisecond of
        // every switch to a page with notes.
        n->verticalScrollBar()->setStyle(ScrollBarPictureStyle::Shared());
        w = n;
        break;
      }
      case ControlKind::Spin: {
        // Up/down arrows: the up arrow raises the value.
        auto* s = new QScrollBar(Qt::Vertical, this);
        s->setInvertedControls(false);
        s->setInvertedAppearance(true);
        connect(s, &QScrollBar::valueChanged, this, [this, id = c.id] {
          if (!loading_) ControlChanged(id);
        });
        w = s;
        break;
      }
      case ControlKind::Grid:
        w = new CFlexGridCtrl(this);
        break;
      case ControlKind::LineBox: {
        auto* e = new QLineEdit(this);
        if (c.maxChars > 0) e->setMaxLength(c.maxChars);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, id = c.id] { ControlChanged(id); });
        w = e;
        break;
      }
      case ControlKind::TextBox: {
        auto* t = new QPlainTextEdit(this);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->installEventFilter(this);
        connect(t, &QPlainTextEdit::textChanged, this, [this, id = c.id] {
          if (!loading_) ControlChanged(id);
        });
        w = t;
        break;
      }
      case ControlKind::Tabs: {
        auto* t = new QTabBar(this);
        t->setExpanding(false);
        connect(t, &QTabBar::currentChanged, this, [this, id = c.id] {
          if (!loading_) ControlChanged(id);
        });
        w = t;
        break;
      }
      case ControlKind::Slider: {
        auto* s = new QSlider(Qt::Horizontal, this);
        connect(s, &QSlider::valueChanged, this, [this, id = c.id] {
          if (!loading_) ControlChanged(id);
        });
        w = s;
        break;
      }
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      connect(b, &QAbstractButton::clicked, this, [this, id = c.id] { ControlChanged(id); });
    w->setObjectName(QString::number(c.id));
    w->setGeometry(du.Rect(c.x, c.y, c.w, c.h));
    if (c.kind == ControlKind::Picture)
      static_cast<QLabel*>(w)->setPixmap(StepPicture(c.picture, w->size(), w->palette()));
    if (c.kind != ControlKind::NoteBox)
      controlsBottom_ = std::max(controlsBottom_, w->geometry().bottom());
    controls_[c.id] = w;
  }
  for (const BindingPtr& b : declaration_.bindings) {
    for (const std::vector<int>& ids : b->ExclusiveGroups()) {
      auto* group = new QButtonGroup(this);
      group->setExclusive(true);
      for (int id : ids)
        if (QAbstractButton* button = Button(id)) group->addButton(button);
    }
    // Ranges set now are no change by the user.
    loading_ = true;
    b->Build(*this);
    loading_ = false;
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

std::optional<NumberRange> FramePage::RangeOf(int id) {
  PageContext ctx{*this, host_, declaration_.id};
  std::optional<NumberRange> range;
  for (const BindingPtr& b : declaration_.bindings)
    if ((range = b->RangeOf(id, ctx))) break;
  if (range)
    for (const BindingPtr& b : declaration_.bindings)
      if (const std::optional<int> step = b->StepOf(id)) range->step = *step;
  return range;
}

// --- the controls as bindings see them -------------------------------------------

bool FramePage::Has(int id) const { return Control(id) != nullptr; }

bool FramePage::Checked(int id) const {
  auto* b = Button(id);
  return b && b->isChecked();
}

void FramePage::SetChecked(int id, bool on) {
  auto* b = Button(id);
  if (!b) return;
  // An exclusive group cannot clear its checked radio on its own.
  QButtonGroup* group = b->group();
  if (!on && group && group->checkedButton() == b) {
    group->setExclusive(false);
    b->setChecked(false);
    group->setExclusive(true);
    return;
  }
  b->setChecked(on);
}

int FramePage::Index(int id) const {
  QWidget* w = Control(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  if (auto* s = qobject_cast<QAbstractSlider*>(w)) return s->value();
  if (auto* t = qobject_cast<QTabBar*>(w)) return t->currentIndex();
  return -1;
}

// A position the bindings set is no change by the user.
void FramePage::SetIndex(int id, int index) {
  const bool wasLoading = std::exchange(loading_, true);
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{loading_, wasLoading};
  QWidget* w = Control(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(index < c->count() ? index : -1);
  if (auto* s = qobject_cast<QAbstractSlider*>(w)) s->setValue(index);
  if (auto* t = qobject_cast<QTabBar*>(w)) t->setCurrentIndex(index);
}

void FramePage::SetItems(int id, const std::vector<std::string>& items) {
  if (auto* t = qobject_cast<QTabBar*>(Control(id))) {
    const bool wasLoading = std::exchange(loading_, true);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (i < t->count())
        t->setTabText(i, Q(items[i]));
      else
        t->addTab(Q(items[i]));
    }
    while (t->count() > static_cast<int>(items.size())) t->removeTab(t->count() - 1);
    loading_ = wasLoading;
    return;
  }
  auto* c = qobject_cast<QComboBox*>(Control(id));
  if (!c) return;
  c->clear();
  for (const std::string& item : items) c->addItem(Q(item));
}

void FramePage::SetRange(int id, int low, int high) {
  if (auto* s = qobject_cast<QAbstractSlider*>(Control(id))) s->setRange(low, high);
}

void FramePage::SetStep(int id, int step) {
  if (auto* s = qobject_cast<QAbstractSlider*>(Control(id))) s->setSingleStep(step);
}

std::string FramePage::Text(int id) const {
  if (id == ctl::kNoteBox && NoteBox()) return pageNote_;
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().trimmed().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  // A label's text as it was set, without the joiners that keep its phrases whole.
  if (auto* l = qobject_cast<QLabel*>(w))
    return QString(l->text()).remove(QChar(plat::kWordJoiner)).toStdString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  if (auto* n = qobject_cast<QPlainTextEdit*>(w)) return n->toPlainText().toStdString();
  return {};
}

void FramePage::SetText(int id, const std::string& text) {
  if (id == ctl::kNoteBox && NoteBox()) pageNote_ = text;
  SetCaption(Control(id), Q(text));
}

void FramePage::SetTextLimit(int id, int chars) {
  QLineEdit* e = Box(id);
  if (!e) return;
  if (NumberEntry* entry = NumberEntry::Of(e))
    entry->SetLimit(chars);
  else
    e->setMaxLength(chars);
}

void FramePage::AcceptHexDigits(int id) {
  if (QLineEdit* e = Box(id))
    if (NumberEntry* entry = NumberEntry::Of(e)) entry->AcceptHex();
}

void FramePage::SetEnabled(int id, bool on) {
  if (QWidget* w = Control(id)) w->setEnabled(on);
}

void FramePage::SetToolTip(int id, const std::string& text) {
  if (QWidget* w = Control(id)) w->setToolTip(Q(text));
}

void FramePage::SetVisible(int id, bool on) {
  if (QWidget* w = Control(id)) w->setVisible(on);
}

bool FramePage::Shown(int id) const {
  QWidget* w = Control(id);
  return w && !w->isHidden();
}

bool FramePage::Enabled(int id) const {
  QWidget* w = Control(id);
  return w && w->isEnabledTo(const_cast<FramePage*>(this));
}

void FramePage::Place(int id, int x, int y, int w, int h) {
  QWidget* c = Control(id);
  if (!c) return;
  const plat::DialogUnits du(font());
  const int width = c->width();
  c->setGeometry(x < 0 ? c->x() : du.X(x), y < 0 ? c->y() : du.Y(y) + contentTop_,
                 w < 0 ? c->width() : du.X(w), h < 0 ? c->height() : du.Y(h));
  // A wrapped label's phrases were joined for the width it had.
  if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap() && l->width() != width)
    SetCaption(l, QString(l->text()).remove(QChar(plat::kWordJoiner)));
}

// The page's focus child, unless the focus has since gone elsewhere (the
// tree, another window).
bool FramePage::HasFocus(int id) const {
  QWidget* w = Control(id);
  QWidget* application = QApplication::focusWidget();
  return w && focusWidget() == w && (!application || application == w);
}

void FramePage::Focus(int id) {
  if (QWidget* w = Control(id)) w->setFocus();
}

void FramePage::HandFocusTo(QWidget* widget) {
  const bool before = validating_;
  validating_ = true;
  if (widget) widget->setFocus(Qt::OtherFocusReason);
  validating_ = before;
}

std::unique_ptr<IEditField> FramePage::Edit(int id) {
  if (QLineEdit* e = Box(id)) return std::make_unique<LineEditField>(e);
  if (auto* t = qobject_cast<QPlainTextEdit*>(Control(id)))
    return std::make_unique<PlainTextField>(t);
  return std::make_unique<TextField>();
}

std::any& FramePage::Kept(int id) { return kept_[id]; }

// The grid takes the page's face (the dialog font of the language).
void FramePage::SetGrid(int id, const GridContents& g) {
  auto* grid = qobject_cast<CFlexGridCtrl*>(Control(id));
  if (!grid) return;
  grid->SetFontName(font().family());
  grid->SetFontSize(g.fontSize);
  grid->SetColAlignment(-1, g.alignment);
  if (g.colWidth >= 0) grid->SetColWidth(-1, g.colWidth);
  if (g.rowHeight >= 0) grid->SetRowHeight(-1, g.rowHeight);
  size_t cols = 0;
  for (const auto& row : g.cells) cols = std::max(cols, row.size());
  grid->SetRows(static_cast<int>(g.cells.size()));
  grid->SetCols(static_cast<int>(cols));
  for (size_t c = 0; c < g.colWidths.size(); ++c)
    grid->SetColWidth(static_cast<int>(c), g.colWidths[c]);
  for (size_t r = 0; r < g.cells.size(); ++r)
    for (size_t c = 0; c < g.cells[r].size(); ++c)
      grid->SetTextMatrix(static_cast<int>(r), static_cast<int>(c), Q(g.cells[r][c]));
  grid->SetFixedCols(g.fixedCols);
  grid->SetFixedRows(g.fixedRows);
  grid->SetScrollBars(g.scrollBars);
  grid->Refresh();
}

std::string FramePage::GridText(int id, int row, int col) const {
  auto* grid = qobject_cast<CFlexGridCtrl*>(Control(id));
  return grid ? grid->TextMatrix(row, col).toStdString() : std::string();
}

// --- the page operations -----------------------------------------------------------

void FramePage::StoreSettings(SETTINGS* settings) {
  StoreShown(settings);
  OnStore(*settings);
}

void FramePage::StoreShown(SETTINGS* settings) {
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings) b->Store(*settings, ctx);
}

void FramePage::LoadSettings(SETTINGS settings) {
  loading_ = true;
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings) b->Load(settings, ctx);
  loading_ = false;
  loaded_ = true;
  OnLoad(settings);
  RunGates();
  GreyUnheld(true);
}

void FramePage::SetTexts(int linkType) {
  for (const ControlDecl& c : declaration_.controls)
    if (c.textId) SetText(c.id, LoadResString(c.textId));
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings) b->Texts(linkType, ctx);
  OnTexts(linkType);
  ShowHeldNote(true);
}

void FramePage::EnableByModel(const SETTINGS* settings) {
  EnableByModel(std::make_shared<const SETTINGS>(*settings));
}

void FramePage::EnableByModel(std::shared_ptr<const SETTINGS> settings) {
  passed_ = std::move(settings);
  RunGates();
  OnEnable(*passed_);
  GreyUnheld(true);
}

void FramePage::RunGates() {
  if (!passed_) return;
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings)
    b->Enable(*passed_, host_.CurrentSettings(), ctx);
}

void FramePage::ControlChanged(int id) {
  if (loading_) return;
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings) b->Changed(id, ctx);
  const auto& now = declaration_.storeOnClick;
  if (std::find(now.begin(), now.end(), id) != now.end()) StoreSettings(&host_.CurrentSettings());
  RunGates();
  OnChanged(id);
  GreyUnheld(false);
}

// A setting the reader and the setting file have no place for is shown, not
// offered: a change there would be neither sent nor kept. The block is asked
// about the record as the page shows it, so a choice that makes a setting
// held releases it at once.
void FramePage::GreyUnheld(bool settle) {
  if (!passed_) return;
  const std::vector<std::vector<FieldRef>>& fields = BindingFields();
  std::set<int> unheld;
  if (!askedFields_.empty() || !askedChoices_.empty()) {
    const BlockHeldFields held = host_.HeldFields(*this, askedFields_, askedChoices_);
    // A control several bindings store (a value the page keeps in step with
    // another) is greyed only where none of their fields is held: a change
    // of it is saved as soon as one of them is.
    std::map<int, bool> fieldsHeld;
    for (size_t i = 0; i < fields.size(); ++i) {
      const std::vector<FieldRef>& own = fields[i];
      const bool anyHeld =
          std::any_of(own.begin(), own.end(), [&](FieldRef f) { return held.Holds(f); });
      const std::vector<FieldChoice>& choices = bindingChoices_[i];
      const bool choicesLost =
          !choices.empty() && std::none_of(choices.begin(), choices.end(),
                                           [&](const auto& c) { return held.HoldsChoice(c); });
      for (int id : declaration_.bindings[i]->Controls()) {
        if (choicesLost) unheld.insert(id);
        if (!own.empty()) fieldsHeld[id] = fieldsHeld[id] || anyHeld;
      }
    }
    for (const auto& [id, anyHeld] : fieldsHeld)
      if (!anyHeld) unheld.insert(id);
  }
  // A control the block holds again goes back to what its gates say.
  bool released = false;
  for (int id : unheld_) {
    if (unheld.count(id)) continue;
    SetEnabled(id, true);
    SetToolTip(id, {});
    released = true;
  }
  unheld_ = std::move(unheld);
  if (released) RunGates();
  const std::string note = LoadResString(kNotHeldNote);
  for (int id : unheld_) {
    SetEnabled(id, false);
    SetToolTip(id, note);
  }
  heldNoteShown_ =
      std::any_of(unheld_.begin(), unheld_.end(), [this](int id) { return Shown(id); });
  ShowHeldNote(settle);
}

const std::vector<std::vector<FieldRef>>& FramePage::BindingFields() {
  if (!bindingFields_) {
    bindingFields_.emplace();
    for (const BindingPtr& b : declaration_.bindings) {
      bindingFields_->push_back(b->Fields());
      askedFields_.insert(askedFields_.end(), bindingFields_->back().begin(),
                          bindingFields_->back().end());
      bindingChoices_.push_back(b->Choices());
      askedChoices_.insert(askedChoices_.end(), bindingChoices_.back().begin(),
                           bindingChoices_.back().end());
    }
  }
  return *bindingFields_;
}

namespace {

// As wide as the page is declared, whatever width the window gives it: the
// room above the controls does not change with the window. The room it
// takes.
int FillHeldNote(QLabel& note, int pageWidthDu, int textId = kNotHeldPageNote) {
  const int width = std::max(0, plat::DialogUnits(note.font()).X(pageWidthDu) - 10);
  note.setText(plat::PhraseWrapped(Q(LoadResString(textId)), note.fontMetrics(), width));
  const int height = note.heightForWidth(width);
  note.setGeometry(5, kHeldNoteMargin, width, height);
  return height + 2 * kHeldNoteMargin;
}

}  // namespace

int HeldNoteRoom(const QFont& font, int widthDu) {
  QLabel note;
  note.setFont(font);
  note.setWordWrap(true);
  return FillHeldNote(note, widthDu);
}

int FramePage::UnbrokenWidth(int id) const {
  auto* l = qobject_cast<QLabel*>(Control(id));
  if (!l || !l->wordWrap() || l->text().isEmpty()) return 0;
  // The frame and margins besides the line, and a pixel each side to spare.
  const int px = plat::WidestPhrase(l->text(), l->fontMetrics()) + l->width() - LineWidth(l) + 2;
  const int base = plat::DialogUnits(font()).BaseX();
  return (4 * px + base - 1) / base;
}

// The reason stands above the controls, where the page opens, before the
// page's own notes; the controls move down to make room for it. A choice on
// the page that ends the greying leaves the room until the page is settled
// again (loaded, enabled, retitled): the controls do not jump under the
// pointer.
void FramePage::ShowHeldNote(bool settle) {
  if (!heldNote_ && !heldNoteShown_) return;
  if (!heldNote_) {
    heldNote_ = new QLabel(this);
    heldNote_->setObjectName(QStringLiteral("heldNote"));
    heldNote_->setWordWrap(true);
    heldNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  heldNote_->setVisible(heldNoteShown_);
  if (!heldNoteShown_) {
    if (settle) MoveControlsDown(0);
    return;
  }
  // A page may give its own reason for some models.
  const int own = declaration_.heldNote ? declaration_.heldNote(host_.Model()) : 0;
  const int room = FillHeldNote(*heldNote_, declaration_.widthDu, own ? own : kNotHeldPageNote);
  if (settle || room > contentTop_) MoveControlsDown(room);
}

void FramePage::MoveControlsDown(int top) {
  const int by = top - contentTop_;
  if (by == 0) return;
  contentTop_ = top;
  for (const auto& [id, w] : controls_) w->move(w->x(), w->y() + by);
}

// The check of the box holding the focus first, then every binding's own.
// A binding greyed as not held is not checked: refusing its value would
// keep the user on a page with nothing to correct.
bool FramePage::ValidateSettings() {
  validating_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{validating_};
  PageContext ctx{*this, host_, declaration_.id};
  const auto unheld = [this](const BindingPtr& b) {
    const std::vector<int> ids = b->Controls();
    return !ids.empty() &&
           std::all_of(ids.begin(), ids.end(), [this](int id) { return unheld_.count(id) > 0; });
  };
  for (const BindingPtr& b : declaration_.bindings)
    if (!unheld(b) && !b->ValidateFocused(ctx)) return false;
  for (const BindingPtr& b : declaration_.bindings)
    if (!unheld(b) && !b->Validate(ctx)) return false;
  return OnValidate();
}

bool FramePage::CheckDefault() {
  if (declaration_.checkDefault == CheckKind::Validation) return ValidateSettings();
  PageContext ctx{*this, host_, declaration_.id};
  for (const BindingPtr& b : declaration_.bindings)
    if (!b->CheckDefault(ctx)) return false;
  return true;
}

bool FramePage::RecheckDigits(int lower, int defaultMin, int defaultMax) {
  if (!declaration_.recheck) return true;
  return RecheckDigitPair(declaration_.recheck.pair, *this, lower, defaultMin, defaultMax);
}

void FramePage::PreselectLine(const std::vector<int>& indexes) {
  for (size_t i = 0; i < indexes.size() && i < declaration_.lineCombos.size(); ++i) {
    auto* box = qobject_cast<QComboBox*>(Control(declaration_.lineCombos[i]));
    if (box && indexes[i] >= 0 && indexes[i] < box->count()) box->setCurrentIndex(indexes[i]);
  }
}

void FramePage::keyPressEvent(QKeyEvent* event) {
  if (declaration_.keyboardFilter &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
       event->key() == Qt::Key_Escape)) {
    event->accept();  // neither key confirms or closes anything
    return;
  }
  QWidget::keyPressEvent(event);
}

// The note box fills the page below the 385-pixel control area, or below
// the lowest control where a larger font has pushed the controls further.
int FramePage::NoteTop() const { return std::max(385, controlsBottom_ + 6) + contentTop_; }

void FramePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (QWidget* note = Control(ctl::kNoteBox)) {
    const int top = NoteTop();
    note->setGeometry(5, top, std::max(0, width() - 10), std::max(0, height() - top - 5));
  }
}

// Measured from the controls, not from where the note box last was: before
// the page is first sized the note box still has its declared place.
QSize FramePage::NeededSize() const {
  const QWidget* note = Control(ctl::kNoteBox);
  QRect used;
  for (const QObject* child : children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w && w != note && !w->isHidden() && !w->isWindow()) used |= w->geometry();
  }
  int bottom = used.bottom() + 1;
  if (note && !note->isHidden())
    bottom =
        std::max(bottom, HeightWithNote(controlsBottom_, note->fontMetrics().height(),
                                        static_cast<const QPlainTextEdit*>(note)->frameWidth()) +
                             contentTop_);
  return {used.right() + 1, bottom};
}

int HeightWithNote(int controlsBottom, int noteLineHeight, int noteFrame) {
  return std::max(385, controlsBottom + 6) + 3 * noteLineHeight + 2 * noteFrame + 10;
}

// A box is checked when it loses the focus, except while the page's own
// validation runs (its message box takes the focus).
bool FramePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && !loading_) {
    for (const auto& [id, w] : controls_) {
      if (w != watched) continue;
      PageContext ctx{*this, host_, declaration_.id};
      for (const BindingPtr& b : declaration_.bindings) b->FocusEntered(id, ctx);
      break;
    }
  }
  // A list's own drop-down taking the focus is no leaving.
  if (event->type() == QEvent::FocusOut && !validating_ &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // Putting the focus back must not run the check of the box it leaves.
    validating_ = true;
    QWidget* next = QApplication::focusWidget();
    for (const auto& [id, w] : controls_) {
      if (w != watched) continue;
      PageContext ctx{*this, host_, declaration_.id};
      for (const BindingPtr& b : declaration_.bindings) b->FocusLeft(id, ctx);
      break;
    }
    // Leaving the page (the tree, a menu's window, another window): the
    // warning is shown and the focus goes where the user sent it, so a box
    // that keeps failing never holds the window; leaving the page itself is
    // the page check's to refuse.
    if (next && next != watched && !isAncestorOf(next) && QApplication::focusWidget() != next)
      next->setFocus(Qt::OtherFocusReason);
    validating_ = false;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarnel
