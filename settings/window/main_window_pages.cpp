// The main window's page dispatch, page tree, icons and Default commands.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "settings/core/checks/field_checks.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/core/ui/core_ui.h"
#include "settings/pages/framework/field_ref.h"
#include "settings/pages/framework/line_edit_field.h"
#include "settings/window/main_window.h"
#include "settings/window/page_icons.h"
#include "settings/window/record_roles.h"

namespace tarnel {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kTextItfMultiRead = 10065;
constexpr int kTextStfMultiRead = 10066;

// 16 x 16 pictures of the tree images: page off, page on, category, charger.
QIcon TreeIcon(int image) {
  static const std::array<QIcon, 4> icons = [] {
    const QColor colours[4] = {QColor(170, 170, 170), QColor(40, 160, 60), QColor(60, 110, 190),
                               QColor(220, 130, 30)};
    std::array<QIcon, 4> out;
    for (int i = 0; i < 4; ++i) {
      QPixmap p(16, 16);
      p.fill(Qt::white);
      QPainter painter(&p);
      painter.setBrush(colours[i]);
      painter.setPen(colours[i].darker());
      if (i < 2)
        painter.drawEllipse(3, 3, 9, 9);
      else
        painter.drawRect(2, 3, 11, 9);
      painter.end();
      out[i] = QIcon(p);
    }
    return out;
  }();
  return icons[std::clamp(image, 0, 3)];
}

}  // namespace

// --- dispatch ---------------------------------------------------------------

FramePage* CPrjTarnelDlg::GetPage(int index) const {
  if (index < 1 || index > kPageCount || IsGroupIndex(index)) return nullptr;
  if ((index == 1 || index == 2) && roles::BluetoothViaCradle(current_))
    return pages_[index == 1 ? 71 : 72];
  return pages_[index];
}

bool CPrjTarnelDlg::StorePage(int index) {
  if (index == 4) return true;
  if (FramePage* page = GetPage(index)) {
    page->StoreSettings(&current_);
    if (index == 57) page->LoadSettings(current_);
  }
  return true;
}

void CPrjTarnelDlg::LoadPage(int index) { LoadPageFromSettings(current_, index); }

bool CPrjTarnelDlg::LoadPageFromSettings(SETTINGS settings, int index) {
  if (index == 58) return true;  // the script page loads through its own road
  if (FramePage* page = GetPage(index)) page->LoadSettings(settings);
  return true;
}

bool CPrjTarnelDlg::ValidatePage(int index) {
  const PageEntry* entry = FindPageEntry(index);
  if (!entry || entry->validate == PageCheck::NotCalled) return true;
  FramePage* page = GetPage(index);
  return page ? page->ValidateSettings() : true;
}

bool CPrjTarnelDlg::CheckDefaultPage(int index) {
  const PageEntry* entry = FindPageEntry(index);
  if (!entry || entry->checkDefault == PageCheck::NotCalled) return true;
  FramePage* page = pages_[index];  // the ordinary page, also via the cradle
  return page ? page->CheckDefault() : true;
}

bool CPrjTarnelDlg::EnableAllPages(const SETTINGS* settings) {
  std::vector<FramePage*> done;
  for (FramePage* page : pages_) {
    if (!page || std::find(done.begin(), done.end(), page) != done.end()) continue;
    page->EnableByModel(settings);
    done.push_back(page);
  }
  return true;
}

void CPrjTarnelDlg::SetAllTexts(int linkType) {
  names_ = MakePageNames(current_, LibraryModelValues().SoundDeviceWord[1]);
  std::vector<FramePage*> done;
  for (FramePage* page : pages_) {
    if (!page || std::find(done.begin(), done.end(), page) != done.end()) continue;
    page->SetTexts(linkType);
    done.push_back(page);
  }
}

// --- the tree ------------------------------------------------------------------

void CPrjTarnelDlg::BuildPageTree() {
  treeModel_ = tarnel::BuildPageTree(current_, names_, hiddenPages_,
                                     [this](int index) { return IsPageBuilt(index); });
  MirrorTree();
}

