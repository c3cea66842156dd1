// "Audio Download": the reader on the link must be the edited model; the
// download dialog then talks to it over a link of its own.
#include "settings/core/record/record_roles.h"
#include "settings/kit/session_rules_of.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {

void CPrjTarnelDlg::OnAudioDownload() {
  bool keptPort = false;
  {
    ReaderWork work(*this);
    if (comm_.IsPortOpen()) comm_.Close();
    // A Bluetooth port opens only as the kept port, also when it is closed
    // after each use: the identification below needs it open.
    if (!comm_.OpenPersistentPort(launch::Str(Library().working.port))) {
      ShowOpenError();
      return;
    }
    // A reader of another model is refused here, not switched to: the
    // refusal belongs to this call and ends with it.
    if (!IdentifyConnectedReader(true) || ended_) return;
    // The dialog talks over a link of its own: the window's port is
    // released while it runs, and a kept one opened again after it.
    keptPort = comm_.IsPortOpen() && !comm_.AutoClose();
    comm_.Disconnect();
    if (comm_.IsPortOpen()) comm_.Close();
  }
  const START_DATA& working = Library().working;
  const COMM_DATA data = SerialCommData();
  CDlgSoundDL dialog(current_, working, ui_, SessionRulesOf(kit_, working), this);
  dialog.SetDataFolder(dataFolder_);
  dialog.SetCommData(data, roles::LinkType(current_));
  lastAudioCommData_ = data;
  dialog.exec();
  if (keptPort) comm_.OpenPersistentPort(launch::Str(Library().working.port));
}

}  // namespace tarnel
