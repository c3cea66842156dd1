/*
 * Runs a fixed series of reader and charger exchanges over a given link, and provides a link and a
 * script format to replay recorded replies. The flags byte alone decides the link kind, commit
 * mode, baud index and session rules, so a run can be repeated from that byte and the same
 * replies. ReplyScript writes the length-prefixed pieces that ScriptedReplyLink hands out one read
 * at a time.
 */
#include "tests/settings/link/protocol/reader_session_drive.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "settings/core/model/model_rules.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/commands/charger_commands.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"
#include "settings/link/protocol/reader_session.h"
#include "tests/settings/link/protocol/family_d_session.h"

namespace sim {

using namespace tarnel;

namespace {

// Bits 6-7 of the flags: family D's rules; family A's on a model that waits
// the long "PARA" wait and on one that does not; family B's.
SessionRules RulesOfFlags(uint8_t flags) {
  const auto on = [](const char* series) { return [series] { return std::string(series); }; };
  switch (flags >> 6) {
    case 1:
      return {ProtocolTimingsA(), ProtocolRulesA(), &FamilyAModelRules(), on("LM41")};
    case 2:
      return {ProtocolTimingsA(), ProtocolRulesA(), &FamilyAModelRules(), on("WP43")};
    case 3:
      return {ProtocolTimingsB(), ProtocolRulesB(), &FamilyBModelRules(), on("WP43")};
    default:
      return FamilyDSessionRules();
  }
}

}  // namespace

DriveResult DriveReaderSession(IReaderLink& link, uint8_t flags) {
  // Link kind 3 folds to 0, so that every flags byte gives a usable kind.
  const int linkKind = (flags & 3) == 3 ? 0 : flags & 3;
  auto settings = std::make_unique<SETTINGS>();
  std::memset(settings.get(), 0, sizeof(SETTINGS));
  settings->Head.interfaceType = static_cast<uint8_t>(linkKind);
  settings->Head.availScannerCommPara = 1;
  settings->Head.scannerCommMode = flags & 4 ? 1 : 2;
  START_DATA launch{};
  launch::SetText(launch.port, kDrivePort);
  launch::SetText(launch.baud, "38400");
  // The shift keeps bits 6-7, so they count in the index too: flags 50 gives 6, flags 255 gives
  // 31.
  launch.btBaudIndex = flags >> 3;  // also out of the table's range
  plat::FakeClock clock(0, 500);    // waits end after a few polls
  plat::UiServices ui;
  ui.clock = &clock;
  ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui, RulesOfFlags(flags));
  ReaderState readerState;
  ServicesUi commandUi(ui);
  ChargerCommands charger(session, *settings, launch, readerState, commandUi);

  DriveResult result;
  std::string reply;
  uint8_t ack = 0;
  // Only the identification's outcome is kept. The other exchanges run whatever the earlier ones
  // returned, so a failure does not keep the later ones from reading replies.
  session.ExchangeCommand("aaaaaaa5$a", reply, &ack);
  session.ExchangeChargerCommand("VERASSY", reply, &ack);
  ReaderIdentity identified;
  std::vector<uint8_t> image(3088);
  result.identified =
      static_cast<bool>(session.ConnectToReader(image, &identified, nullptr, true, true));
  session.WaitSettingsWriteReply(settings->Head.scannerCommMode);
  charger.OnChargerInformation();
  return result;
}

// Hands out at most one piece a read; a piece larger than `capacity` continues in the next one. A
// 3-byte piece read with capacity 2 comes as 2 bytes, then 1. A zero-length piece and a spent
// script both give a successful read of 0 bytes.
bool ScriptedReplyLink::Receive(uint8_t* buffer, unsigned capacity, int* received) {
  *received = 0;
  if (pieceLeft_ == 0) {
    // A lone byte cannot hold a length, so it counts as used up and Spent() becomes true.
    if (pos_ + 2 > size_) {
      pos_ = size_;
      return true;
    }
    pieceLeft_ = data_[pos_] | static_cast<size_t>(data_[pos_ + 1]) << 8;
    pos_ += 2;
  }
  const size_t n = std::min({pieceLeft_, static_cast<size_t>(capacity), size_ - pos_});
  if (n) std::memcpy(buffer, data_ + pos_, n);
  pos_ += n;
  pieceLeft_ = pos_ >= size_ ? 0 : pieceLeft_ - n;
  *received = static_cast<int>(n);
  return true;
}

std::string ReplyScript(const std::vector<std::string>& pieces) {
  std::string script;
  for (const std::string& piece : pieces) {
    // The `at == 0` test gives an empty piece one pass, which writes the length 00 00 and so keeps
    // the empty read in its place. A piece over 65,535 bytes is split to fit the 2-byte length:
    // 70,000 becomes 65,535 and 4,465.
    for (size_t at = 0; at < piece.size() || at == 0; at += 0xFFFF) {
      const size_t n = std::min<size_t>(piece.size() - at, 0xFFFF);
      script.push_back(static_cast<char>(n & 0xFF));
      script.push_back(static_cast<char>(n >> 8));
      script.append(piece, at, n);
      if (piece.empty()) break;
    }
  }
  return script;
}

}  // namespace sim
