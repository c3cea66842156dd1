// The main window's menus, tool bar, status bar, keys and layout.
#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_services.h"
#include "settings/core/qt/res_qstring.h"
#include "settings/core/strings/window_ids.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "settings/window/command_table.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

// Builds the window's commands, menus, tool bar, status bar and keys from the kit's command table,
// and places the window's parts by size. The table yields one action per command, kept in a map by
// id, so CreateMenus must come before whatever looks an action up: the tool bar, the menu texts
// and the greying. Menu items, buttons and shortcuts all end in RunCommand, which checks
// permission again before running. Texts follow the language and item presence follows the applied
// model's record. Layout starts from the size events; OpeningSize and ArrangeChildren draw on the
// same width needs, so the two have to stay in step.
constexpr int kStatusHeight = 25;

QString Caption(int textId, const char* suffix) {
  return LoadResQString(textId) + QString::fromLatin1(suffix);
}

}  // namespace

// Looks up without inserting: an id the family lacks gives null and leaves the map as it was.
// Callers with an id taken from the table's rows use the result directly; those with a fixed or
// layout id test it first.
QAction* CPrjTarnelDlg::Command(int id) const {
  auto it = commands_.find(id);
  return it == commands_.end() ? nullptr : it->second;
}

bool CPrjTarnelDlg::MenuHasCommand(int popup, int id) const {
  QAction* action = Command(id);
  // Tests the index as well as the action, so an unknown popup number or command answers false
  // instead of reading outside popups_.
  return action && popup >= 0 && popup < static_cast<int>(popups_.size()) &&
         popups_[popup]->actions().contains(action);
}

// One action per command row; the menus hold those of the kit's layout.
void CPrjTarnelDlg::CreateMenus() {
  for (const CommandRow& row : Commands().rows) {
    auto* action = new QAction(this);
    action->setData(row.id);
    // The id is captured by value, so the connection does not depend on the loop's row reference.
    connect(action, &QAction::triggered, this, [this, id = row.id] { RunCommand(id); });
    commands_[row.id] = action;
  }
  menuBar_ = new QMenuBar(this);
  // Keeps the menu bar a widget inside the window on every platform; ArrangeChildren places it and
  // stacks the other parts below its height.
  menuBar_->setNativeMenuBar(false);
  for (const PopupLayout& layout : Commands().menu) {
    // Popups are appended in layout order, and SetMenuTexts and UpdateMenusByModel rely on
    // popups_[p] belonging to layout[p].
    QMenu* popup = popups_.emplace_back(menuBar_->addMenu(QString()));
    for (int id : layout.commands) {
      // Id 0 in a layout stands for a separator; an id without a row in the family's table is
      // passed over.
      if (id == 0)
        popup->addSeparator();
      else if (QAction* action = Command(id))
        popup->addAction(action);
    }
  }
}

bool CPrjTarnelDlg::RunCommand(int id) {
  const CommandRow* row = Commands().Find(id);
  // Permission is worked out afresh here, because a shortcut or a direct call does not pass
  // through the action's enabled state. False means that nothing was run.
  if (!row || !row->run || !CommandAllowed(*row)) return false;
  row->run(*this);
  return true;
}

bool CPrjTarnelDlg::CommandAllowed(const CommandRow& row) const {
  // The model's rule is asked first and greys the command even when the reader is idle. After that
  // only rows marked Idle depend on the reader: while it is busy they are refused, and rows with
  // another mark still run.
  if (!row.greyedFor.empty() && RuleHolds(row.greyedFor)) return false;
  return row.enabled != EnabledWhen::Idle || !readerBusy_;
}

bool CPrjTarnelDlg::RuleHolds(std::string_view rule) const {
  return kit_.modelRules.In(rule, ModelSeries());
}

