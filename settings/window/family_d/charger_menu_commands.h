#pragma once
// The charger commands of family D's menus: each runs its step of the
// charger command object on the window's reader session.
namespace tarnel {

class CPrjTarnelDlg;

void OnChargerInformation(CPrjTarnelDlg& window);
void OnUpdateChargerFirmware(CPrjTarnelDlg& window);
void OnUpdateChargerBtModule(CPrjTarnelDlg& window);
void OnChargerNiMhMode(CPrjTarnelDlg& window);

}  // namespace tarnel
