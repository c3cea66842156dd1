#pragma once
// One settings library's conversation with its reader: the command protocol,
// the settings and ADF transfers, the firmware rewrite dialogue and the
// charger commands. The main window owns one session and forwards to it; the
// agent library drives the same code.
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/comm_settings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/protocol_timings.h"
#include "settings/link/protocol/reader_link.h"
#include "settings/link/protocol/session_host.h"

namespace tarnel {

// While set, single-byte-answer exchanges on the Bluetooth link write their
// bytes in one write. Process-wide, main thread only.
extern std::atomic<bool> OneWriteFlag;

// Sets a flag for one command and clears it on every road out.
template <class Flag>
class ScopedFlag {
 public:
  explicit ScopedFlag(Flag& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  Flag& flag_;
};

class ReaderSession {
 public:
  // `family` is the library's own family: it decides which identified
  // models this library runs.
  ReaderSession(IReaderLink& link, SETTINGS& settings, START_DATA& launch,
                const plat::UiServices& ui, const FamilyProfile& family, ProtocolTimings timings,
                ISessionHost* host = nullptr);

  // ---- Exchanges ------------------------------------------------------
  bool SendAndWaitByte(const uint8_t* data, int length, const uint8_t* accepted, int acceptedCount,
                       uint8_t* answer, int timeoutMs);
  int ExchangeCommand(std::string_view command, std::string& reply, uint8_t* acknowledgement);
  int ExchangeFramed(std::string_view text, std::string_view header, std::string_view terminator,
                     std::string_view accepted, std::string& reply, uint8_t* acknowledgement);
  int ExchangeChargerCommand(std::string_view command, std::string& reply,
                             uint8_t* acknowledgement);
  int ExchangeChargerFramed(std::string_view text, std::string_view header,
                            std::string_view terminator, std::string_view accepted,
                            std::string& reply, uint8_t* acknowledgement);
  bool QueryReader(std::string_view command, std::string& reply);
  bool WaitForReplyText(std::string_view success, std::string_view failure, unsigned timeoutMs);

  // ---- Line synchronisation and identification ------------------------
  bool OpenPort(const std::string& baud, const std::string& dataBits, const std::string& stopBits,
                const std::string& parity);
  bool SearchPortSettings(PORT_CONFIG* found);
  bool OpenPortAndSync(PORT_CONFIG* found);
  bool DetectReaderLineSettings(const std::string& baud, COMM_DATA* found);
  bool ConnectToReader(std::span<uint8_t> image, MTYPE_DATA* identified, PORT_CONFIG* found,
                       bool reportErrors, bool readParameters);
  bool ReadParamBlock(std::span<uint8_t> image);

  // ---- Setting mode, blocks, commit -----------------------------------
  bool SendSetCommand();
  bool SendSetAdfCommand();
  bool SendSetnCommand();
  bool SendParamBlockWrite(int offset, std::span<const uint8_t> image);
  bool SendBlockWrite(int offset, std::span<const uint8_t> adfImage);
  // Every 16-byte block of the first `length` bytes, with progress, in one
  // write each; the PIN the parameter blocks carry stays out of the log.
  bool WriteImageBlocks(bool adf, std::span<const uint8_t> image, int length);
  bool WaitSettingsWriteReply(int commitMode);
  void CloseReaderLink();

  // ---- Transfers ------------------------------------------------------
  // "Update set data": asks what to send when an ADF script is in use.
  bool UpdateSetData();
  bool TransmitAdf(int combined);
  bool ConnectAndSendAdf(bool writing, MTYPE_DATA* identified, PORT_CONFIG* found, int combined);
  bool TransmitParameters(int combined);
  bool ConnectReader(bool writing, MTYPE_DATA* identified, PORT_CONFIG* found, int combined);
  bool IdentifyConnectedReader();