bool CPrjTarnelDlg::ItemWanted(const CommandRow& row) const {
  // An item must pass three tests: its gate is open, its shownFor rule holds if it names one, and
  // its hiddenFor rule does not hold. An empty rule name sets no condition, so a row with no gate
  // and no rules is wanted on every model.
  if (!GateOpen(row.gate)) return false;
  if (!row.shownFor.empty() && !RuleHolds(row.shownFor)) return false;
  return row.hiddenFor.empty() || !RuleHolds(row.hiddenFor);
}

// Needs the action of every row to exist. Rows without a handler stay grey whatever the model or
// the reader's state.
void CPrjTarnelDlg::UpdateCommandStates() {
  for (const CommandRow& row : Commands().rows)
    Command(row.id)->setEnabled(row.run && CommandAllowed(row));
}

void CPrjTarnelDlg::RemoveMenuItem(int id) {
  QAction* action = Command(id);
  if (!action) return;
  // Takes the action out of the popups but does not delete it: it stays in commands_, so a key or
  // RunCommand still reaches it and it can be inserted again later.
  for (QMenu* popup : popups_) popup->removeAction(action);
}

void CPrjTarnelDlg::SetMenuTexts() {
  // These two items leave the menus each time the texts are set, so a call made after they were
  // added takes them out again.
  RemoveMenuItem(cmd::kSaveScannerInfo);
  RemoveMenuItem(cmd::kMaintenancePages);
  const auto layout = Commands().menu;
  for (size_t p = 0; p < layout.size(); ++p)
    popups_[p]->setTitle(Caption(layout[p].textId, layout[p].suffix));
  for (const CommandRow& row : Commands().rows)
    if (row.textId) Command(row.id)->setText(Caption(row.textId, row.suffix));
  // The two default commands are composed of two texts, in the form "Default(All items)". This
  // comes after the general loop so that it replaces a text set there.
  const QString defaultText = LoadResQString(ids::kDefault);
  if (QAction* all = Command(cmd::kDefaultAll))
    all->setText(defaultText + "(" + LoadResQString(ids::kAllItems) + ")");
  if (QAction* selected = Command(cmd::kDefaultSelected))
    selected->setText(defaultText + "(" + LoadResQString(ids::kSelectedItemOnly) + ")");
  RemoveHiddenMenuItems();
  UpdateCommandStates();
}

void CPrjTarnelDlg::RemoveHiddenMenuItems() {
  RemoveMenuItem(cmd::kWriteNewFirmware);
  RemoveMenuItem(cmd::kCopySettingQr);
}

bool CPrjTarnelDlg::GateOpen(ModelGate gate) const {
  switch (gate) {
    case ModelGate::None:
      return true;
    case ModelGate::ImageCapture:
      // The gates read the current record, so the model's values have to be in current_ before the
      // menus and the tool bar are updated. Loading set data is the exception and follows a flag
      // of the window.
      return current_.ImgCapture.availMode != 0;
    case ModelGate::ScanTest:
      return current_.DcdTestMode.availTestMode != 0;
    case ModelGate::SoundDownload:
      return current_.SoundDL.availMode != 0;
    case ModelGate::LoadSetData:
      return loadSetDataAllowed_;
  }
  return true;
}

