// The main window's menus, tool bar, status bar, keys and layout.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

constexpr int kSeparator = 0;
constexpr int kStatusHeight = 25;

struct MenuItem {
  int command;  // 0: separator
  int textId;
  const char* suffix;
};

// Menu 129 as the resource holds it, per popup; captions set at run time.
const std::vector<MenuItem> kPopups[4] = {
    {{32773, 10086, "(&O)"},
     {32771, 10087, "(&S)"},
     {32772, 10088, "(&A)"},
     {kSeparator, 0, ""},
     {32774, 10089, "(&P)"},
     {32801, 0, ""},
     {32776, 10091, "(&T)"},
     {kSeparator, 0, ""},
     {32799, 11193, "(&W)"},
     {32810, 11195, "(&D)"},
     {kSeparator, 0, ""},
     {32813, 11463, "(&I)"},
     {32819, 11616, "(&L)"},
     {32785, 10092, "(&R)"},
     {32790, 0, ""},
     {kSeparator, 0, ""},
     {32777, 10093, "(&X)"}},
    {{32780, 10094, "..."},
     {32793, 10599, "(&S)"},
     {32822, 12091, "(&C)"},
     {32796, 0, ""},
     {kSeparator, 0, ""},
     {32783, 0, ""},
     {32782, 0, ""}},
    {{32784, 10105, "(&H)"},
     {32794, 10641, "(&I)"},
     {32814, 11400, "(&D)"},
     {32816, 11603, "(&M)"},
     {kSeparator, 0, ""},
     {32786, 10101, "(&U)"},
     {32820, 12087, "(&C)"},
     {32824, 12137, "(&B)"},
     {32797, 10678, "(&W)"},
     {kSeparator, 0, ""},
     {32826, 12174, "(&J)"}},
    {{32787, 10107, "(&C)"}, {32779, 10075, "(&V)"}},
};
const MenuItem kPopupTitles[4] = {
    {0, 10085, "(&F)"}, {0, 10406, "(&S)"}, {0, 10100, "(&T)"}, {0, 10106, "(&H)"}};

// Tool-bar resource 129; 256 adds Audio Download and a separator before Help.
const int kToolBar129[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,
                           32780, 32793, 0,     32784, 0,     32787};
const int kToolBar256[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,    32780,
                           32793, 0,     32784, 0,     32816, 0,     32787};

// Tip texts of the tool-bar buttons.
int ToolTipText(int command) {
  switch (command) {
    case 32773:
      return 10086;
    case 32771:
      return 10087;
    case 32774:
      return 10089;
    case 32799:
      return 11193;
    case 32810:
      return 11195;
    case 32785:
      return 10092;
    case 32780:
      return 10094;
    case 32793:
      return 10599;
    case 32784:
      return 10105;
    case 32816:
      return 11603;
    default:
      return 10106;  // Help
  }
}

QString Caption(int textId, const char* suffix) {
  return QString::fromStdString(LoadResString(textId)) + QString::fromLatin1(suffix);
}

}  // namespace

QAction* CPrjTarnelDlg::Command(int id) const {
  auto it = commands_.find(id);
  return it == commands_.end() ? nullptr : it->second;
}

bool CPrjTarnelDlg::MenuHasCommand(int popup, int id) const {
  QAction* action = Command(id);
  return action && popups_[popup] && popups_[popup]->actions().contains(action);
}

void CPrjTarnelDlg::CreateMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  for (int p = 0; p < 4; ++p) {
    popups_[p] = menuBar_->addMenu(QString());
    for (const MenuItem& item : kPopups[p]) {
      if (item.command == kSeparator) {
        popups_[p]->addSeparator();
        continue;
      }
      auto* action = new QAction(this);
      action->setData(item.command);
      connect(action, &QAction::triggered, this, [this, id = item.command] { RunCommand(id); });
      commands_[item.command] = action;
      popups_[p]->addAction(action);
    }
  }
  // Commands without a menu item: Reconnect and the accelerator-only ones.
  for (int id : {32798, 32781, 32815, 32821, 32804, 32809}) {
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    commands_[id] = action;
  }
}

// Commands this window runs itself; the others come with the reader,
// file, firmware, output and tool commands and stay greyed until then.
bool CPrjTarnelDlg::RunCommand(int id) {
  if (readerBusy_) return false;  // one reader command at a time
  switch (id) {
    case 32777:
      OnFileExit();
      return true;
    case 32780:
      OnOptions();
      return true;
    case 32783:
      OnDefaultAll();
      return true;
    case 32782:
      OnDefaultSelected();
      return true;
    case 32787:
      OnHelpTopics();
      return true;
    case 32779:
      OnVersion();
      return true;
    case 32796:
      OnShowMaintenancePages();
      return true;
    case 32821:
      OnShowMaintenancePagesByKey();
      return true;
    case 32781:
      helpSuppressCtrlF1_ = true;
      extendedOptions_ = true;
      return true;
    case 32815:
      helpSuppressAltF1_ = true;
      return true;
    case 32790:
      return true;  // the item is removed; the key does nothing
    case 32785:
    case 32809:
      OnUpdateSetData();
      return true;
    case 32819:
      OnLoadSetData();
      return true;
    case 32798:
      OnReconnect();
      return true;
    case 32773:
    case 32804:
      OnOpen();
      return true;
    case 32771:
      OnSave();
      return true;
    case 32772:
      OnSaveAs();
      return true;
    default:
      return false;
  }
}

