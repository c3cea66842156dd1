// The main window's page dispatch, page tree, icons and Default commands.
#include <QAbstractItemDelegate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/pictures/library_pictures.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/checks/mode_combination.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/adapter/charger_sheet.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

}  // namespace

const PageSet& CPrjTarnelDlg::Pages() const {
  static const PageSet none;
  return kit_.pages ? *kit_.pages : none;
}

FramePage* CPrjTarnelDlg::PageObject(int number) const {
  const int object = ObjectNumber(number);
  return object ? pages_[static_cast<size_t>(object)] : nullptr;
}

int CPrjTarnelDlg::ObjectNumber(int number) const {
  if (number <= 0 || number >= static_cast<int>(pages_.size())) return 0;
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(number));
  if (!declaration) return 0;
  if (declaration->Built()) return number;
  if (declaration->sameObjectAs == PageId::None) return 0;
  const PageDeclaration* shared = Pages().Find(declaration->sameObjectAs);
  return shared && shared->Built() ? Pages().Number(declaration->sameObjectAs) : 0;
}

// --- dispatch ---------------------------------------------------------------

int CPrjTarnelDlg::DispatchNumber(int index) const {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration) return 0;
  if (declaration->cradleAlternate != PageId::None && roles::BluetoothViaCradle(current_))
    return Pages().Number(declaration->cradleAlternate);
  return index;
}

FramePage* CPrjTarnelDlg::GetPage(int index) const { return PageObject(DispatchNumber(index)); }

bool CPrjTarnelDlg::HasPage(int index) const { return ObjectNumber(DispatchNumber(index)) != 0; }

bool CPrjTarnelDlg::IsPageBuilt(int index) const { return GetPage(index) != nullptr; }

// A page built late takes the texts and the model gates every page was
// given last; its values come with its load.
FramePage* CPrjTarnelDlg::BuildPage(int index) {
  const int number = ObjectNumber(DispatchNumber(index));
  if (number == 0) return nullptr;
  FramePage*& page = pages_[static_cast<size_t>(number)];
  if (page) return page;
  page =
      CreatePage(*Pages().Find(Pages().IdAt(number)), *this, pageHolder_, windowKit_.pageClasses);
  if (!page) return nullptr;
  page->hide();
  if (pageLinkType_) page->SetTexts(*pageLinkType_);
  if (pagesEnabledBy_) page->EnableByModel(pagesEnabledBy_);
  return page;
}

bool CPrjTarnelDlg::StorePage(int index) {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration || declaration->storeSkipped) return true;
  if (FramePage* page = GetPage(index)) {
    page->StoreSettings(&current_);
    BringFollowersIntoStep(Pages().pages, current_);
    if (declaration->storeReloads) page->LoadSettings(current_);
  }
  return true;
}

void CPrjTarnelDlg::LoadPage(int index) {
  Hooks().PageLoading(*this, Pages().IdAt(index));
  LoadPageFromSettings(current_, index);
}

bool CPrjTarnelDlg::LoadPageFromSettings(SETTINGS settings, int index) {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration || declaration->ownLoad) return true;
  FramePage* page = GetPage(index);
  if (!page) return true;
  page->LoadSettings(settings);
  // The shown page may need other room now (its reason for greyed settings
  // came or went).
  if (page == currentPage_) PositionPage();
  return true;
}

bool CPrjTarnelDlg::LoadScriptPage(SETTINGS settings, int index) {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration || !declaration->ownLoad) return true;
  if (FramePage* page = GetPage(index)) page->LoadSettings(settings);
  return true;
}

// Pages with a road of their own that the window drops what they show
// beyond the record from (the script page's test result).
static void ResetOwnLoadPages(const PageSet& pages, CPrjTarnelDlg& window) {
  for (const PageDeclaration* declaration : pages.pages)
    if (declaration->ownLoad)
      if (FramePage* page = window.GetPage(declaration->id)) page->ResetTransient();
}

bool CPrjTarnelDlg::ValidatePage(int index) {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration || declaration->validate == CheckKind::NotCalled) return true;
  FramePage* page = GetPage(index);
  return page ? page->ValidateSettings() : true;
}

bool CPrjTarnelDlg::CurrentPageAccepted() {
  if (ValidatePage(currentIndex_)) return true;
  if (currentPage_)
    currentPage_->HandFocusTo(tree_);
  else
    tree_->setFocus();
  return false;
}