// Gated items come and go with the model; one that comes back goes where
// its popup's layout says (the tool items at the top of the Tools popup, the
// file items before "Update set data").
void CPrjTarnelDlg::UpdateMenusByModel() {
  const auto layout = Commands().menu;
  for (size_t p = 0; p < layout.size(); ++p) {
    QMenu* popup = popups_[p];
    for (int id : layout[p].commands) {
      const CommandRow* row = id ? Commands().Find(id) : nullptr;
      // Separators, unknown ids and rows with neither gate nor rule are left alone, so an ungated
      // item taken out elsewhere is not brought back by this loop.
      if (!row || (row->gate == ModelGate::None && !row->RuleGated())) continue;
      QAction* action = Command(id);
      const bool on = ItemWanted(*row);
      const bool present = popup->actions().contains(action);
      // Acts only on a difference between wanted and present, so a repeated call for the same
      // model moves nothing.
      if (!on && present) popup->removeAction(action);
      if (!on || present) continue;
      // With no gatedBefore the item goes before the popup's first action. In an empty popup
      // value(0) is null, and insertAction then appends.
      QAction* before =
          layout[p].gatedBefore ? Command(layout[p].gatedBefore) : popup->actions().value(0);
      popup->insertAction(before, action);
    }
  }
  const int file = Commands().PopupOf(cmd::kSettingsToWord);
  QAction* toWord = Command(cmd::kSettingsToWord);
  const CommandRow* toWordRow = Commands().Find(cmd::kSettingsToWord);
  // Runs after the loop, so the item ends up in its popup whatever its gate decided; a row under a
  // rule is left to the loop's decision. PopupOf has to give a valid index, since some families
  // may not list the command.
  if (file >= 0 && toWordRow && !toWordRow->RuleGated() &&
      !popups_[file]->actions().contains(toWord))
    popups_[file]->insertAction(Command(cmd::kUpdateSetData), toWord);
  // Greying by model follows the model.
  UpdateCommandStates();
}

void CPrjTarnelDlg::CreateToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("toolBar");
  // 16 x 15 pictures, or the desktop's own size where it is larger.
  const int desktop = style()->pixelMetric(QStyle::PM_SmallIconSize);
  toolBar_->setIconSize(desktop > 16 ? QSize(desktop, desktop) : QSize(16, 15));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const CommandRow& row : Commands().rows) {
    if (!row.icon) continue;
    const QIcon fallback =
        style()->standardIcon(static_cast<QStyle::StandardPixmap>(row.standardPixmap));
    // The desktop theme's icon is preferred and the style's standard picture stands in where the
    // theme has none. The icon sits on the shared action, so menu items get it too.
    Command(row.id)->setIcon(QIcon::fromTheme(QString::fromLatin1(row.icon), fallback));
  }
  UpdateToolBar();
}

// A bar the model's rule chooses, else resource 256 with sound download, else
// 129; each button tells its command.
void CPrjTarnelDlg::UpdateToolBar() {
  // Clearing only detaches the command actions, which belong to the window, so the same ones are
  // added again below.
  toolBar_->clear();
  const bool sound = current_.SoundDL.availMode != 0;
  std::span<const int> bar = Commands().ToolBar(sound);
  toolBarResource_ = sound ? Commands().toolBarWithSoundId : Commands().toolBarId;
  for (const RuleToolBar& ruled : Commands().ruleToolBars) {
    // The first rule that holds wins, so the order of ruleToolBars matters. It replaces both the
    // button list and the resource number, which must change together.
    if (!RuleHolds(ruled.rule)) continue;
    bar = ruled.commands;
    toolBarResource_ = ruled.resource;
    break;
  }
  for (int id : bar) {
    if (id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = Command(id);
    if (!action) continue;
    toolBar_->addAction(action);
    action->setToolTip(LoadResQString(Commands().Find(id)->tipId));
  }
}

void CPrjTarnelDlg::CreateStatusBar() {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName("60001");
  statusBar_->setSizeGripEnabled(false);
  progress_ = new QProgressBar(statusBar_);
  progress_->setObjectName("60000");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  // Slot 0 is the progress bar's place and holds no label, so loops over the labels start at 1.
  statusParts_[0] = nullptr;
  statusBar_->addWidget(progress_);
  for (int i = 1; i < 4; ++i) {
    statusParts_[i] = new QLabel(statusBar_);
    statusBar_->addWidget(statusParts_[i]);
  }
}

void CPrjTarnelDlg::CreateShortcuts() {
  for (const KeyBinding& key : Commands().keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, id = key.command] { RunCommand(id); });
  }
}

// --- layout -----------------------------------------------------------------------

void CPrjTarnelDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ArrangeChildren();
}