void CPrjTarnelDlg::SetMenuTexts() {
  popups_[2]->removeAction(Command(32796));
  popups_[0]->removeAction(Command(32790));
  popups_[1]->removeAction(Command(32796));
  for (int p = 0; p < 4; ++p) {
    popups_[p]->setTitle(Caption(kPopupTitles[p].textId, kPopupTitles[p].suffix));
    for (const MenuItem& item : kPopups[p])
      if (item.command != kSeparator && item.textId)
        Command(item.command)->setText(Caption(item.textId, item.suffix));
  }
  const QString defaultText = QString::fromStdString(LoadResString(10102));
  Command(32783)->setText(defaultText + "(" + QString::fromStdString(LoadResString(10103)) + ")");
  Command(32782)->setText(defaultText + "(" + QString::fromStdString(LoadResString(10104)) + ")");
  Command(32798)->setText(Caption(10949, "(&R)"));
  popups_[2]->removeAction(Command(32797));
  popups_[0]->removeAction(Command(32801));
  for (auto& [id, action] : commands_) {
    bool runs = id == 32777 || id == 32780 || id == 32783 || id == 32782 || id == 32787 ||
                id == 32779 || id == 32796 || id == 32821 || id == 32781 || id == 32815 ||
                id == 32785 || id == 32809 || id == 32819 || id == 32798 || id == 32773 ||
                id == 32804 || id == 32771 || id == 32772;
    action->setEnabled(runs);
  }
}

void CPrjTarnelDlg::RemoveHiddenMenuItems() {
  popups_[2]->removeAction(Command(32797));
  popups_[0]->removeAction(Command(32801));
}

void CPrjTarnelDlg::UpdateMenusByModel() {
  QMenu* tools = popups_[2];
  const std::pair<int, bool> modelItems[] = {
      {32794, current_.ImgCapture.availMode != 0},
      {32814, current_.DcdTestMode.availTestMode != 0},
      {32816, current_.SoundDL.availMode != 0},
  };
  for (auto [id, on] : modelItems) {
    QAction* action = Command(id);
    const bool present = tools->actions().contains(action);
    if (on && !present)
      tools->insertAction(tools->actions().value(0), action);
    else if (!on && present)
      tools->removeAction(action);
  }
  QMenu* file = popups_[0];
  if (!file->actions().contains(Command(32813))) file->insertAction(Command(32785), Command(32813));
  const bool loadPresent = file->actions().contains(Command(32819));
  if (!loadSetDataAllowed_ && loadPresent) file->removeAction(Command(32819));
  if (loadSetDataAllowed_ && !loadPresent) file->insertAction(Command(32785), Command(32819));
}

void CPrjTarnelDlg::CreateToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("toolBar");
  toolBar_->setIconSize(QSize(16, 15));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  UpdateToolBar();
}

// Resource 256 with sound download, else 129; each button tells its command.
void CPrjTarnelDlg::UpdateToolBar() {
  toolBar_->clear();
  const bool sound = current_.SoundDL.availMode != 0;
  const int* ids = sound ? kToolBar256 : kToolBar129;
  const int count = sound ? std::size(kToolBar256) : std::size(kToolBar129);
  for (int i = 0; i < count; ++i) {
    if (ids[i] == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = Command(ids[i]);
    toolBar_->addAction(action);
    action->setToolTip(QString::fromStdString(LoadResString(ToolTipText(ids[i]))));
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
  statusParts_[0] = nullptr;
  statusBar_->addWidget(progress_);
  for (int i = 1; i < 4; ++i) {
    statusParts_[i] = new QLabel(statusBar_);
    statusBar_->addWidget(statusParts_[i]);
  }
}

void CPrjTarnelDlg::CreateShortcuts() {
  const std::pair<QKeySequence, int> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q), 32820},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), 32821},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Backspace), 32790},
      {QKeySequence(Qt::CTRL | Qt::Key_F1), 32781},
      {QKeySequence(Qt::ALT | Qt::Key_F1), 32815},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Right), 32796},
  };
  for (const auto& [sequence, id] : keys) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
  }
}

// --- layout -----------------------------------------------------------------------

void CPrjTarnelDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (width() <= 0 || height() <= 0) return;
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  const int barHeight = toolBar_->sizeHint().height();
  toolBar_->setGeometry(0, menuHeight, width(), barHeight);
  statusBar_->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
  const int w = width();
  progress_->setFixedWidth(static_cast<int>(w * 2.5 / 5));
  statusParts_[1]->setFixedWidth(static_cast<int>(w * 3.5 / 5) - static_cast<int>(w * 2.5 / 5));
  statusParts_[2]->setFixedWidth(static_cast<int>(w * 4.0 / 5) - static_cast<int>(w * 3.5 / 5));
  const int top = menuHeight + 30;
  const int bottom = height() - kStatusHeight;
  tree_->setGeometry(6, top, 250 - 6, bottom - top);
  pageFrame_->setGeometry(260, top, width() - 5 - 260, bottom - top);
  caption_->setGeometry(268, top, width() - 280, 15);
  caption_->raise();
  PositionPage();
}

// The splitter between the tree and the page frame.
static bool InSplitterZone(const QTreeWidget* tree, int x) {
  const int edge = tree->x() + tree->width();
  return x > edge && x < edge + 30;
}

void CPrjTarnelDlg::mousePressEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (event->button() == Qt::LeftButton && InSplitterZone(tree_, x)) {
    dragging_ = true;
    setCursor(Qt::SizeHorCursor);
    grabMouse();
  }
  QDialog::mousePressEvent(event);
}

void CPrjTarnelDlg::mouseMoveEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (dragging_) {
    if (x < 80 || x > width() - 80) return;
    tree_->setGeometry(tree_->x(), tree_->y(), x - 5 - tree_->x(), tree_->height());
    const int right = pageFrame_->x() + pageFrame_->width();
    pageFrame_->setGeometry(x, pageFrame_->y(), right - x, pageFrame_->height());
    caption_->setGeometry(x + 8, pageFrame_->y(), right - x - 16, 15);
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