  // ---- Firmware -------------------------------------------------------
  bool CheckFirmwareFile(const std::string& path, std::string_view expectedName, int mode);
  bool RewriteFirmware(const std::string& filePath, const PORT_CONFIG& line, int updateSpeed,
                       const std::string& rewriteName);
  bool UpdateScannerFirmware(const std::string& filePath, int updateSpeed);
  bool SendAndWaitText(std::string_view text, std::string_view expected, int timeoutMs);
  bool WaitDownloadStart();
  bool WaitWritingStarted();
  bool WaitWriteResult();
  bool ReconnectAfterRewrite(std::string* versionText);
  // The reader without firmware: from the boot program's prompt.
  bool WriteNewFirmware(const std::string& filePath);
  bool WaitNoSystemProgram(bool* sctError);
  // The audio-download identification: another model is an error.
  bool IdentifyConnectedReaderForTool();

  // Texts that differ between the rewrite and the new-firmware write.
  struct BootTexts {
    int writeFailed, firmwareCleared, completedVersion, completed;
  };

  // ---- Charger --------------------------------------------------------
  void OnChargerInformation();
  void OnUpdateChargerFirmware();
  bool UpdateChargerFirmware();
  void OnUpdateChargerBtModule();
  void OnChargerNiMhMode();
  bool SendBleDisconnect(int a, int b);
  void ShowCradleReflectMenu();

  // ---- State the window reads and sets ---------------------------------
  std::vector<uint8_t> paramImage;  // output image, built by the host
  int paramTransferLength;          // lines of the model times 16
  std::vector<uint8_t> adfImage;
  int adfLength = 0;
  bool connected = false;
  PORT_CONFIG foundLine;
  MTYPE_DATA currentModel{};
  bool identifyForTool = false;
  bool chargerUpdate = false;
  int lastUpdateSpeed = 0;

  const ProtocolTimings& Timings() const { return timings_; }
  int LinkKind() const { return settings_.Head.interfaceType; }
  bool OnBluetooth() const { return LinkKind() == kLinkBluetooth; }

 private:
  // Waits and texts by link kind.
  int AckWaitMs() const;
  void ShowError(int id);
  void ShowError(const std::string& text, int id);
  void ShowConnectFailed();
  void ShowTransmitError();
  void ShowOpenError();
  int ConnectFailedId() const;
  bool OpenLinkForCommand(const std::string& port);
  // Polls for one cycle: pump, short wait on the port, read.
  bool PollReceive(uint8_t* buffer, unsigned capacity, int* received, bool pump);
  // Reads until `success` (true) or `failure` (false) shows, or the time runs out.
  bool WaitText(std::string_view success, std::string_view failure, uint32_t limitMs);
  // Drops pending input, the text a wait left over included.
  void PurgeLink();

  void PauseMs(int ms);
  bool SendSettingModeCommand(std::string_view command);
  bool SendFramedBlock(const std::string& text);
  bool ModelCheck(MTYPE_DATA* identified, bool* versionDiffers);
  bool ConnectAndWrite(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found, int combined);
  bool ConnectAndEnterMode(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found, int combined);
  bool ConnectAndIdentifyStep(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found, int combined,
                              bool reportErrors);
  void ShowStep(int step, int combined, bool adf);
  void HideWait();
  void FailAndDrop(int errorId);
  bool RunBootDialogue(const std::string& filePath, const BootTexts& texts);
  bool WakeCharger();
  bool OpenCharger(int failureId);
  void EndChargerUpdate();
  std::string LaunchPort() const;
  void UpdateLaunchBaudFromSettings();
  void ClearIdentity(MTYPE_DATA& row);

  IReaderLink& link_;
  SETTINGS& settings_;
  START_DATA& launch_;
  plat::UiServices ui_;
  ISessionHost defaultHost_;
  ISessionHost& host_;
  const FamilyProfile& family_;
  ProtocolTimings timings_;
  std::vector<uint8_t> rx_;  // one poll's worth of bytes
  std::string unreadText_;   // received after an awaited text; read by the next wait
};

}  // namespace tarnel
