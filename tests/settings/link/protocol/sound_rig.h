#pragma once
// The sound download over the in-memory simulated reader: a session rig, the
// download dialog's answers and WAV files in a folder of the test process.
#include <optional>
#include <string>
#include <vector>

#include "settings/link/commands/sound_download.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {

class FakeSoundDialog : public tarnel::ISoundDownloadUi {
 public:
  std::optional<tarnel::COMM_DATA> AskSoundLine(const tarnel::COMM_DATA& data, int editable,
                                                bool showNone) override {
    ++asked;
    offered = data;
    lineEditable = editable;
    showNoneTerminator = showNone;
    if (cancel) return std::nullopt;
    tarnel::COMM_DATA chosen = data;
    if (headerMode) chosen.headerMode = *headerMode;
    if (terminatorMode) chosen.terminatorMode = *terminatorMode;
    return chosen;
  }
  void EnableDialog(bool enable) override { enabled.push_back(enable); }

  bool cancel = false;
  std::optional<int> headerMode, terminatorMode;
  int asked = 0;
  tarnel::COMM_DATA offered;
  int lineEditable = -1;
  bool showNoneTerminator = false;
  std::vector<bool> enabled;
};

// A WAV file of `bytes` bytes in all (RIFF header and data), named `name`.
std::string WavFile(const std::string& name, size_t bytes);
// Any file of `bytes` bytes.
std::string PlainFile(const std::string& name, size_t bytes, char fill = 'x');
std::string SoundFolder();
std::string ReadBytes(const std::string& path);

struct SoundRig : SessionRig {
  explicit SoundRig(int linkKind = 1) : SessionRig(ReaderDevice::Kind::Reader, linkKind) {
    download =
        std::make_unique<tarnel::SoundDownload>(*session, *settings, launch, host, dialog, list);
    tarnel::COMM_DATA data;
    data.port = link.port;
    data.baudIndex = 5;
    data.dataBitsIndex = 1;
    data.terminatorMode = 1;
    download->SetCommData(data, linkKind);
  }
  void Register(int index, const std::string& path) {
    list[index].registered = 1;
    list[index].path = path;
  }
  tarnel::SoundList list{};
  FakeSoundDialog dialog;
  std::unique_ptr<tarnel::SoundDownload> download;
};

}  // namespace sim
