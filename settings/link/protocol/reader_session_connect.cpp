// Line synchronisation, identification, the "PARA" read, setting mode,
// block writes and the commit.
#include <algorithm>
#include <cstring>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/para_reply.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {

const uint8_t kAckOnly[] = {kACK};
const uint8_t kAckOrNak[] = {kACK, kNAK};

struct LinkTexts {
  int rs232c, usb, bluetooth;
};
constexpr LinkTexts kConnectFailedTexts{ids::kConnectFailedRs232c, ids::kConnectFailedUsb,
                                        ids::kConnectFailedBluetooth};
constexpr LinkTexts kTransmitErrorTexts{ids::kTransmitErrorRs232c, ids::kTransmitErrorUsb,
                                        ids::kTransmitErrorBluetooth};

int ByLink(const LinkTexts& texts, int linkKind) {
  switch (linkKind) {
    case kLinkUsb:
      return texts.usb;
    case kLinkBluetooth:
      return texts.bluetooth;
    default:
      return texts.rs232c;
  }
}

}  // namespace

// ---- Messages ----------------------------------------------------------

void ReaderSession::ShowError(int id) { ShowError(LoadResString(id), id); }

void ReaderSession::ShowError(const std::string& text, int id) {
  ui_.Message(plat::MsgKind::Error, text, plat::MsgButtons::Ok, id);
}

int ReaderSession::ConnectFailedId() const { return ByLink(kConnectFailedTexts, LinkKind()); }
void ReaderSession::ShowConnectFailed() { ShowError(ConnectFailedId()); }
void ReaderSession::ShowTransmitError() { ShowError(ByLink(kTransmitErrorTexts, LinkKind())); }
void ReaderSession::ShowOpenError() {
  ShowError(link_.HidMode() ? ids::kScannerNotFound : ids::kInvalidPort);
}

int ReaderSession::AckWaitMs() const {
  return OnBluetooth() ? timings_.ackWaitBluetoothMs : timings_.ackWaitMs;
}

std::string ReaderSession::LaunchPort() const { return launch::Str(launch_.port); }

void ReaderSession::ClearIdentity(MTYPE_DATA& row) {
  launch::SetText(row.productName, "");
  launch::SetText(row.modelLabel, "");
  launch::SetText(row.modelName, "");
}

// ---- Line ---------------------------------------------------------------

bool ReaderSession::OpenPort(const std::string& baud, const std::string& dataBits,
                             const std::string& stopBits, const std::string& parity) {
  if (link_.Configure(baud, dataBits, stopBits, parity, kFlowNone)) return true;
  ShowOpenError();
  return false;
}

bool ReaderSession::SearchPortSettings(PORT_CONFIG* found) {
  const uint8_t syn[] = {kSYN, kSYN, kSYN};
  bool first = true;
  for (const LineSetting& line : SyncSearchOrder(launch::Text(launch_.baud))) {
    if (!OpenPort(line.baud, line.dataBits, line.stopBits, line.parity)) return false;
    uint8_t answer = 0;
    const int wait = first ? timings_.firstSyncWaitMs : timings_.ackWaitMs;
    first = false;
    if (!SendAndWaitByte(syn, 3, kAckOnly, 1, &answer, wait)) continue;
    if (found) {
      found->baud = line.baud;
      found->dataBits = line.dataBits;
      found->stopBits = line.stopBits;
      found->parity = line.parity;
    }
    if (LinkKind() == kLinkRs232c && timings_.ackAfterSyncOnRs232c) {
      for (int i = 0; i < 3; ++i) {
        link_.SendByte(kACK);
        PauseMs(20);
      }
    }
    return true;
  }
  return false;
}

bool ReaderSession::OpenPortAndSync(PORT_CONFIG* found) {
  const LineSetting line{
      TextAt(kLineBauds9, launch_.btBaudIndex), TextAt(kLineDataBits, launch_.btDataBitsIndex),
      TextAt(kLineStopBits, launch_.btStopBitsIndex), TextAt(kLineParities, launch_.btParityIndex)};
  if (!OpenPort(line.baud, line.dataBits, line.stopBits, line.parity)) return false;
  const uint8_t syn[] = {kSYN, kSYN, kSYN};
  uint8_t answer = 0;
  if (!SendAndWaitByte(syn, 3, kAckOnly, 1, &answer, timings_.syncWaitBluetoothMs)) return false;
  if (found) {
    found->baud = line.baud;
    found->dataBits = line.dataBits;
    found->stopBits = line.stopBits;
    found->parity = line.parity;
  }
  return true;
}

