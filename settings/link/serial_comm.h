#pragma once
// The link object: every byte between the tool and the reader passes here.
// One serial device (RS-232C, the reader's USB serial port, a Bluetooth
// serial port) or, in HID mode, the reader's USB-HID feature reports; with a
// carry-over buffer for bytes the caller had no room for, reads that never
// wait, a Bluetooth port kept open across commands, Comm.log, and XMODEM-1K.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/window_services.h"
#include "settings/link/comm_log.h"
#include "settings/link/comm_settings.h"
#include "settings/link/hid_link.h"
#include "settings/link/link_family.h"
#include "settings/link/received_mask.h"
#include "settings/link/serial_port.h"

namespace tarnel {

class IXmodemProgress;

class CSerialComm {
 public:
  static constexpr unsigned kReadBufferBytes = 8000;
  static constexpr unsigned kCarryBufferBytes = 4096;
  static constexpr int kWriteTimeoutMs = 5000;
  static constexpr int kWriteTimeoutPerByteMs = 50;
  static constexpr size_t kDefaultMaxReceiveBytes = 16u * 1024 * 1024;

  CSerialComm();
  CSerialComm(const CSerialComm&) = delete;
  CSerialComm& operator=(const CSerialComm&) = delete;
  ~CSerialComm();

  // --- set by the owner before the first operation
  // Non-zero: every read and write is appended to Comm.log in `folder`.
  void SetLogEnabled(int logEnabled) { logEnabled_ = logEnabled; }
  int LogEnabled() const { return logEnabled_; }
  void SetLogFolder(std::string folder) { log_.SetFolder(std::move(folder)); }
  CommLog& Log() { return log_; }
  void SetAutoClose(bool autoClose) { autoClose_ = autoClose; }
  bool AutoClose() const { return autoClose_; }
  // The family's differences; family D unless told otherwise.
  void SetFamilyRules(const LinkFamilyRules& rules);
  const LinkFamilyRules& FamilyRules() const { return rules_; }
  void SetHidMode(bool hidMode) { hidMode_ = hidMode && rules_.hidModeAvailable; }
  bool HidMode() const { return hidMode_; }
  void SetHidDeviceId(const HidDeviceId& id) { hidId_ = id; }
  // The link type (0 USB, 1 RS-232C, 2 Bluetooth) and the image size type
  // follow the current settings record's head; bind them to its fields.
  void BindInterfaceType(const int32_t* source) {
    interfaceType_ = source ? source : &ownInterfaceType_;
  }
  void SetInterfaceType(int32_t type);
  int InterfaceType() const { return *interfaceType_; }
  void BindImageSizeType(const int32_t* source) {
    imageSizeType_ = source ? source : &ownImageSizeType_;
  }
  int ImageSizeType() const { return *imageSizeType_; }
  // The text a thumbnail JPEG of the model's camera carries.
  void SetThumbnailMark(std::string mark) { thumbnailMark_ = std::move(mark); }
  const std::string& ThumbnailMark() const { return thumbnailMark_; }
  // Waits call `pump` once per cycle and measure time with `clock`.
  void SetServices(plat::IPump* pump, plat::IClock* clock);
  // Longest poll on the port per wait cycle (1 ms; tests may use 0).
  void SetPollSliceMs(int ms) { pollSliceMs_ = ms; }
  void SetXmodemProgress(IXmodemProgress* progress) { progress_ = progress; }
  IXmodemProgress* XmodemProgress() const { return progress_; }
  // The receiver cancels a transfer that grows beyond this size.
  void SetMaxReceiveBytes(size_t bytes) { maxReceiveBytes_ = bytes; }
  size_t MaxReceiveBytes() const { return maxReceiveBytes_; }

