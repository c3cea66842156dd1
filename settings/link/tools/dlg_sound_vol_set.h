#pragma once
// "Audio Volume Setting": the volumes 0 to 9 of the reader's five sounds on
// vertical sliders, volume 9 at the top.
#include <QDialog>
#include <array>

class QSlider;

namespace tarnel {

using SoundVolumes = std::array<int, 5>;

class CDlgSoundVolSet : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgSoundVolSet(QWidget* parent = nullptr);

  // Before the dialog runs; the caller takes the values back after OK only.
  void SetVolumes(const SoundVolumes& volumes);
  void GetVolumes(SoundVolumes* volumes) const { *volumes = volume_; }

  void accept() override;
  QSlider* Slider(int sound) const { return sliders_[sound]; }

 private:
  void SetTexts();

  SoundVolumes volume_{};
  std::array<QSlider*, 5> sliders_{};
};

}  // namespace tarnel