void CPrjTarnelDlg::MirrorTree() {
  reverting_ = true;  // rebuilding is no user selection
  tree_->clear();
  std::function<QTreeWidgetItem*(const TreeNode&)> make = [&](const TreeNode& node) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(node.text)});
    item->setData(0, kDataRole, node.data);
    item->setData(0, kImageRole, node.image);
    item->setIcon(0, TreeIcon(node.image));
    for (const TreeNode& child : node.children) item->addChild(make(child));
    return item;
  };
  for (const TreeNode& category : treeModel_.items) tree_->addTopLevelItem(make(category));
  // Every category but the charger's opens, with the first-child chains below.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree_->topLevelItem(i);
    if (top->data(0, kDataRole).toInt() == kChargerCategory) break;
    top->setExpanded(true);
    for (int c = 0; c < top->childCount(); ++c)
      for (QTreeWidgetItem* it = top->child(c); it; it = it->childCount() ? it->child(0) : nullptr)
        it->setExpanded(true);
  }
  // The first page item becomes the selected one.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if ((*it)->parent() && !IsGroupIndex((*it)->data(0, kDataRole).toInt())) {
      tree_->setCurrentItem(*it);
      break;
    }
  }
  reverting_ = false;
}

QTreeWidgetItem* CPrjTarnelDlg::FindPageTreeItem(int index) const {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if ((*it)->parent() && (*it)->data(0, kDataRole).toInt() == index) return *it;
  return nullptr;
}

void CPrjTarnelDlg::SelectTreeItem(QTreeWidgetItem* item) {
  if (item) tree_->setCurrentItem(item);
}

void CPrjTarnelDlg::SetTreeItemImage(QTreeWidgetItem* item, int image) {
  if (!item) return;
  item->setData(0, kImageRole, image);
  item->setIcon(0, TreeIcon(image));
}

void CPrjTarnelDlg::SetPageIcon(int pageIndex, int image) {
  SetTreeItemImage(FindPageTreeItem(pageIndex), image);
}

void CPrjTarnelDlg::UpdatePageIcons(const SETTINGS* settings) {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if (!(*it)->parent()) continue;
    if (std::optional<bool> on = PageIconOn(*settings, (*it)->data(0, kDataRole).toInt()))
      SetTreeItemImage(*it, *on ? kImageOn : kImageOff);
  }
}

void CPrjTarnelDlg::ExpandCradlePages() {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree_->topLevelItem(i);
    if (top->data(0, kDataRole).toInt() != kChargerCategory) continue;
    top->setExpanded(true);
    for (int c = 0; c < top->childCount(); ++c) top->child(c)->setExpanded(true);
  }
}

QString CPrjTarnelDlg::PageCaption() const { return caption_->text(); }

void CPrjTarnelDlg::OnTreeCurrentChanged(QTreeWidgetItem* now, QTreeWidgetItem* before) {
  if (reverting_ || !now) return;
  // A page whose checks fail keeps the tree on its item.
  if (before && !ValidatePage(currentIndex_)) {
    reverting_ = true;
    tree_->setCurrentItem(before);
    reverting_ = false;
    return;
  }
  ActivateTreePage();
}

