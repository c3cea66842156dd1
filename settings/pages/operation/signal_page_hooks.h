#pragma once
// The buzzer, LED and vibrator page's hooks: its audio volume button opens
// the audio volume dialog on the page's kept volumes.
#include <functional>

#include "settings/link/tools/dlg_sound_vol_set.h"
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

class CFrameBlv : public FramePage {
  Q_OBJECT
 public:
  CFrameBlv(const PageDeclaration& declaration, IPageHost& host, QWidget* parent = nullptr);

  // Runs the dialog modally; true for OK. Tests answer it instead.
  using DialogRunner = std::function<bool(CDlgSoundVolSet&)>;
  static DialogRunner& VolumeDialogRunner();

 private:
  void OnAudioVolume();
};

}  // namespace tarnel
