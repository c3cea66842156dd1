// The sound module: plays WAV files through Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "settings/link/tools/sound_player.h"

namespace tarnel {
namespace {

// Holds a single effect, so a new Play cuts off the sound before it.
class QtSoundPlayer : public SoundPlayer {
 public:
  bool Play(const std::string& path) override {
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect_.play();
    // True says only that an output device exists and play was requested; it does not wait for the
    // sound.
    return true;
  }
  void Stop() override { effect_.stop(); }

 private:
  QSoundEffect effect_;
};

}  // namespace
}  // namespace tarnel

// extern "C" and default visibility keep the name findable as kSoundPlayerFactory; the caller owns
// the object.
extern "C" __attribute__((visibility("default"))) tarnel::SoundPlayer* QuorellNewSoundPlayer() {
  return new tarnel::QtSoundPlayer;
}
