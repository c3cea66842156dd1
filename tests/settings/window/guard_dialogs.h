#pragma once
// The dialogs a page's button opens on settings the page keeps behind it
// (the Bluetooth specific settings, the audio volumes, the ISBT 128 tables).
// The kept-settings guard sets them through the dialog and looks at them
// there, as a user would.
#include <QDialog>
#include <map>
#include <string>

#include "settings/pages/framework/page_id.h"
#include "tests/settings/window/window_view.h"

namespace tarnel::testing {

// Whether control `control` of page `page` opens such a dialog.
bool OpensSettingsDialog(PageId page, int control);
// Whether `d` is one of them.
bool IsSettingsDialog(const QDialog* d);

// Gives every shown, enabled control of the dialog its option of the round,
// as the guard does on a page, and presses OK. `set` receives what the
// dialog showed just before OK. False when the dialog stays open after OK
// (it is then closed without OK).
bool SetDialog(QDialog& d, int round, std::map<std::string, Shown>& set);

// What the dialog shows: each kept control by its id (a dialog that shows
// one of several tables at a time is looked at table by table).
std::map<std::string, Shown> ViewOfDialog(QDialog& d);

}  // namespace tarnel::testing
