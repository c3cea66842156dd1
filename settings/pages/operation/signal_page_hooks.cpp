/*
 * Connects the audio volume button to a modal dialog that edits the five volumes held in the
 * page's kept values, which change only once the dialog is accepted.
 */
#include "settings/pages/operation/signal_page_hooks.h"

#include <QAbstractButton>
#include <vector>

namespace tarnel {

namespace {
constexpr int kVolumeButton = 1026;
}  // namespace

CFrameBlv::CFrameBlv(const PageDeclaration& declaration, IPageHost& host, QWidget* parent)
    : FramePage(declaration, host, parent) {
  if (QAbstractButton* b = Button(kVolumeButton))
    connect(b, &QAbstractButton::clicked, this, [this] { OnAudioVolume(); });
}

// Hands out one shared static by reference, so a replacement runner applies to every instance.
CFrameBlv::DialogRunner& CFrameBlv::VolumeDialogRunner() {
  static DialogRunner run = [](CDlgSoundVolSet& d) { return d.exec() == QDialog::Accepted; };
  return run;
}

// OK replaces all five volumes; Cancel keeps them.
void CFrameBlv::OnAudioVolume() {
  auto* kept = std::any_cast<std::vector<int>>(&Kept(kVolumeButton));
  // An empty slot or one of another type casts to null, so the click then opens no dialog.
  if (!kept || kept->size() != 5) return;
  SoundVolumes volumes{};
  for (size_t i = 0; i < volumes.size(); ++i) volumes[i] = (*kept)[i];
  CDlgSoundVolSet dialog(this);
  dialog.SetVolumes(volumes);
  if (!VolumeDialogRunner()(dialog)) return;
  dialog.GetVolumes(&volumes);
  kept->assign(volumes.begin(), volumes.end());
}

}  // namespace tarnel