bool CPrjTarnelDlg::CheckDefaultPage(int index) {
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(index));
  if (!declaration || declaration->checkDefault == CheckKind::NotCalled) return true;
  FramePage* page = PageObject(index);  // the page itself, also via the charger
  return page ? page->CheckDefault() : true;
}

// The built pages now; the others when they are built.
bool CPrjTarnelDlg::EnableAllPages(const SETTINGS* settings) {
  pagesEnabledBy_ = std::make_shared<const SETTINGS>(*settings);
  std::shared_ptr<const SETTINGS> record = pagesEnabledBy_;
  for (FramePage* page : pages_) {
    if (!page) continue;
    // A page's gates may have changed the record: the next page is enabled
    // by it as it is now.
    if (std::memcmp(record.get(), settings, sizeof *settings) != 0)
      record = std::make_shared<const SETTINGS>(*settings);
    page->EnableByModel(record);
  }
  return true;
}

void CPrjTarnelDlg::SetAllTexts(int linkType) {
  const std::string series = ModelSeries();
  const PageNames previous = names_;
  names_ = MakePageNames(Pages(), CaptionModel{current_, series, &kit_.modelRules},
                         modelValues_.SoundDeviceWord[1], &previous);
  pageLinkType_ = linkType;
  // Each built object stands once, under the page that built it.
  for (FramePage* page : pages_)
    if (page) page->SetTexts(linkType);
}

// --- the tree ------------------------------------------------------------------

void CPrjTarnelDlg::BuildPageTree() {
  // A page not shown yet is in the tree all the same.
  treeModel_ = tarnel::BuildPageTree(Pages(), current_, names_, hiddenPages_,
                                     [this](int index) { return HasPage(index); });
  MirrorTree();
}

void CPrjTarnelDlg::MirrorTree() {
  reverting_ = true;  // rebuilding is no user selection
  tree_->clear();
  std::function<QTreeWidgetItem*(const TreeNode&)> make = [&](const TreeNode& node) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(node.text)});
    item->setData(0, kDataRole, node.data);
    item->setData(0, kImageRole, node.image);
    item->setIcon(0, TreeImage(node.image));
    for (const TreeNode& child : node.children) item->addChild(make(child));
    return item;
  };
  for (const TreeNode& category : treeModel_.items) tree_->addTopLevelItem(make(category));
  // Every category but the charger's opens, with the first-child chains below.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree_->topLevelItem(i);
    if (top->data(0, kDataRole).toInt() != 0) break;  // a category that is a page
    top->setExpanded(true);
    for (int c = 0; c < top->childCount(); ++c)
      for (QTreeWidgetItem* it = top->child(c); it; it = it->childCount() ? it->child(0) : nullptr)
        it->setExpanded(true);
  }
  FitTreeToItsNames();
  // The first page item becomes the selected one.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if ((*it)->parent() && !Pages().IsGroup(Pages().IdAt((*it)->data(0, kDataRole).toInt()))) {
      tree_->setCurrentItem(*it);
      break;
    }
  }
  reverting_ = false;
}

// Measured as the tree's own column fit measures a shown item: its
// indentation and what its delegate asks for (icon, text and margins).
int CPrjTarnelDlg::WidestTreeName() const {
  QStyleOptionViewItem option;
  option.initFrom(tree_);
  option.widget = tree_;
  option.decorationSize = tree_->iconSize();
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  int widest = 0;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    int level = tree_->rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++level;
    const QModelIndex index = tree_->indexFromItem(*it);
    const int wide = level * tree_->indentation() +
                     tree_->itemDelegateForIndex(index)->sizeHint(option, index).width();
    widest = std::max(widest, wide);
  }
  return widest;
}

void CPrjTarnelDlg::FitTreeToItsNames() {
  const int bar = tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
  const int need = WidestTreeName() + 2 * tree_->frameWidth() + bar;
  if (need == treeNames_) return;
  treeNames_ = need;
  // The window's least and first widths grow by what the tree takes more,
  // as far as its screen allows: still unshown it stays centred, shown it
  // stays on the screen.
  const WindowWidths fit = FitWidths(Widths(), std::max(screenArea_.width(), width()));
  setMinimumWidth(fit.least);
  const int wanted = fit.window;
  if (width() >= wanted) {
    ArrangeChildren();
    return;
  }
  QRect placed = geometry();
  placed.setWidth(wanted);
  if (!isVisible()) placed.moveLeft(screenArea_.x() + (screenArea_.width() - wanted) / 2);
  setGeometry(placed);
  if (isVisible()) KeepInsideScreen();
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
  // An icon set again relays out the whole tree; the same image changes nothing.
  if (!item || item->data(0, kImageRole) == QVariant(image)) return;
  item->setData(0, kImageRole, image);
  item->setIcon(0, TreeImage(image));
}