void CPrjTarnelDlg::ActivateTreePage() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return;
  const int d = item->data(0, kDataRole).toInt();
  if (d == 0 || IsGroupIndex(d)) return;
  // An item whose page object is not built (the charger category's picture
  // sheet) changes nothing either: the shown page stays the current one.
  if (!GetPage(d)) return;
  SETTINGS& s = current_;
  const bool cradle = roles::BluetoothViaCradle(s);
  QString caption = item->text(0);
  if (d == 50 && cradle)
    caption += QStringLiteral(" (%1)").arg(
        QString::fromStdString(LoadResString(roles::InterfaceKind(s) == 0 ? 11906 : 10081)));
  caption_->setText(caption);

  StorePage(currentIndex_);
  currentIndex_ = d;
  LoadPageFromSettings(s, d);
  ShowPage(GetPage(d));

  // The interface item chosen is the interface the reader uses.
  if (cradle) {
    switch (d) {
      case 1:
        roles::CradleSubMode(s) = 1, roles::InterfaceKind(s) = 0;
        break;
      case 2:
        roles::CradleSubMode(s) = 1, roles::InterfaceKind(s) = 1;
        roles::KeyboardSpecificKeyTransfer(s) = 1;
        break;
      case 3:
        roles::CradleSubMode(s) = 0, roles::InterfaceKind(s) = 1;
        break;
      case 4:
        roles::CradleSubMode(s) = 0, roles::InterfaceKind(s) = 0;
        break;
    }
  } else {
    if (roles::LinkType(s) == 2) {
      if (roles::BluetoothConnection(s) == 0) roles::InterfaceKind(s) = 0;
      if (roles::BluetoothConnection(s) == 1) roles::InterfaceKind(s) = 1;
    }
    if (d == 1) roles::InterfaceKind(s) = 0;
    if (d == 2) roles::InterfaceKind(s) = 1;
  }
  if (d == 70) roles::AdapterHostInterface(s) = 0;
  if (d == 71) roles::AdapterHostInterface(s) = 2;
  if (d == 72) roles::AdapterHostInterface(s) = 3;

  if (cradle && d >= 1 && d <= 4) {
    for (int i = 1; i <= 4; ++i) SetPageIcon(i, i == d ? kImageOn : kImageOff);
  } else if (s.Head.availKey && (d == 1 || d == 2)) {
    SetTreeItemImage(item, kImageOn);
    QTreeWidgetItem* parent = item->parent();
    int at = parent ? parent->indexOfChild(item) : -1;
    QTreeWidgetItem* sibling = parent ? parent->child(d == 1 ? at + 1 : at - 1) : nullptr;
    SetTreeItemImage(sibling, kImageOff);
  }
  if (d >= 70 && d <= 72)
    for (int i = 70; i <= 72; ++i) SetPageIcon(i, i == d ? kImageOn : kImageOff);
}

bool CPrjTarnelDlg::ShowPage(FramePage* page) {
  if (!page) return false;
  if (currentPage_ && currentPage_ != page) currentPage_->hide();
  currentPage_ = page;
  page->show();
  page->raise();
  PositionPage();
  return true;
}

void CPrjTarnelDlg::PositionPage() {
  if (!currentPage_) return;
  QRect r = pageFrame_->geometry();
  r.adjust(5, 15, -5, -5);
  currentPage_->setGeometry(r);
}

// --- 2 of 5 minimum digits ----------------------------------------------------

namespace {

struct TwoOfFive {
  int page;
  int lowMulti, lowSingle;
  int warning;
  FieldRef min, max;
};

}  // namespace

static bool CheckTwoOfFive(CPrjTarnelDlg& w, const TwoOfFive& c, bool* flag) {
  SETTINGS& s = w.CurrentSettings();
  w.LoadPageFromSettings(s, c.page);
  FramePage* page = w.GetPage(c.page);
  if (!page) return true;  // the page is not built: nothing to correct on it
  const int n = CountEnabledCodeTypes(s);
  const int lower = n >= 2 ? c.lowMulti : c.lowSingle;
  const int defMin = std::max(lower, c.min.get(w.ModelDefaults()));
  const int defMax = c.max.get(w.ModelDefaults());
  QLineEdit* minBox = page->Box(1070);
  QLineEdit* maxBox = page->Box(1071);
  if (!minBox || !maxBox) return true;
  LineEditField minField(minBox), maxField(maxBox);
  if (CheckEditPair(minField, maxField, lower, 99, RangeDefaults{defMin, defMax, 0}, false))
    return true;
  if (n >= 2)
    w.Messages().Show(plat::MsgKind::Warning, LoadResString(c.warning), plat::MsgButtons::Ok,
                      c.warning);
  w.StorePage(c.page);
  if (flag) *flag = false;
  return false;
}

bool CPrjTarnelDlg::CheckItfMinDigits(bool* flag) {
  return CheckTwoOfFive(
      *this,
      {19, 4, 2, kTextItfMultiRead, Field<&SETTINGS::Interleaved, &InterleavedValues::minDigits>(),
       Field<&SETTINGS::Interleaved, &InterleavedValues::maxDigits>()},
      flag);
}