  // --- link operations (each atomic against the terminal's thread)
  bool Open(const std::string& portName);
  bool OpenPersistentPort(const std::string& portName);
  bool Close();
  bool ClosePersistentPort();
  bool Disconnect();
  bool DisconnectIfAutoClose();
  bool Receive(uint8_t* buffer, unsigned capacity, int* received);
  bool Send(const uint8_t* data, int length, unsigned* written);
  // As Send; the bytes in `logMask` appear in Comm.log as '*'.
  bool SendMasked(const uint8_t* data, int length, unsigned* written,
                  std::span<const ByteRange> logMask);
  // `maskInLog`: the byte appears in Comm.log as '*'.
  bool SendByte(int value, bool maskInLog = false);
  // Drops pending input; received bytes count from here for MaskReceived.
  bool Purge();
  // Received bytes at the mask's places appear in Comm.log as '*' until the
  // mask is replaced; an empty one masks nothing.
  void MaskReceived(ReceiveMask mask);
  bool Configure(std::string baud, std::string dataBits, std::string stopBits, std::string parity,
                 std::string flowControl);
  void Abort() { abortRequested_ = true; }
  bool AbortRequested() const { return abortRequested_; }
  void ClearAbort() { abortRequested_ = false; }
  bool IsPortOpen() const { return portOpen_; }
  // The open port hung up: its device went away, and nothing passes it again.
  bool PortLost() const;
  // The serial port was opened under this name before: failing to open it
  // now means the reader went away, not that the name is wrong.
  bool OpenedBefore(const std::string& portName) const;
  unsigned CarryCount() const { return carryCount_; }
  // Bytes the driver holds for reading (not yet taken into the carry-over).
  int QueuedInput() const { return port_.QueuedBytes(); }

  // --- waiting, for the loops built on the link
  uint32_t NowMs() const { return clock_->NowMs(); }
  void PumpOneMessage() const {
    if (pump_) pump_->PumpOne();
  }
  // Waits up to one poll slice for input on the port.
  void WaitForInput() const;
  // A pause that keeps the window alive: pumps and polls until `ms` passed.
  void PumpedPause(uint32_t ms) const;

  // --- XMODEM-1K with CRC
  bool XmodemSend(const uint8_t* data, unsigned length, bool showProgress);
  // The received file (whole blocks, padding included), or null with
  // `length` 0 on failure.
  std::unique_ptr<uint8_t[]> XmodemReceive(unsigned* length, bool showProgress);

 private:
  bool OpenLocked(const std::string& portName);
  bool ClosePortLocked();
  bool CloseHid();
  // The Bluetooth port that stays open across operations.
  bool KeptBluetoothPort() const;
  // The kept port is open and still reaches its device.
  bool KeptPortAlive() const;
  bool WriteLocked(const uint8_t* data, int length, unsigned* written, int* hidResult);
  void LogLine(const char* tag, bool success, int hidResult, std::span<const uint8_t> data,
               std::span<const ByteRange> mask = {}, bool carriedOnly = false);

  mutable std::recursive_mutex lock_;
  SerialPort port_;
  unsigned carryCount_ = 0;
  ReceivedMask receiveMask_;
  uint8_t carryBuffer_[kCarryBufferBytes];
  uint8_t readBuffer_[kReadBufferBytes];
  std::atomic<bool> abortRequested_{false};
  bool portOpen_ = false;
  std::string openedPort_;
  int logEnabled_ = 0;
  bool autoClose_ = true;
  bool hidMode_ = false;
  HidDeviceId hidId_;
  LinkFamilyRules rules_;
  int32_t ownInterfaceType_ = 0;
  int32_t ownImageSizeType_ = 0;
  const int32_t* interfaceType_ = &ownInterfaceType_;
  const int32_t* imageSizeType_ = &ownImageSizeType_;
  std::string thumbnailMark_ = "THUMB";
  plat::IPump* pump_ = nullptr;
  plat::IClock* clock_ = &plat::DefaultClock();
  int pollSliceMs_ = 1;
  IXmodemProgress* progress_ = nullptr;
  size_t maxReceiveBytes_ = kDefaultMaxReceiveBytes;
  CommLog log_;
};

}  // namespace tarnel
