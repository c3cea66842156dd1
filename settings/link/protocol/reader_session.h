#pragma once
// One settings library's conversation with its reader: framed exchanges,
// the line search, identification, the "PARA" read, setting mode, block
// writes, the commit, and the boot program's and charger's texts. It shows
// nothing and asks nothing: every step returns what happened (`Status` with
// the text id of the message for it) and the command objects above it decide
// what the user sees.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/comm_settings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/port_choice.h"
#include "settings/link/protocol/reader_identity.h"
#include "settings/link/protocol/reader_link.h"
#include "settings/link/protocol/reader_status.h"
#include "settings/link/protocol/session_rules.h"

namespace tarnel {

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
  // `settings` gives the link kind and the model's identification switches,
  // `port` the port, the baud the line search tries first and the Bluetooth
  // line settings. Of `services` the pump, the clock and the stop request are
  // used: every wait pumps once per cycle and ends when stop is asked.
  // `rules` are the family's.
  ReaderSession(IReaderLink& link, const SETTINGS& settings, PortSource port,
                const plat::UiServices& services, SessionRules rules);

  // ---- The one wait -----------------------------------------------------
  static constexpr int kPending = -1;
  // Looks at everything collected so far: kPending, or the wait's value.
  using Matcher = std::function<int(std::string_view collected)>;
  // Lost: the port hung up, so nothing more can arrive.
  enum class WaitEnd { Matched, TimedOut, Overflow, Stopped, Lost };
  struct WaitOutcome {
    WaitEnd end = WaitEnd::TimedOut;
    int value = kPending;
    bool matched() const { return end == WaitEnd::Matched; }
  };
  // Polls the link, appending what arrives to `collected` (which may already
  // hold text), until `match` settles, `collected` would pass `capacity`,
  // `limitMs` has passed or the port hung up.
  WaitOutcome WaitFor(std::string& collected, const Matcher& match, uint32_t limitMs,
                      size_t capacity);
  void PauseMs(int ms);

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
  // The command until it is acknowledged, at most the family's number of tries.
  Status QueryReader(std::string_view command, std::string& reply);
  // Reads until `success` (true) or `failure` (false) shows, or the time runs out;
  // what came after `success` stays for the next wait.
  bool WaitForReplyText(std::string_view success, std::string_view failure, unsigned timeoutMs);
  bool WaitForReplyText(std::string_view success, std::initializer_list<std::string_view> failures,
                        unsigned timeoutMs);
  bool SendAndWaitText(std::string_view text, std::string_view expected, int timeoutMs);
  void PurgeLink();

  // ---- Line synchronisation and identification ------------------------
  // The port as the command's first step opens it (a Bluetooth port is kept
  // across commands unless it closes after each).
  Status OpenLinkForCommand();
  // Sets the line of the open port; silent (no text) when the port is not open.
  Status OpenPort(const std::string& baud, const std::string& dataBits, const std::string& stopBits,
                  const std::string& parity);
  bool SearchPortSettings(PORT_CONFIG* found);
  bool OpenPortAndSync(PORT_CONFIG* found);
  Status DetectReaderLineSettings(const std::string& baud, COMM_DATA* found);
  // Opens the port, finds the line, asks the three identification queries
  // and reads the parameter image (`readParameters`, when the model reads it)
  // or the serial number. A failure drops the link; its text is the link's
  // connection text with `perLinkTexts`, else 11030.
  Status ConnectToReader(std::span<uint8_t> image, ReaderIdentity* identified, PORT_CONFIG* found,
                         bool perLinkTexts, bool readParameters);
  // The three identification queries into the identity's texts.
  Status QueryIdentity(ReaderIdentity& identity);
  Status ReadParamBlock(std::span<uint8_t> image);

  // ---- Setting mode, blocks, commit -----------------------------------
  bool SendSetCommand();
  bool SendSetAdfCommand();
  bool SendSetnCommand();
  bool SendParamBlockWrite(int offset, std::span<const uint8_t> image);
  bool SendBlockWrite(int offset, std::span<const uint8_t> adfImage);
  // Every 16-byte block of the first `length` bytes, in one write each;
  // `progress(position, length)` before each. The PIN bytes a parameter
  // block carries stay out of the log; so do those of a "PARA" reply.
  Status WriteImageBlocks(bool adf, std::span<const uint8_t> image, int length,
                          const std::function<void(int, int)>& progress = {});
  Status WaitSettingsWriteReply(int commitMode);
  // After a write that failed in setting mode: one "SETN", so that the
  // reader drops the blocks it took and answers the next command again.
  void LeaveSettingMode();
  void CloseReaderLink();

  // ---- Boot program and charger texts -----------------------------------
  bool WaitDownloadStart();
  bool WaitWritingStarted();
  bool WaitWriteResult();
  // From a reader without firmware: its prompt (true), "SCT ERROR !" (false
  // with `sctError`) or silence.
  bool WaitNoSystemProgram(bool* sctError);
  // After a rewrite: the line found again and the reader's version text,
  // "<productName> : <version>".
  bool ReconnectAfterRewrite(std::string_view productName, std::string* versionText);
  bool SendBleDisconnect(int a, int b);
  bool WakeCharger();

  // While set, single-byte-answer exchanges on the Bluetooth link write their
  // bytes in one write where the family's protocol allows it.
  bool& OneWriteFlag() { return oneWrite_; }
  // Ends every masking of received bytes in the traffic log (a command's end).
  void ClearLogMasks() { link_.MaskReceived({}); }

  IReaderLink& Link() { return link_; }
  const ProtocolTimings& Timings() const { return rules_.timings; }
  const ProtocolRules& Protocol() const { return rules_.protocol; }
  const SessionRules& Rules() const { return rules_; }
  int LinkKind() const { return settings_.Head.interfaceType; }
  bool OnBluetooth() const { return LinkKind() == kLinkBluetooth; }
  int ConnectFailedId() const;
  int TransmitErrorId() const;
  // The text for a port that does not open: "Invalid port number." (or, on
  // the HID link, "The scanner is not found."), but the connection text
  // when the port opened before and its reader has gone away since.
  int OpenErrorId() const;
  std::string LaunchPort() const;
  // The Bluetooth line the user chose.
  LineSetting BluetoothLine() const;
  uint32_t Now() const { return services_.Now(); }

 private:
  int AckWaitMs() const;
  // A port that opened before and fails now: the reader went away.
  bool ReaderGone() const;
  // One line search: each line in turn until the probe is answered with ACK.
  const LineSetting* SyncLine(std::span<const LineSetting> lines, std::span<const uint8_t> probe,
                              int firstWaitMs, int waitMs, bool ackAfter, Status* failure);
  int BluetoothBaudIndex() const { return port_().btBaudIndex; }
  int CommandWaitMs(std::string_view command) const;
  // Whether the identified reader takes the step after the three queries.
  bool TakesIdentityStep(const ReaderIdentity& identity) const;
  bool SendSettingModeCommand(std::string_view command);
  bool SendFramedBlock(const std::string& text, bool* naked, std::span<const ByteRange> logMask);

  IReaderLink& link_;
  const SETTINGS& settings_;
  PortSource port_;
  plat::UiServices services_;
  SessionRules rules_;
  std::vector<uint8_t> rx_;  // one poll's worth of bytes
  std::string unreadText_;   // received after an awaited text; read by the next wait
  bool oneWrite_ = false;
};

}  // namespace tarnel
