/*
 * Shows one slider per sound and converts between slider positions and volumes. SetVolumes turns
 * volumes into positions before the dialog runs, and accept turns the positions back when OK is
 * pressed. Leaving by the other button keeps volume_ as it was set.
 */
#include "settings/link/tools/dlg_sound_vol_set.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {

namespace {

constexpr int kMaxVolume = 9;
struct SoundControl {
  int groupId, sliderId, textId;
};
// The row order is the sound order: row i belongs to sliders_[i] and volume_[i], so the table must
// have as many rows as those arrays. The ids do not run in sequence, which is why they are listed.
constexpr SoundControl kSounds[] = {{1409, 1408, ids::kAudioData1},
                                    {1410, 1413, ids::kAudioData2},
                                    {1411, 1414, ids::kAudioData3},
                                    {1412, 1415, ids::kAudioData4},
                                    {1417, 1416, ids::kAudioData5}};

}  // namespace

CDlgSoundVolSet::CDlgSoundVolSet(QWidget* parent) : QDialog(parent) {
  auto* outer = new QGroupBox(this);
  SetControlId(outer, 1418);
  auto* row = new QHBoxLayout(outer);
  for (size_t i = 0; i < std::size(kSounds); ++i) {
    auto* group = new QGroupBox(outer);
    SetControlId(group, kSounds[i].groupId);
    auto* slider = new QSlider(Qt::Vertical, group);
    SetControlId(slider, kSounds[i].sliderId);
    // Position 0 at the top, as the reader's scale reads: volume = 9 - position.
    slider->setRange(0, kMaxVolume);
    slider->setInvertedAppearance(true);
    // The keys and the wheel are turned round as well, so "up" lowers the position and raises the
    // volume, in line with the way the handle moves.
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    slider->setMinimumHeight(120);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(slider, 0, Qt::AlignHCenter);
    row->addWidget(group);
    sliders_[i] = slider;
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  SetControlId(ok, 1);
  ok->setDefault(true);
  auto* back = new QPushButton(this);
  SetControlId(back, 2);
  connect(ok, &QPushButton::clicked, this, &CDlgSoundVolSet::accept);
  connect(back, &QPushButton::clicked, this, &CDlgSoundVolSet::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(outer);
  layout->addLayout(buttons);
  plat::SetDialogFont(this, IsEnglish());
  SetTexts();
}

void CDlgSoundVolSet::SetTexts() {
  setWindowTitle(LoadResQString(ids::kAudioVolumeSetting));
  Control<QGroupBox>(this, 1418)->setTitle(LoadResQString(ids::kAudioVolumeSetting));
  for (const SoundControl& s : kSounds)
    Control<QGroupBox>(this, s.groupId)->setTitle(LoadResQString(s.textId));
  Control<QPushButton>(this, 2)->setText(LoadResQString(ids::kSoundReturn));
}

// Volume 7 becomes position 9 - 7 = 2. Values outside 0 to 9 are clamped for the slider only, so
// 12 shows as position 0 while volume_ keeps the number passed in until OK.
void CDlgSoundVolSet::SetVolumes(const SoundVolumes& volumes) {
  volume_ = volumes;
  for (size_t i = 0; i < sliders_.size(); ++i)
    sliders_[i]->setValue(kMaxVolume - std::clamp(volume_[i], 0, kMaxVolume));
}

// Position 2 is stored as volume 7. The base call comes first and sends its signals before volume_
// is updated, so read the volumes after exec has returned.
void CDlgSoundVolSet::accept() {
  QDialog::accept();
  for (size_t i = 0; i < sliders_.size(); ++i) volume_[i] = kMaxVolume - sliders_[i]->value();
}

}  // namespace tarnel