bool CPrjTarnelDlg::CheckStfMinDigits(bool* flag) {
  return CheckTwoOfFive(
      *this,
      {20, 3, 1, kTextStfMultiRead, Field<&SETTINGS::Standard, &StandardValues::minDigits>(),
       Field<&SETTINGS::Standard, &StandardValues::maxDigits>()},
      flag);
}

bool CPrjTarnelDlg::CommitCurrentPage() {
  StorePage(currentIndex_);
  bool flag = true;
  CheckItfMinDigits(&flag);
  if (current_.Standard.availRead) CheckStfMinDigits(&flag);
  return flag;
}

bool CPrjTarnelDlg::IsModeCombinationAllowed(const SETTINGS* s, int readingMode,
                                             int magicKeyMode) const {
  if (magicKeyMode == 2 && s->Magickey.availMagicReadonoffContonly && readingMode != 3 &&
      readingMode != 4)
    return false;
  if (magicKeyMode == 6 && (readingMode == 5 || readingMode == 6)) return false;
  return true;
}

// --- Default ------------------------------------------------------------------------

void CPrjTarnelDlg::OnDefaultAll() {
  current_ = reference_;
  outputImage_ = baseImage_;
  LoadPage(currentIndex_);
  UpdatePageIcons(&current_);
  const bool cradle = roles::BluetoothViaCradle(current_);
  int target = 0;
  if (!cradle && (currentIndex_ == 1 || currentIndex_ == 2 || currentIndex_ == 77)) {
    QTreeWidgetItem* first = tree_->topLevelItemCount() ? tree_->topLevelItem(0) : nullptr;
    if (first && first->childCount()) {
      int at = roles::InterfaceKind(current_) == 0 ? 0 : 1;
      SelectTreeItem(first->child(std::min(at, first->childCount() - 1)));
    }
  } else if (cradle && currentIndex_ >= 1 && currentIndex_ <= 4) {
    const bool sub = roles::CradleSubMode(current_) != 0;
    const bool kind = roles::InterfaceKind(current_) != 0;
    target = sub ? (kind ? 2 : 1) : (kind ? 3 : 4);
  } else if (currentIndex_ >= 70 && currentIndex_ <= 72) {
    const int host = roles::AdapterHostInterface(current_);
    target = host == 2 ? 71 : host == 3 ? 72 : 70;
  }
  if (target) SelectTreeItem(FindPageTreeItem(target));
  ActivateTreePage();
}

void CPrjTarnelDlg::OnDefaultSelected() {
  if (!CheckDefaultPage(currentIndex_)) return;
  LoadPageFromSettings(reference_, currentIndex_);
  // Only the fields the page edits take their defaults.
  StorePage(currentIndex_);
  UpdatePageIcons(&current_);
  bool flag = true;
  CheckItfMinDigits(&flag);
  if (current_.Standard.availRead) CheckStfMinDigits(&flag);
}

// --- maintenance pages ------------------------------------------------------------------

void CPrjTarnelDlg::ShowMaintenancePages() {
  if (!newFirmwareItemAdded_) {
    if (current_.Head.availNewwrite && popups_[2]) {
      QAction* action = Command(32797);
      action->setText(QString::fromStdString(LoadResString(10678) + "(&W)"));
      popups_[2]->addAction(action);
    }
    newFirmwareItemAdded_ = true;
  }
  if (FindPageTreeItem(59)) return;
  if (!AddMaintenancePages(treeModel_, current_, names_,
                           [this](int index) { return IsPageBuilt(index); }))
    return;
  QTreeWidgetItem* selected = tree_->currentItem();
  const int selectedData = selected ? selected->data(0, kDataRole).toInt() : -1;
  MirrorTree();
  UpdatePageIcons(&current_);
  reverting_ = true;
  if (QTreeWidgetItem* again = FindPageTreeItem(selectedData)) tree_->setCurrentItem(again);
  reverting_ = false;
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (treeModel_.items[i].category == 9) tree_->topLevelItem(i)->setExpanded(true);
}

// Both key commands obey the same model condition.
void CPrjTarnelDlg::OnShowMaintenancePages() {
  if (current_.Head.availCtrlShiftS) ShowMaintenancePages();
}

void CPrjTarnelDlg::OnShowMaintenancePagesByKey() { OnShowMaintenancePages(); }

}  // namespace tarnel