// Only a shown window knows its frame.
void CPrjTarnelDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  KeepInsideScreen();
}

void CPrjTarnelDlg::KeepInsideScreen() {
  const QRect frame = frameGeometry();
  QRect placed = geometry();
  // The screen area shrinks by the frame's thickness on each side, because setGeometry places the
  // inside of the window. With 8 pixel side borders on a screen 1920 wide, the inside may span 8
  // to 1911.
  const QRect room = screenArea_.marginsRemoved(
      QMargins(placed.left() - frame.left(), placed.top() - frame.top(),
               frame.right() - placed.right(), frame.bottom() - placed.bottom()));
  // The minimum is lowered first; otherwise it would hold the window larger than the room. With a
  // minimum width of 800 and room for 760, both the minimum and the window become 760.
  setMinimumSize(minimumSize().boundedTo(room.size()));
  placed.setSize(placed.size().boundedTo(room.size()));
  // QRect's right() is the last pixel inside, hence the + 1: with room from 8 to 1911 and a width
  // of 800, the left edge can be at most 1112.
  placed.moveLeft(
      std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
  placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
  if (placed != geometry()) setGeometry(placed);
}

// What the family's largest page takes, from the pages' declared sizes and
// controls in the window's dialog font: the controls' extent, a note box
// below them with room for a few lines, and above them the reason for
// greyed settings.
QSize CPrjTarnelDlg::WidestPage() const {
  const QFont font = plat::DialogFont(english_);
  const plat::DialogUnits du(font);
  const int line = QFontMetrics(font).height();
  QSize page;
  for (const PageDeclaration* p : Pages().pages) {
    int right = du.X(p->widthDu), bottom = 0;
    bool note = false;
    for (const ControlDecl& c : p->controls) {
      // A note box does not count at its declared place; its height is added below the lowest
      // control once that is known.
      if (c.kind == ControlKind::NoteBox) {
        note = true;
        continue;
      }
      right = std::max(right, du.X(c.x) + du.X(c.w));
      bottom = std::max(bottom, du.Y(c.y) + du.Y(c.h));
    }
    // A line to spare where labels grow to their texts.
    if (note) bottom = HeightWithNote(bottom, line, 1) + line;
    // Above the controls, the reason where settings are greyed.
    bottom += HeldNoteRoom(font, p->widthDu);
    // Width and height grow independently, so the result may match no single page: 400 x 600 and
    // 700 x 300 give 700 x 600.
    page = page.expandedTo(QSize(right, bottom));
  }
  return page;
}

// The page area lies inside the frame, below the caption, beside the tree.
WidthNeeds CPrjTarnelDlg::Widths() const {
  // The frame's need includes a scroll bar, so the widest page still fits beside a vertical one. A
  // page of 600 and a bar of 16 ask for 15 + 600 + 16 = 631.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return {.familyTree = windowKit_.treeWidth,
          .names = treeNames_,
          .lead = windowKit_.frameX - windowKit_.treeWidth,
          .frame = 15 + widestPage_.width() + bar,
          .familyWindow = windowKit_.windowWidth,
          .least = kLeastWindowWidth};
}

QSize CPrjTarnelDlg::OpeningSize(const QRect& available) const {
  const int statusHeight = std::max(kStatusHeight, statusBar_->sizeHint().height());
  // Adds up the same vertical parts as ArrangeChildren, including the 30 pixel strip under the
  // menu; a change there belongs here too. The upper limit is kept at or above the minimum because
  // std::clamp requires it: 600 free pixels less 30 give 570, which a minimum of 573 raises to
  // 573.
  const int height = menuBar_->sizeHint().height() + 30 + PageCaptionHeight() + 5 +
                     widestPage_.height() + statusHeight;
  // Within the free area, less the window manager's title bar.
  return QSize(FitWidths(Widths(), available.width()).window,
               std::clamp(height, minimumHeight(),
                          std::max(minimumHeight(), available.height() - kTitleBarHeight)));
}