const QIcon& CPrjTarnelDlg::TreeImage(int image) const {
  return treeImages_[static_cast<size_t>(std::clamp(image, 0, 3))];
}

void CPrjTarnelDlg::ApplyModelPictures() {
  const pictures::Palette palette = pictures::PaletteFor(this->palette());
  const std::string_view library = windowKit_.pictureLibrary;
  if (treeImages_[0].isNull())
    for (size_t i = 0; i < treeImages_.size(); ++i)
      treeImages_[i] = QIcon(pictures::LibraryBitmap(library, windowKit_.treeBitmaps[i], palette));
  auto numberOf = [&](std::string_view rule, int fixed) {
    if (rule.empty()) return fixed;
    const std::string_view answer = kit_.modelRules.Answer(rule, ModelSeries());
    return answer.empty() ? 0 : std::atoi(std::string(answer).c_str());
  };
  // A model without a category picture of its own shows the start one.
  const int category = numberOf(windowKit_.categoryPictureRule, windowKit_.categoryPicture);
  const QPixmap picture =
      category ? pictures::LibraryBitmap(library, category, palette) : QPixmap();
  treeImages_[kImageCategory] =
      QIcon(picture.isNull()
                ? pictures::LibraryBitmap(library, windowKit_.treeBitmaps[kImageCategory], palette)
                : picture);
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if ((*it)->data(0, kImageRole).toInt() == kImageCategory)
      (*it)->setIcon(0, treeImages_[kImageCategory]);
  // A model without an icon of its own keeps the one before.
  const int icon = numberOf(windowKit_.windowIconRule, windowKit_.windowIcon);
  const QIcon windowIcon = icon ? pictures::LibraryIcon(library, icon, palette) : QIcon();
  if (!windowIcon.isNull()) setWindowIcon(windowIcon);
}

void CPrjTarnelDlg::SetPageIcon(PageId page, int image) {
  SetTreeItemImage(FindPageTreeItem(page), image);
}

void CPrjTarnelDlg::UpdatePageIcons(const SETTINGS* settings) {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if (!(*it)->parent()) continue;
    const PageDeclaration* declaration =
        Pages().Find(Pages().IdAt((*it)->data(0, kDataRole).toInt()));
    if (!declaration) continue;
    if (std::optional<bool> on = declaration->icon.IsOn(*settings))
      SetTreeItemImage(*it, *on ? kImageOn : kImageOff);
  }
}

void CPrjTarnelDlg::ExpandCradlePages() {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree_->topLevelItem(i);
    if (top->data(0, kDataRole).toInt() != Pages().Number(PageId::ChargerSheet)) continue;
    top->setExpanded(true);
    for (int c = 0; c < top->childCount(); ++c) top->child(c)->setExpanded(true);
  }
}

void CPrjTarnelDlg::CollapseCradlePages() {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree_->topLevelItem(i);
    if (top->data(0, kDataRole).toInt() != Pages().Number(PageId::ChargerSheet)) continue;
    for (int c = 0; c < top->childCount(); ++c) top->child(c)->setExpanded(false);
    top->setExpanded(false);
  }
}

// The charger sheet's buttons are the choice; without the sheet there is none.
AdapterModel CPrjTarnelDlg::ChosenAdapter() const {
  const FramePage* sheet = GetPage(PageId::ChargerSheet);
  return sheet ? ChosenAdapterOf(*sheet) : AdapterModel::None;
}

void CPrjTarnelDlg::AdapterChoiceChanged(bool ticked) {
  if (!ticked) {
    CollapseCradlePages();
    return;
  }
  ExpandCradlePages();
  adapterSetup_ = true;
  if (windowKit_.adapterCorrection) FixCradleUnsupportedSettings();
}

QString CPrjTarnelDlg::PageCaption() const { return caption_->text(); }

