#pragma once
// Family D's interface items: the item chosen is the interface the reader
// uses (directly, through its charger, or through the adapter), and the
// item that fits a record is the one shown after new settings came in.
#include "settings/core/record/settings_record.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/framework/page_id.h"
#include "settings/window/window_family_hooks.h"

class QTreeWidgetItem;

namespace tarnel {

class FamilyWindow;

// The interface item of a reader via its charger that fits a record.
PageId CradleInterfacePage(const SETTINGS& s);

// The choice an activated item stands for, and the icons that follow it.
void ChooseInterfaceOfPage(FamilyWindow& window, PageId id, QTreeWidgetItem* item);

// The interface item that fits the window's settings when one of the
// interface items is shown; null otherwise.
QTreeWidgetItem* InterfaceItemFittingSettings(FamilyWindow& window, SettingsArrival arrival);

}  // namespace tarnel