bool ReaderSession::DetectReaderLineSettings(const std::string& baud, COMM_DATA* found) {
  if (!link_.IsOpen() && !link_.Open(LaunchPort())) {
    ShowOpenError();
    return false;
  }
  const uint8_t detect[] = {kSYN, kETB, kSYN};
  uint8_t answer = 0;
  bool result = false;
  if (OnBluetooth()) {
    if (OpenPort(TextAt(kLineBauds9, launch_.btBaudIndex),
                 TextAt(kLineDataBits, launch_.btDataBitsIndex),
                 TextAt(kLineStopBits, launch_.btStopBitsIndex),
                 TextAt(kLineParities, launch_.btParityIndex)))
      result = SendAndWaitByte(detect, 3, kAckOnly, 1, &answer, timings_.ackWaitBluetoothMs);
  } else {
    const int baudIndex = IndexOfText(kLineBauds8, baud);
    if (found) found->baudIndex = baudIndex < 0 ? 0xFF : static_cast<uint8_t>(baudIndex);
    for (const LineSetting& line : DetectSearchOrder(baud)) {
      if (!OpenPort(line.baud, line.dataBits, line.stopBits, line.parity)) break;
      if (!SendAndWaitByte(detect, 3, kAckOnly, 1, &answer, timings_.ackWaitMs)) continue;
      if (found) {
        found->dataBitsIndex = static_cast<uint8_t>(IndexOfText(kLineDataBits, line.dataBits));
        found->stopBitsIndex = static_cast<uint8_t>(IndexOfText(kLineStopBits, line.stopBits));
        found->parityIndex = static_cast<uint8_t>(IndexOfText(kLineParities, line.parity));
      }
      if (LinkKind() == kLinkRs232c && timings_.ackAfterSyncOnRs232c) {
        for (int i = 0; i < 3; ++i) {
          link_.SendByte(kACK);
          PauseMs(20);
        }
      }
      result = true;
      break;
    }
  }
  if (link_.IsOpen()) link_.Close();
  return result;
}

bool ReaderSession::ConnectToReader(std::span<uint8_t> image, MTYPE_DATA* identified,
                                    PORT_CONFIG* found, bool reportErrors, bool readParameters) {
  if (link_.IsOpen()) link_.Close();
  if (!link_.Open(LaunchPort())) {
    ShowOpenError();
    return false;
  }
  MTYPE_DATA record{};
  bool synced = OnBluetooth() ? OpenPortAndSync(found) : SearchPortSettings(found);
  if (synced && !OnBluetooth()) {
    const LineSetting w = WorkingLine();
    synced = link_.Configure(w.baud, w.dataBits, w.stopBits, w.parity, kFlowNone);
  }
  PauseMs(timings_.syncPauseMs);
  bool ok = synced;
  if (ok) {
    struct Query {
      const char* command;
      char* field;
      size_t size;
    } queries[] = {
        {kIdentQueryModel, record.identCode1, sizeof record.identCode1},
        {kIdentQueryCode, record.identCode2, sizeof record.identCode2},
        {kIdentQueryVersion, record.paramVersion, sizeof record.paramVersion},
    };
    for (const Query& q : queries) {
      std::string reply;
      // A reply too long for its field is a reader we cannot trust, not one to cut.
      if (!QueryReader(q.command, reply) || reply.size() >= q.size ||
          reply.find('\0') != std::string::npos) {
        ok = false;
        break;
      }
      std::memcpy(q.field, reply.data(), reply.size());
      q.field[reply.size()] = '\0';
    }
  }
  if (ok) {
    if (readParameters) {
      if (settings_.Head.availScannerCommPara) {
        std::vector<uint8_t> local(timings_.imageBytes, 0);
        ok = ReadParamBlock(local);
        if (ok) std::copy_n(local.begin(), std::min(local.size(), image.size()), image.begin());
      }
    } else if (settings_.Head.availScannerCommId) {
      std::string reply;
      ok = QueryReader(kCmdSerialId, reply) && launch::SetText(record.reserved, reply);
    }
  }
  if (!ok) {
    ShowError(reportErrors ? ConnectFailedId() : ids::kConnectFailedBluetooth);
    if (link_.IsOpen()) {
      link_.Close();
      link_.Disconnect();
    }
    return false;
  }
  if (identified) *identified = record;
  return true;
}