void CPrjTarnelDlg::OnTreeCurrentChanged(QTreeWidgetItem* now, QTreeWidgetItem* before) {
  if (reverting_ || !now) return;
  // A page whose checks fail keeps the tree on its item; the tree keeps
  // the focus.
  if (before && !CurrentPageAccepted()) {
    reverting_ = true;
    tree_->setCurrentItem(before);
    reverting_ = false;
    return;
  }
  ActivateTreePage();
}

// A click or key selects its item after the current one has changed; where
// the shown page refused the change, the highlight comes back to its item.
void CPrjTarnelDlg::KeepHighlightOnCurrentItem() {
  QTreeWidgetItem* current = tree_->currentItem();
  if (current && !current->isSelected()) tree_->setCurrentItem(current);
}

void CPrjTarnelDlg::ActivateTreePage() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return;
  const int d = item->data(0, kDataRole).toInt();
  const PageId id = Pages().IdAt(d);
  const PageDeclaration* declaration = Pages().Find(id);
  if (!declaration) return;
  // An item without a page object (the charger category's picture sheet)
  // changes nothing either: the shown page stays the current one.
  if (!HasPage(d)) return;
  SETTINGS& s = current_;
  QString caption = item->text(0);
  if (declaration->captionSuffix) caption += QString::fromStdString(declaration->captionSuffix(s));
  caption_->setText(caption);

  StorePage(currentIndex_);
  currentIndex_ = d;
  BuildPage(d);  // on its first visit
  LoadPage(d);
  LoadScriptPage(s, d);
  ShowPage(GetPage(d));
  Hooks().PageActivated(*this, id, item);
}

bool CPrjTarnelDlg::ShowPage(FramePage* page) {
  if (!page) return false;
  const bool another = currentPage_ != page;
  if (currentPage_ && another) currentPage_->hide();
  currentPage_ = page;
  page->show();
  page->raise();
  PositionPage();
  // Another page opens at its top, where it says what it holds back.
  if (another) {
    pageScroll_->verticalScrollBar()->setValue(0);
    pageScroll_->horizontalScrollBar()->setValue(0);
  }
  return true;
}

// The caption takes a line of its font (at least the 15 pixels of the
// frame's top edge); the page starts below it.
int CPrjTarnelDlg::PageCaptionHeight() const { return std::max(15, caption_->sizeHint().height()); }

void CPrjTarnelDlg::PositionPage() {
  QRect r = pageFrame_->geometry();
  r.adjust(5, PageCaptionHeight(), -5, -5);
  pageScroll_->setGeometry(r);
  if (!currentPage_) return;
  // The page takes the visible area, or more where its controls reach further;
  // the scroll bars then reach them.
  const QSize need = currentPage_->NeededSize();
  const int needW = need.width(), needH = need.height();
  const int bar = pageScroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  bool wide = needW > r.width(), tall = needH > r.height();
  tall = tall || (wide && needH > r.height() - bar);
  wide = wide || (tall && needW > r.width() - bar);
  const QSize view(r.width() - (tall ? bar : 0), r.height() - (wide ? bar : 0));
  const QSize size(std::max(view.width(), needW), std::max(view.height(), needH));
  currentPage_->setGeometry(QRect(QPoint(0, 0), size));
  pageHolder_->resize(size);
}

// --- minimum-digit re-check ---------------------------------------------------

// The pages whose minimum digits depend on how many symbologies are read
// take their lower limit again; a minimum below it is corrected (with a
// warning when several are read) and the correction is stored.
bool CPrjTarnelDlg::RecheckMinimumDigits() {
  bool flag = true;
  SETTINGS& s = current_;
  for (const PageDeclaration* declaration : Pages().pages) {
    const DigitRecheck& r = declaration->recheck;
    if (!r || (r.applies && !r.applies(s))) continue;
    const int index = Pages().Number(declaration->id);
    LoadPageFromSettings(s, index);
    const int n = CountEnabledCodeTypes(s);
    const int lower = n >= 2 ? r.lowWhenMany : r.lowWhenOne;
    const int defMin = std::max(lower, r.pair.min.get(reference_));
    const int defMax = r.pair.max.get(reference_);
    // A page not shown yet is corrected in the record.
    FramePage* page = GetPage(index);
    if (page ? page->RecheckDigits(lower, defMin, defMax)
             : RecheckDigitPair(r.pair, s, lower, defMin, defMax))
      continue;
    if (n >= 2)
      messages_->Show(plat::MsgKind::Warning, LoadResString(r.warningTextId), plat::MsgButtons::Ok,
                      r.warningTextId);
    StorePage(index);
    flag = false;
  }
  return flag;
}