void CPrjTarnelDlg::ArrangeChildren() {
  if (width() <= 0 || height() <= 0) return;
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  const int barHeight = toolBar_->sizeHint().height();
  toolBar_->setGeometry(0, menuHeight, width(), barHeight);
  // The bar grows with its font so that its texts stay inside the window.
  const int statusHeight = std::max(kStatusHeight, statusBar_->sizeHint().height());
  statusBar_->setGeometry(0, height() - statusHeight, width(), statusHeight);
  const int w = width();
  // The widths are differences of rounded positions, so rounding errors do not add up. At 1000
  // pixels the progress bar gets 500 and the next two parts 200 and 100; the last label keeps its
  // natural width.
  progress_->setFixedWidth(static_cast<int>(w * 2.5 / 5));
  statusParts_[1]->setFixedWidth(static_cast<int>(w * 3.5 / 5) - static_cast<int>(w * 2.5 / 5));
  statusParts_[2]->setFixedWidth(static_cast<int>(w * 4.0 / 5) - static_cast<int>(w * 3.5 / 5));
  const int top = menuHeight + 30;
  const int bottom = height() - statusHeight;
  // Only a window narrower than its least width takes it from the tree.
  const int treeWidth = FitWidths(Widths(), width()).tree;
  // The frame moves by as much as the tree differs from the family's width, which keeps the gap
  // between them. With a family tree of 200 and a frame at 215, a tree of 260 puts the frame at
  // 275.
  const int frameX = windowKit_.frameX + (treeWidth - windowKit_.treeWidth);
  tree_->setGeometry(6, top, treeWidth, bottom - top);
  pageFrame_->setGeometry(frameX, top, width() - 5 - frameX, bottom - top);
  caption_->setGeometry(frameX + 8, top, width() - frameX - 20, PageCaptionHeight());
  // The caption lies over the top of the frame, so it has to be in front to be seen.
  caption_->raise();
  // Comes last, because the page is placed by the frame set just above.
  PositionPage();
}

// The splitter between the tree and the page frame.
static bool InSplitterZone(const QTreeWidget* tree, int x) {
  const int edge = tree->x() + tree->width();
  // Both ends are excluded: a tree ending at 206 gives a zone from 207 to 235.
  return x > edge && x < edge + 30;
}

void CPrjTarnelDlg::mousePressEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (event->button() == Qt::LeftButton && InSplitterZone(tree_, x)) {
    dragging_ = true;
    setCursor(Qt::SizeHorCursor);
    // Grabbing the mouse keeps the moves coming here while the pointer is over the tree or the
    // page; mouseReleaseEvent gives it back.
    grabMouse();
  }
  QDialog::mousePressEvent(event);
}

void CPrjTarnelDlg::mouseMoveEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (dragging_) {
    // Keeps 80 pixels on either side of the splitter. Outside these limits the last position stays
    // and the drag goes on.
    if (x < 80 || x > width() - 80) return;
    // The tree ends 5 pixels left of the pointer and the frame starts at it, while the frame's
    // right edge stays fixed. The dragged width is not stored, so the next resize lays the tree
    // out from the width needs again.
    tree_->setGeometry(tree_->x(), tree_->y(), x - 5 - tree_->x(), tree_->height());
    const int right = pageFrame_->x() + pageFrame_->width();
    pageFrame_->setGeometry(x, pageFrame_->y(), right - x, pageFrame_->height());
    caption_->setGeometry(x + 8, pageFrame_->y(), right - x - 16, PageCaptionHeight());
    PositionPage();
    setCursor(Qt::SizeHorCursor);
  } else {
    setCursor(InSplitterZone(tree_, x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
  }
  QDialog::mouseMoveEvent(event);
}

void CPrjTarnelDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    dragging_ = false;
    releaseMouse();
    unsetCursor();
  }
  QDialog::mouseReleaseEvent(event);
}

}  // namespace tarnel
