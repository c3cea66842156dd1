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
  {
    ReaderWork work(*this);
    if (comm_.IsPortOpen()) comm_.Close();
    // A reader of another model is refused here, not switched to: the
    // refusal belongs to this call and ends with it.
    if (!IdentifyConnectedReader(true) || ended_) return;
    if (comm_.IsPortOpen()) comm_.Close();
  }
  const START_DATA& working = Library().working;
  const COMM_DATA data = SerialCommData();
  CDlgSoundDL dialog(current_, working, ui_, SessionRulesOf(kit_, working), this);
  dialog.SetDataFolder(dataFolder_);
  dialog.SetCommData(data, roles::LinkType(current_));
  lastAudioCommData_ = data;
  dialog.exec();
}

}  // namespace tarnel
