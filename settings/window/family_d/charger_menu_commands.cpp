#include "settings/window/family_d/charger_menu_commands.h"

#include "settings/link/commands/charger_commands.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/reader_work.h"

namespace tarnel {
namespace {

void RunChargerCommand(CPrjTarnelDlg& window, Status (ChargerCommands::*command)()) {
  CPrjTarnelDlg::ReaderWork work(window);
  ChargerCommands charger(window.Session(), window.CurrentSettings(), Library().working,
                          window.Reader(), window.CommandUi());
  (charger.*command)();
}

}  // namespace

void OnChargerInformation(CPrjTarnelDlg& window) {
  RunChargerCommand(window, &ChargerCommands::OnChargerInformation);
}

void OnUpdateChargerFirmware(CPrjTarnelDlg& window) {
  RunChargerCommand(window, &ChargerCommands::OnUpdateChargerFirmware);
}

void OnUpdateChargerBtModule(CPrjTarnelDlg& window) {
  RunChargerCommand(window, &ChargerCommands::OnUpdateChargerBtModule);
}

void OnChargerNiMhMode(CPrjTarnelDlg& window) {
  RunChargerCommand(window, &ChargerCommands::OnChargerNiMhMode);
}

}  // namespace tarnel
