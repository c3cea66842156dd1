#pragma once
// The sound download: one sound or every registered one goes to the reader
// over the download dialog's own link, each switched in with "DLSND1" to
// "DLSND5" and sent by XMODEM-1K.
#include <optional>
#include <string>
#include <string_view>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/sound_list_file.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

// What the download asks of its dialog beyond the common boxes.
class ISoundDownloadUi {
 public:
  virtual ~ISoundDownloadUi() = default;
  // The communication settings dialog in its sound mode; nullopt when cancelled.
  virtual std::optional<COMM_DATA> AskSoundLine(const COMM_DATA& data, int lineSettingsEditable,
                                                bool showNoneTerminator) = 0;
  // The dialog takes no input while a download runs.
  virtual void EnableDialog(bool enable) = 0;
};

// The reader's texts of the download dialogue.
namespace sound_text {
inline constexpr std::string_view kAccepted = "OK";
inline constexpr std::string_view kSendRequest = "C";
inline constexpr std::string_view kWriteStart = "DO NOT TURN OFF THE POWER!";
inline constexpr std::string_view kNotWav = "Not WavFile!";
inline constexpr std::string_view kFormatNg = "WavFile Format NG!";
inline constexpr std::string_view kSizeOver = "WavFile Size Over!";
inline constexpr std::string_view kWriteOk = "WavFile WRITE OK!";
inline constexpr std::string_view kReceiveNg = "WavFile Receive NG!";
}  // namespace sound_text

// "DLSND1" for sound index 0 to "DLSND5" for index 4; any other index "DLSND1".
std::string SoundCommand(int index);
// "Audio Data3: No Audio File" and its kind, for sound `number` and text `textId`.
std::string SoundEntryMessage(int number, int textId);

class SoundDownload {
 public:
  // `session` runs over the dialog's own link; `list` is the sound list shown.
  SoundDownload(ReaderSession& session, const SETTINGS& settings, const START_DATA& launch,
                ICommandUi& ui, ISoundDownloadUi& dialog, const SoundList& list);

  // The opener's line settings and link type.
  void SetCommData(const COMM_DATA& data, int linkType);

  // "Download" (`all` false, the sound at `selectedIndex`) or "Download All".
  Status RunDownload(bool all, int selectedIndex);
  // Opens the port, finds the reader's line and identifies it; shows its own
  // failure message. The link stays open on success.
  Status ConnectToReader(MTYPE_DATA* info, PORT_CONFIG* found);
  // One sound, from "DLSNDn" to the reader's write result.
  Status DownloadSound(const PORT_CONFIG& cfg, int index);

  const MTYPE_DATA& ReaderInfo() const { return readerInfo_; }
  const PORT_CONFIG& CommandFraming() const { return portConfig_; }

 private:
  bool SendFramed(const PORT_CONFIG& cfg, std::string_view text);
  bool SearchPortSettings(PORT_CONFIG* found);
  Status DetectReaderLineSettings(const std::string& baud, COMM_DATA* out);
  Status SetLineSettings(const std::string& baud, const std::string& dataBits,
                         const std::string& stopBits, const std::string& parity);
  Status Fail(int textId, StatusCode code = StatusCode::NoAnswer);
  void ShowWaitText(int textId);
  bool OnRs232c() const { return linkType_ == kInterfaceRs232c; }

  ReaderSession& session_;
  const SETTINGS& settings_;
  const START_DATA& launch_;
  ICommandUi& ui_;
  ISoundDownloadUi& dialog_;
  const SoundList& list_;
  COMM_DATA commData_;
  int linkType_ = kInterfaceRs232c;
  PORT_CONFIG portConfig_;
  MTYPE_DATA readerInfo_{};
};

}  // namespace tarnel
