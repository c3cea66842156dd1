/*
 * Runs the charger commands of the menus: each handler only names a ChargerCommands step, and one
 * shared runner builds a fresh command object on the window's session, settings and working record
 * and calls that step once.
 */
#include "settings/window/family_d/charger_menu_commands.h"

#include "settings/link/commands/charger_commands.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {
namespace {

void RunChargerCommand(FamilyWindow& window, Status (ChargerCommands::*command)()) {
  // Declared before the command object and so destroyed after it: the window stays busy until the
  // charger work is completely over, then gets back the busy state it had before.
  ReaderWorkScope work(window);
  ChargerCommands charger(window.Session(), window.CurrentSettings(), Library().working,
                          window.Reader(), window.CommandUi());
  (charger.*command)();
}

}  // namespace

void OnChargerInformation(FamilyWindow& window) {
  RunChargerCommand(window, &ChargerCommands::OnChargerInformation);
}

void OnUpdateChargerFirmware(FamilyWindow& window) {
  RunChargerCommand(window, &ChargerCommands::OnUpdateChargerFirmware);
}

void OnUpdateChargerBtModule(FamilyWindow& window) {
  RunChargerCommand(window, &ChargerCommands::OnUpdateChargerBtModule);
}

void OnChargerNiMhMode(FamilyWindow& window) {
  RunChargerCommand(window, &ChargerCommands::OnChargerNiMhMode);
}

}  // namespace tarnel
