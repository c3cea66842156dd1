#include "settings/window/family_d/family_d_window_hooks.h"

#include "settings/window/family_d/interface_page_choice.h"
#include "settings/window/family_d/serial_line_preset.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {

// The USB-HID link unless the launch asks for the serial configuration
// interface ("C"); an empty letter too.
void FamilyDWindowHooks::ChooseLinkKind(CPrjTarnelDlg& window, const START_DATA& working) const {
  window.Link().SetHidMode(launch::Text(working.configInterface) != "C");
}

void FamilyDWindowHooks::PageActivated(CPrjTarnelDlg& window, PageId id,
                                       QTreeWidgetItem* item) const {
  ChooseInterfaceOfPage(window, id, item);
}

QTreeWidgetItem* FamilyDWindowHooks::PageFittingSettings(CPrjTarnelDlg& window,
                                                         SettingsArrival arrival) const {
  return InterfaceItemFittingSettings(window, arrival);
}

void FamilyDWindowHooks::ShowIdentifiedLine(CPrjTarnelDlg& window, const COMM_DATA& line,
                                            const std::string& identCode2) const {
  PresetSerialLine(window, line, identCode2);
}

// A Bluetooth port stays open across commands until the user's
// close-after-use switch lets it go.
bool FamilyDWindowHooks::OpenReaderLink(CPrjTarnelDlg& window) const {
  if (window.Link().OpenPersistentPort(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyDWindowHooks::ReleaseReaderLink(CPrjTarnelDlg& window) const {
  window.Link().DisconnectIfAutoClose();
}

}  // namespace tarnel
