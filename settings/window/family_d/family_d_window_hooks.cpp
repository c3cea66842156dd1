#include "settings/window/family_d/family_d_window_hooks.h"

#include "settings/link/serial_comm.h"
#include "settings/window/family_d/interface_page_choice.h"
#include "settings/window/family_d/serial_line_preset.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {

// The USB-HID link unless the launch asks for the serial configuration
// interface ("C"); an empty letter too.
void FamilyDWindowHooks::ChooseLinkKind(FamilyWindow& window, const START_DATA& working) const {
  window.Link().SetHidMode(launch::Text(working.configInterface) != "C");
}

void FamilyDWindowHooks::PageActivated(FamilyWindow& window, PageId id,
                                       QTreeWidgetItem* item) const {
  ChooseInterfaceOfPage(window, id, item);
}

QTreeWidgetItem* FamilyDWindowHooks::PageFittingSettings(FamilyWindow& window,
                                                         SettingsArrival arrival) const {
  return InterfaceItemFittingSettings(window, arrival);
}

void FamilyDWindowHooks::ShowIdentifiedLine(FamilyWindow& window, const COMM_DATA& line,
                                            const std::string& identCode2) const {
  PresetSerialLine(window, line, identCode2);
}

// A Bluetooth port stays open across commands until the user's
// close-after-use switch lets it go.
bool FamilyDWindowHooks::OpenReaderLink(FamilyWindow& window) const {
  if (window.Link().OpenPersistentPort(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyDWindowHooks::ReleaseReaderLink(FamilyWindow& window) const {
  window.Link().DisconnectIfAutoClose();
}

}  // namespace tarnel
