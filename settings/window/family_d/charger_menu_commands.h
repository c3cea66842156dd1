#pragma once
// The charger commands of family D's menus: each runs its step of the
// charger command object on the window's reader session.
namespace tarnel {

class FamilyWindow;

void OnChargerInformation(FamilyWindow& window);
void OnUpdateChargerFirmware(FamilyWindow& window);
void OnUpdateChargerBtModule(FamilyWindow& window);
void OnChargerNiMhMode(FamilyWindow& window);

}  // namespace tarnel