bool ReaderSession::ReadParamBlock(std::span<uint8_t> image) {
  std::string reply;
  if (!QueryReader(kCmdPara, reply)) return false;
  ParaCheckRules rules{.secondCheck = timings_.secondParaCheck};
  return ParseParaReply(reply, image, rules) == ParaError::None;
}

// ---- Setting mode, blocks, commit -----------------------------------------

bool ReaderSession::SendSettingModeCommand(std::string_view command) {
  std::string frame;
  frame.push_back(static_cast<char>(kSTX));
  frame.append(command);
  frame.push_back(static_cast<char>(kETX));
  for (int attempt = 0; attempt < timings_.tries; ++attempt) {
    uint8_t answer = 0;
    if (SendAndWaitByte(reinterpret_cast<const uint8_t*>(frame.data()),
                        static_cast<int>(frame.size()), kAckOrNak, 2, &answer, AckWaitMs()) &&
        answer == kACK)
      return true;
  }
  return false;
}

bool ReaderSession::SendSetCommand() { return SendSettingModeCommand(kCmdSet); }
bool ReaderSession::SendSetAdfCommand() { return SendSettingModeCommand(kCmdSetAdf); }
bool ReaderSession::SendSetnCommand() { return SendSettingModeCommand(kCmdSetn); }

bool ReaderSession::SendFramedBlock(const std::string& text) {
  std::string frame;
  frame.reserve(text.size() + 2);
  frame.push_back(static_cast<char>(kSTX));
  frame.append(text);
  frame.push_back(static_cast<char>(kETX));
  for (int attempt = 0; attempt < timings_.tries; ++attempt) {
    // Sent in one write whatever the flag says: the block is one frame.
    PurgeLink();
    unsigned written = 0;
    if (!link_.Send(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()),
                    &written) ||
        written < frame.size())
      continue;
    const uint32_t start = ui_.Now();
    while (true) {
      int got = 0;
      PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
      for (int i = 0; i < got; ++i)
        if (rx_[i] == kACK) return true;
      if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(AckWaitMs())) break;
    }
  }
  return false;
}

bool ReaderSession::SendParamBlockWrite(int offset, std::span<const uint8_t> image) {
  std::string text;
  return BuildParamBlockText(offset, image, text) && SendFramedBlock(text);
}

bool ReaderSession::SendBlockWrite(int offset, std::span<const uint8_t> adfImage) {
  std::string text;
  return BuildAdfBlockText(offset, adfImage, text) && SendFramedBlock(text);
}

bool ReaderSession::WaitSettingsWriteReply(int commitMode) {
  const int ackWait = commitMode == 1 ? (OnBluetooth() ? timings_.commitAckWaitBluetoothMs
                                                       : timings_.commitAckWaitMs)
                                      : timings_.commitOtherModeWaitMs;
  PurgeLink();
  if (!link_.SendByte(kEOT)) return false;
  uint8_t first = 0;
  bool gotByte = false;
  uint32_t start = ui_.Now();
  while (!gotByte) {
    int got = 0;
    ui_.Pump();
    if (link_.Receive(&first, 1, &got) && got == 1) {
      gotByte = true;
      break;
    }
    link_.WaitReadable(1);
    if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(ackWait)) break;
  }
  if (!gotByte || first != kACK) return false;
  if (commitMode == 0) return true;
  const std::string ok = std::string(1, kSTX) + "WRITEOK" + std::string(1, kETX);
  const std::string ng = std::string(1, kSTX) + "WRITENG" + std::string(1, kETX);
  std::string collected;
  start = ui_.Now();
  while (true) {
    int got = 0;
    PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
    if (got > 0) {
      if (collected.size() + got > static_cast<size_t>(timings_.replyBufferBytes)) return false;
      collected.append(reinterpret_cast<const char*>(rx_.data()), got);
      if (collected.find(ok) != std::string::npos) return true;
      if (collected.find(ng) != std::string::npos) return false;
    }
    if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(timings_.commitReplyWaitMs))
      return false;
  }
}

void ReaderSession::CloseReaderLink() {
  if (link_.IsOpen()) {
    link_.Close();
    link_.Disconnect();
  }
}

}  // namespace tarnel