bool CPrjTarnelDlg::CommitCurrentPage() {
  StorePage(currentIndex_);
  return RecheckMinimumDigits();
}

bool CPrjTarnelDlg::IsModeCombinationAllowed(const SETTINGS* s, int readingMode,
                                             int magicKeyMode) const {
  return ModeCombinationAllowed(*s, readingMode, magicKeyMode);
}

// --- Default ------------------------------------------------------------------------

void CPrjTarnelDlg::OnDefaultAll() {
  CurrentPageAccepted();  // its warning, if any; the defaults replace the page
  current_ = reference_;
  settingsRead_ = false;
  outputImage_ = baseImage_;
  LoadPage(currentIndex_);
  ResetOwnLoadPages(Pages(), *this);
  LoadScriptPage(current_, currentIndex_);
  UpdatePageIcons(&current_);
  // Where the shown page is one of several alternatives, the one that fits
  // the defaults is shown.
  SelectTreeItem(Hooks().PageFittingSettings(*this, SettingsArrival::Defaults));
  ActivateTreePage();
}

void CPrjTarnelDlg::OnDefaultSelected() {
  if (!ShownPageLets(cmd::kDefaultSelected, &CPrjTarnelDlg::CheckDefaultPage)) return;
  LoadPageFromSettings(reference_, currentIndex_);
  if (const PageDeclaration* shown = Pages().Find(Pages().IdAt(currentIndex_));
      shown && shown->ownLoad)
    if (FramePage* page = GetPage(currentIndex_)) page->ResetTransient();
  LoadScriptPage(reference_, currentIndex_);
  // Only the fields the page edits take their defaults; the output image
  // follows them.
  BuildParamImage();
  UpdatePageIcons(&current_);
  StorePage(currentIndex_);
  RecheckMinimumDigits();
}

// --- maintenance pages ------------------------------------------------------------------

void CPrjTarnelDlg::ShowMaintenancePages() {
  secretMode_ = true;
  if (!newFirmwareItemAdded_) {
    AddNewFirmwareItem();
    newFirmwareItemAdded_ = true;
  }
  if (FindPageTreeItem(PageId::Decode)) return;
  if (!AddMaintenancePages(Pages(), treeModel_, current_, names_,
                           [this](int index) { return HasPage(index); }))
    return;
  RemirrorKeepingSelection();
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (treeModel_.items[i].category == Pages().maintenanceCategory)
      tree_->topLevelItem(i)->setExpanded(true);
}

// At the end of the Tools menu, where the model offers it.
void CPrjTarnelDlg::AddNewFirmwareItem() {
  const int tools = Commands().PopupOf(cmd::kWriteNewFirmware);
  const auto offered = windowKit_.newFirmwareItemOffered;
  // Its caption comes from its command row, like every item's.
  if ((!offered || offered(current_)) && tools >= 0)
    popups_[tools]->addAction(Command(cmd::kWriteNewFirmware));
}

// The tree control shows the tree model again; the selected item stays
// selected without a new activation.
void CPrjTarnelDlg::RemirrorKeepingSelection() {
  QTreeWidgetItem* selected = tree_->currentItem();
  const int selectedData = selected ? selected->data(0, kDataRole).toInt() : -1;
  MirrorTree();
  UpdatePageIcons(&current_);
  reverting_ = true;
  if (QTreeWidgetItem* again = FindPageTreeItem(selectedData)) tree_->setCurrentItem(again);
  reverting_ = false;
}

// Off after every model change; a model with the additional functions turns
// it on once, with the service options, and its released pages join the tree.
void CPrjTarnelDlg::OnShowHiddenPages() {
  if (!current_.Head.availAddFunc2 || hiddenPages_) return;
  hiddenPages_ = true;
  OnExtendedOptions();
  if (AddReleasedPages(Pages(), treeModel_, current_, names_,
                       [this](int index) { return HasPage(index); }))
    RemirrorKeepingSelection();
  ActivateTreePage();
  EnableAllPages(&current_);
}

// Both key commands obey the same model condition.
void CPrjTarnelDlg::OnShowMaintenancePages() {
  if (current_.Head.availCtrlShiftS) ShowMaintenancePages();
}

void CPrjTarnelDlg::OnShowMaintenancePagesByKey() { OnShowMaintenancePages(); }

}  // namespace tarnel
