/*
 * Keeps the interface items of the tree and the settings record in step, in both directions. An
 * activated item is written into the record and the icons are set to match; after new settings
 * arrive, the record is read back to find the item to show. Readers on a charger link use four
 * items told apart by sub mode and interface kind, the others a serial and keyboard pair, and the
 * adapter's host items have a field of their own.
 */
#include "settings/window/family_d/interface_page_choice.h"

#include <QTreeWidget>
#include <algorithm>
#include <iterator>

#include "settings/core/record/record_roles.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/page_tree_model.h"
#include "settings/window/family_window.h"

namespace tarnel {

using P = PageId;

namespace {

constexpr P kCradleItems[] = {P::Serial, P::Keyboard, P::BluetoothKeyboard, P::BluetoothSdk};

bool IsCradleItem(P id) {
  return std::find(std::begin(kCradleItems), std::end(kCradleItems), id) != std::end(kCradleItems);
}

bool IsAdapterItem(P id) { return AdapterHostOfPage(id).has_value(); }

}  // namespace

// The reverse of the choices stored in ChooseInterfaceOfPage, so the two must change together. Sub
// mode 1 with kind 1 gives Keyboard; sub mode 0 with kind 0 gives BluetoothSdk.
PageId CradleInterfacePage(const SETTINGS& s) {
  const bool keyboard = roles::InterfaceKind(s) != 0;
  if (roles::CradleSubMode(s) != 0) return keyboard ? P::Keyboard : P::Serial;
  return keyboard ? P::BluetoothKeyboard : P::BluetoothSdk;
}

// The interface item chosen is the interface the reader uses; the icons of
// the interface items follow at once.
void ChooseInterfaceOfPage(FamilyWindow& window, PageId id, QTreeWidgetItem* item) {
  SETTINGS& s = window.CurrentSettings();
  const bool cradle = roles::BluetoothViaCradle(s);
  auto choose = [&](int subMode, int kind) {
    roles::CradleSubMode(s) = static_cast<uint8_t>(subMode);
    roles::InterfaceKind(s) = kind;
  };
  if (cradle) {
    switch (id) {
      case P::Serial:
        choose(1, 0);
        break;
      case P::Keyboard:
        choose(1, 1);
        // Set only by this item; choosing another one later does not clear it.
        roles::KeyboardSpecificKeyTransfer(s) = 1;
        break;
      case P::BluetoothKeyboard:
        choose(0, 1);
        break;
      case P::BluetoothSdk:
        choose(0, 0);
        break;
      default:
        break;
    }
  } else {
    // Runs for whichever page is activated, not just for interface items: connection 0 or 1 sets
    // the same interface kind, and other values leave it alone. The item checks come afterwards,
    // so a chosen Serial or Keyboard item has the last word.
    if (roles::LinkType(s) == 2) {
      if (roles::BluetoothConnection(s) == 0) roles::InterfaceKind(s) = 0;
      if (roles::BluetoothConnection(s) == 1) roles::InterfaceKind(s) = 1;
    }
    if (id == P::Serial) roles::InterfaceKind(s) = 0;
    if (id == P::Keyboard) roles::InterfaceKind(s) = 1;
  }
  if (const auto host = AdapterHostOfPage(id)) roles::AdapterHostInterface(s) = *host;

  if (cradle && IsCradleItem(id)) {
    for (P page : kCradleItems) window.SetPageIcon(page, page == id ? kImageOn : kImageOff);
  } else if (s.Head.availKey && (id == P::Serial || id == P::Keyboard)) {
    window.SetTreeItemImage(item, kImageOn);
    // The sibling is found by position, which needs Serial directly before Keyboard under one
    // parent: Serial at 0 switches off child 1, Keyboard at 1 switches off child 0. The item must
    // not be null here.
    QTreeWidgetItem* parent = item->parent();
    int at = parent ? parent->indexOfChild(item) : -1;
    QTreeWidgetItem* sibling = parent ? parent->child(id == P::Serial ? at + 1 : at - 1) : nullptr;
    window.SetTreeItemImage(sibling, kImageOff);
  }
  if (IsAdapterItem(id))
    for (const AdapterHostPageRow& row : kAdapterHostPages)
      window.SetPageIcon(row.page, row.page == id ? kImageOn : kImageOff);
}

// Without the charger the interface items are the first category's first
// two: the serial side, then the keyboard side.
QTreeWidgetItem* InterfaceItemFittingSettings(FamilyWindow& window, SettingsArrival arrival) {
  const SETTINGS& s = window.CurrentSettings();
  const PageId shown = window.ShownPage();
  QTreeWidget* tree = window.Tree();
  QTreeWidgetItem* category = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
  if (arrival == SettingsArrival::Defaults) {
    const bool cradle = roles::BluetoothViaCradle(s);
    if (!cradle && (shown == P::Serial || shown == P::Keyboard || shown == P::Bluetooth)) {
      if (!category || !category->childCount()) return nullptr;
      // Kept within the children present: with kind 1 and a single child, min(1, 0) gives the
      // first item.
      const int at = roles::InterfaceKind(s) == 0 ? 0 : 1;
      return category->child(std::min(at, category->childCount() - 1));
    }
    if (cradle && IsCradleItem(shown)) return window.FindPageTreeItem(CradleInterfacePage(s));
  } else if (!roles::ViaCradle(s)) {
    if (shown == P::Serial || shown == P::Keyboard) {
      QTreeWidgetItem* first = category ? category->child(0) : nullptr;
      return roles::InterfaceKind(s) != 0 && category ? category->child(1) : first;
    }
  } else if (IsCradleItem(shown)) {
    return window.FindPageTreeItem(CradleInterfacePage(s));
  }
  // Reached when no branch above returned, so an adapter item is matched by the adapter's own host
  // field, whatever the interface kind.
  if (IsAdapterItem(shown)) return window.FindPageTreeItem(AdapterHostPage(s));
  return nullptr;
}

}  // namespace tarnel
