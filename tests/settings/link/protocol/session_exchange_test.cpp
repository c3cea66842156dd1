/*
 * Drives one reader session over a scripted link and checks what it sends, what it makes of the
 * answer and how long it waits. A test queues replies in the link, then calls the session; the ETX
 * that ends a frame moves the next queued reply into the inbox, from which the session reads it
 * chunk by chunk. Time comes from a fake clock, so waits of many seconds are measured as
 * differences of clock readings. Link kind and launch values are set on the rig before the call
 * that depends on them, and a reply must be queued before the frame it answers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"
#include "settings/link/protocol/reader_session.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/session_fixture.h"
#include "tests/settings/link/protocol/stub_link.h"

namespace sim {
namespace {

using namespace tarnel;

// Answers each frame the tool finishes (at its ETX) with the next scripted
// reply, one chunk per read.
class ScriptLink : public StubLink {
 public:
  ScriptLink() : StubLink(true) {}
  // An empty inbox is a successful read of zero bytes, so the session sees silence and not a link
  // error. A chunk larger than the buffer stays at the front with its unread rest: with room for
  // 4, a chunk of 6 bytes arrives as 4 and then 2.
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override {
    *received = 0;
    if (inbox.empty()) return true;
    const size_t n = std::min<size_t>(capacity, inbox.front().size());
    std::memcpy(buffer, inbox.front().data(), n);
    inbox.front().erase(0, n);
    if (inbox.front().empty()) inbox.pop_front();
    *received = static_cast<int>(n);
    return true;
  }
  // Goes through SendByte so that an ETX inside the block still releases a reply. SendByte counts
  // a write for each byte, so the surplus is taken off again: a block of 5 adds 5 and loses 4,
  // which leaves one write.
  bool Send(const uint8_t* data, int length, unsigned* written) override {
    for (int i = 0; i < length; ++i) SendByte(data[i]);
    writes -= length - 1;
    if (written) *written = length;
    return true;
  }
  bool SendByte(int value) override {
    ++writes;
    sent.push_back(static_cast<char>(value));
    // A frame sent again takes the next scripted reply, not the same one. With no replies left the
    // reader stays silent.
    if (value == kETX && !replies.empty()) {
      for (auto& chunk : replies.front()) inbox.push_back(chunk);
      replies.pop_front();
    }
    return true;
  }
  // Drops only what has already arrived; replies still in the script stay queued for later frames.
  bool Purge() override {
    inbox.clear();
    return true;
  }
  bool Configure(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {
    return configures;
  }

  // The outer entry answers one frame, the inner strings are its chunks. An empty inner list uses
  // up a frame's turn and delivers nothing.
  std::deque<std::vector<std::string>> replies;
  std::deque<std::string> inbox;
  // Bytes from every exchange of the link, in order. It is not cleared in between, so a comparison
  // with it also shows that nothing was sent twice.
  std::string sent;
  int writes = 0;  // calls that wrote
  bool configures = true;
};

// The session works on the rig's own link, settings, launch record and clock. Tests change these
// after construction, for example the interface type, and expect the next exchange to follow the
// new values.
struct ExchangeRig {
  explicit ExchangeRig(SessionRules rules = FamilyDSessionRules()) {
    std::memset(settings.get(), 0, sizeof(SETTINGS));
    // The link kinds in these tests are 0 for USB, 1 for RS-232C and 2 for Bluetooth.
    settings->Head.interfaceType = 1;
    plat::UiServices ui;
    ui.clock = &clock;
    ui.messages = &messages;
    session =
        std::make_unique<ReaderSession>(link, *settings, tarnel::PortSourceOf(launch), ui, rules);
  }
  ScriptLink link;
  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  START_DATA launch{};
  plat::FakeClock clock{0, 1};
  plat::RecordingMessageBox messages;
  // Declared last, so it is destroyed first, while the objects it was built on still exist.
  std::unique_ptr<ReaderSession> session;
};

// Kept as separate strings because a hex escape takes in the hex digits that follow it: "\x02CH"
// would be read as the one byte 0x2C and an H, not as STX and "CH".
const std::string STX(1, '\x02'), ETX(1, '\x03'), ACK(1, '\x06'), NAK(1, '\x15');

// The overflow row is 1 + 7998 + 1 + 1 = 8001 bytes long. A NAK at the end is still kExchangeOk,
// with the byte handed back in ack, so the caller has to look at ack as well as at the result.
TEST(Exchange, ReaderFormCleansTheReply) {
  struct Case {
    std::vector<std::string> chunks;
    int result;
    std::string reply;
    uint8_t ack;
  } cases[] = {
      {{STX + "QX50" + ETX + ACK}, kExchangeOk, "QX50", kACK},
      // Framing bytes inside the reply are removed wherever they stand.
      {{STX + "QX" + STX + "50" + ETX, ETX + ACK}, kExchangeOk, "QX50", kACK},
      // The reply ends before the last acknowledgement byte that arrived.
      {{STX + "AB" + NAK + "CD" + ACK},
       kExchangeOk,
       "AB\x15"
       "CD",
       kACK},
      {{STX + "AB" + ACK + "CD" + NAK},
       kExchangeOk,
       "AB\x06"
       "CD",
       kNAK},
      {{}, kExchangeNothing, "", 0},
      {{STX + "QX50" + ETX}, kExchangeNoAck, "", 0},
      // Too long, even when complete.
      {{STX + std::string(7998, 'x') + ETX + ACK}, kExchangeOverflow, "", 0},
  };
  for (const auto& c : cases) {
    ExchangeRig rig;
    rig.link.replies.push_back(c.chunks);
    // Both outputs start with values no row expects, so an exchange that reports success without
    // filling them fails. For the other results they are not compared.
    std::string reply = "stale";
    uint8_t ack = 0xFF;
    EXPECT_EQ(rig.session->ExchangeCommand("aaaaaaa5$a", reply, &ack), c.result);
    if (c.result == kExchangeOk) {
      EXPECT_EQ(reply, c.reply);
      EXPECT_EQ(ack, c.ack);
    }
    // Holds for the failing rows too: ExchangeCommand frames the command and sends it once, and
    // leaves repeating to its callers.
    EXPECT_EQ(rig.link.sent, STX + "aaaaaaa5$a" + ETX);
  }
}

// A loaded machine keeps the tool's thread off the processor for longer
// than a wait while the answer arrives: when the thread runs again the
// answer is taken, not mistaken for silence (which makes a block be sent
// again that the reader already took).
TEST(Exchange, AnswerThatCameWhileTheToolWasStarvedCounts) {
  // Answers wait until the tool waits for them; meanwhile its clock jumps
  // far past every limit.
  struct StarvedLink : ScriptLink {
    bool Receive(uint8_t* buffer, unsigned capacity, int* received) override {
      if (!arrived) return *received = 0, true;
      return ScriptLink::Receive(buffer, capacity, received);
    }
    // Hides the answer again with each byte sent, so the second command also has to wait for its
    // own answer.
    bool SendByte(int value) override {
      arrived = false;
      return ScriptLink::SendByte(value);
    }
    // The answer becomes readable in the same step that takes the clock 60,000 ms on. The session
    // therefore has to read once more after a wait before it decides that the time is up.
    void WaitReadable(int) override {
      arrived = true;
      clock->Advance(60000);
    }
    plat::FakeClock* clock = nullptr;
    bool arrived = false;
  };
  auto settings = std::make_unique<SETTINGS>();
  std::memset(settings.get(), 0, sizeof(SETTINGS));
  settings->Head.interfaceType = 1;
  START_DATA launch{};
  plat::FakeClock clock{0, 1};
  plat::UiServices ui;
  ui.clock = &clock;
  StarvedLink link;
  link.clock = &clock;
  ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui, FamilyDSessionRules());

  link.replies.push_back({ACK});
  EXPECT_TRUE(session.SendSetCommand());
  link.replies.push_back({STX + "QX50" + ETX + ACK});
  std::string reply;
  EXPECT_TRUE(session.QueryReader("aaaaaaa5$a", reply));
  EXPECT_EQ(reply, "QX50");
  // Each sent once: no try ran out.
  EXPECT_EQ(link.sent, STX + "SET" + ETX + STX + "aaaaaaa5$a" + ETX);
}

// Here the acknowledgement comes before the text, the reverse of the reader form. Bytes before the
// ACK and after the ETX are dropped, and the text is joined across chunks: "CH V2" and " 05" give
// "CH V2 05". An ACK with no text after it counts as nothing received.
TEST(Exchange, ChargerFormAckFirst) {
  ExchangeRig rig;
  rig.link.replies.push_back({"junk" + ACK + STX + "CH V2", " 05" + ETX + "tail"});
  std::string reply;
  uint8_t ack = 0;
  EXPECT_EQ(rig.session->ExchangeChargerCommand("VERASSY", reply, &ack), kExchangeOk);
  EXPECT_EQ(reply, "CH V2 05");
  EXPECT_EQ(ack, kACK);

  ExchangeRig silent;
  silent.link.replies.push_back({ACK});
  EXPECT_EQ(silent.session->ExchangeChargerCommand("IDF", reply, &ack), kExchangeNothing);
}

// Each NAK uses up one try even though a complete text came with it. In the first rig the fifth
// reply is the good one; in the second, six are queued and the one left over proves that the tries
// stopped at five.
TEST(Exchange, QueryTriesFiveTimesAndNakIsNoSuccess) {
  ExchangeRig rig;
  for (int i = 0; i < 4; ++i) rig.link.replies.push_back({STX + "x" + ETX + NAK});
  rig.link.replies.push_back({STX + "SN01" + ETX + ACK});
  std::string reply;
  EXPECT_TRUE(rig.session->QueryReader("ID", reply));
  EXPECT_EQ(reply, "SN01");

  ExchangeRig failing;
  for (int i = 0; i < 6; ++i) failing.link.replies.push_back({STX + "x" + ETX + NAK});
  EXPECT_FALSE(failing.session->QueryReader("ID", reply));
  EXPECT_EQ(failing.link.replies.size(), 1u) << "five tries, not six";
}

TEST(Exchange, WaitsAcrossTheClockWrap) {
  ExchangeRig rig;
  // The services point at this clock object, so the new value is assigned in place and the session
  // sees it.
  rig.clock = plat::FakeClock(0xFFFFFF00u, 1);
  const uint32_t start = rig.clock.NowMs();
  std::string reply;
  uint8_t ack;
  EXPECT_EQ(rig.session->ExchangeCommand("aaaaaaa5$a", reply, &ack), kExchangeNothing);
  const uint32_t spent = rig.clock.NowMs() - start;
  EXPECT_GE(spent, 200u);
  EXPECT_LT(spent, 210u);
}

// The expected wait is the table's value for the baud index plus 2,500 ms. Index 8 gives 1,000 +
// 2,500 = 3,500 ms, and index 42 gets the same 31,000 ms as index 0.
TEST(Exchange, BluetoothParaWaitFollowsTheTable) {
  struct Case {
    int btBaudIndex;
    uint32_t waitMs;
  } cases[] = {{0, 31000 + 2500}, {8, 1000 + 2500}, {42, 31000 + 2500}};
  for (const auto& c : cases) {
    ExchangeRig rig;
    rig.settings->Head.interfaceType = 2;
    rig.launch.btBaudIndex = c.btBaudIndex;
    rig.clock.SetStep(10);
    const uint32_t start = rig.clock.NowMs();
    std::string reply;
    uint8_t ack;
    rig.session->ExchangeCommand("PARA", reply, &ack);
    const uint32_t spent = rig.clock.NowMs() - start;
    EXPECT_GE(spent, c.waitMs);
    // The margin of 30 ms is three of the 10 ms clock steps set above.
    EXPECT_LT(spent, c.waitMs + 30);
  }
}

TEST(Exchange, SmallerFamiliesHaveSmallerReplyBuffers) {
  // 3,503 bytes with the framing: family D's buffer takes them, while the session on family B's
  // rules reports an overflow.
  const std::string reply = STX + std::string(3500, 'x') + ETX + ACK;
  ExchangeRig familyD;
  familyD.link.replies.push_back({reply});
  ExchangeRig familyAB({.timings = ProtocolTimingsB(), .protocol = ProtocolRulesB()});
  familyAB.link.replies.push_back({reply});
  std::string text;
  uint8_t ack;
  EXPECT_EQ(familyD.session->ExchangeCommand("ID", text, &ack), kExchangeOk);
  EXPECT_EQ(familyAB.session->ExchangeCommand("ID", text, &ack), kExchangeOverflow);
}

// With btBaudIndex 8 an ordinary Bluetooth PARA wait is 1,000 ms plus the margin, 2,500 for family
// D and 800 for family A, but family A grants it by series: LM52 waits 1,800 ms and RV41 only
// 1,000. On RS-232C the same two wait 2,000 and 200 ms. The sound download has its own, shorter
// PARA wait of 1,000 ms on RS-232C for LM41, and for RV41 in family D.
TEST(Exchange, LongParaWaitFollowsTheFamilysModelRule) {
  struct Case {
    bool familyA;
    const char* series;
    int linkKind;
    const char* command;
    uint32_t waitMs;
    bool soundDownload = false;  // the sound download's own session
  } cases[] = {
      {false, "RV41", 1, "PARA", 2000},       {false, "RV41", 2, "PARA", 1000 + 2500},
      {true, "LM52", 1, "PARA", 2000},        {true, "LM52", 2, "PARA", 1000 + 800},
      {true, "RV41", 1, "PARA", 200},         {true, "RV41", 2, "PARA", 1000},
      {true, "LM52", 1, "aaaaaaa5$a", 200},   {true, "", 1, "PARA", 200},
      {true, "LM41", 1, "PARA", 1000, true},  {true, "LM41", 2, "PARA", 1800, true},
      {true, "FJ-78", 0, "PARA", 1000, true}, {true, "WP43", 1, "PARA", 200, true},
      {true, "WP43", 2, "PARA", 1000, true},  {true, "LM41", 1, "ID", 200, true},
      {true, "LM41", 2, "ID", 1000, true},    {false, "RV41", 1, "PARA", 1000, true},
      {false, "RV41", 2, "PARA", 3500, true}, {false, "RV41", 2, "ID", 2700, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + c.command + " link " + std::to_string(c.linkKind) +
                 (c.soundDownload ? " sound" : ""));
    SessionRules rules = c.familyA ? SessionRules{.timings = ProtocolTimingsA(),
                                                  .protocol = ProtocolRulesA(),
                                                  .models = &FamilyAModelRules()}
                                   : FamilyDSessionRules();
    // Set before ForSoundDownload, so that the rules it derives already know the series. The
    // lambda holds its own copy of the text.
    rules.series = [series = std::string(c.series)] { return series; };
    if (c.soundDownload) rules = rules.ForSoundDownload();
    ExchangeRig rig(rules);
    rig.settings->Head.interfaceType = c.linkKind;
    rig.launch.btBaudIndex = 8;
    rig.clock.SetStep(10);
    const uint32_t start = rig.clock.NowMs();
    std::string reply;
    uint8_t ack;
    rig.session->ExchangeCommand(c.command, reply, &ack);
    const uint32_t spent = rig.clock.NowMs() - start;
    EXPECT_GE(spent, c.waitMs);
    EXPECT_LT(spent, c.waitMs + 30);
  }
}

// The caller asks for 2,000 ms and the session adds the margin on Bluetooth only. With family B's
// timings it is 800 ms in an ordinary session, but 2,500 ms in the sound download's.
TEST(Exchange, BootTextWaitGrowsByTheFamilysBluetoothMargin) {
  struct Case {
    ProtocolTimings timings;
    int linkKind;
    uint32_t waitMs;
    bool soundDownload = false;  // the sound download's own session
  } cases[] = {
      {ProtocolTimings{}, 2, 2000 + 2500},        {ProtocolTimingsB(), 2, 2000 + 800},
      {ProtocolTimingsA(), 2, 2000 + 800},        {ProtocolTimingsA(), 1, 2000},
      {ProtocolTimingsB(), 2, 2000 + 2500, true}, {ProtocolTimings{}, 2, 2000 + 2500, true}};
  for (const Case& c : cases) {
    SessionRules rules{.timings = c.timings, .protocol = ProtocolRules{}};
    if (c.soundDownload) rules = rules.ForSoundDownload();
    ExchangeRig rig(rules);
    rig.settings->Head.interfaceType = c.linkKind;
    rig.clock.SetStep(10);
    const uint32_t start = rig.clock.NowMs();
    EXPECT_FALSE(rig.session->SendAndWaitText("", "OK", 2000));
    const uint32_t spent = rig.clock.NowMs() - start;
    EXPECT_GE(spent, c.waitMs);
    EXPECT_LT(spent, c.waitMs + 30);
  }
}

// One write needs three things at once: a Bluetooth link, a family that allows it and the flag
// set. The last three rows each lack one of them, and the 5 bytes of the frame then go out as 5
// writes.
TEST(Exchange, OneWriteOnBluetoothOnlyWhereTheFamilyAllowsIt) {
  const std::string frame = STX + "SET" + ETX;
  struct Case {
    ProtocolRules protocol;
    int linkKind;
    bool oneWrite;
    int writes;
  } cases[] = {
      {ProtocolRules{}, 2, true, 1},  {ProtocolRulesB(), 2, true, 1},
      {ProtocolRulesA(), 2, true, 5}, {ProtocolRules{}, 2, false, 5},
      {ProtocolRules{}, 1, true, 5},
  };
  for (const Case& c : cases) {
    ExchangeRig rig({.timings = ProtocolTimings{}, .protocol = c.protocol});
    rig.settings->Head.interfaceType = c.linkKind;
    rig.link.replies.push_back({ACK});
    rig.session->OneWriteFlag() = c.oneWrite;
    uint8_t answer = 0;
    const uint8_t accepted[] = {kACK};
    EXPECT_TRUE(rig.session->SendAndWaitByte(reinterpret_cast<const uint8_t*>(frame.data()),
                                             static_cast<int>(frame.size()), accepted, 1, &answer,
                                             150));
    EXPECT_EQ(rig.link.sent, frame);
    EXPECT_EQ(rig.link.writes, c.writes) << "link " << c.linkKind << " one write " << c.oneWrite;
  }
}

TEST(Exchange, SynchronisationWaits) {
  // A silent reader: 500 ms for the first of 96 line settings, 150 ms for the
  // others, then the 500 ms pause; no query is sent.
  ExchangeRig rig;
  launch::SetText(rig.launch.baud, "38400");
  const uint32_t start = rig.clock.NowMs();
  const Status status = rig.session->ConnectToReader({}, nullptr, nullptr, true, false);
  const uint32_t spent = rig.clock.NowMs() - start;
  // 500 + 14,250 + 500 = 15,250 ms. The extra 400 ms leaves about four 1 ms clock steps for each
  // of the 96 settings.
  EXPECT_GE(spent, 500u + 95u * 150u + 500u);
  EXPECT_LT(spent, 500u + 95u * 150u + 500u + 400u);
  // Three bytes of 0x16 for each line setting, 288 in all, and no STX among them, which shows that
  // no query followed.
  EXPECT_EQ(rig.link.sent, std::string(96 * 3, '\x16'));
  // The session shows nothing; it names the failure and its text.
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(status.code, StatusCode::NoAnswer);
  EXPECT_EQ(status.textId, ids::kConnectFailedRs232c);

  // Bluetooth: one try of 3,000 ms at the configured line.
  ExchangeRig bt;
  bt.settings->Head.interfaceType = 2;
  const uint32_t btStart = bt.clock.NowMs();
  EXPECT_FALSE(bt.session->ConnectToReader({}, nullptr, nullptr, true, false));
  const uint32_t btSpent = bt.clock.NowMs() - btStart;
  EXPECT_GE(btSpent, 3000u + 500u);
  EXPECT_LT(btSpent, 3000u + 500u + 50u);
  EXPECT_EQ(bt.link.sent, std::string(3, '\x16'));
}

// The identification queries in the order a connection sends them.
TEST(Exchange, IdentificationQueries) {
  // The texts are written out here so that a change to a constant fails the test. Other tests in
  // this file send the model query as the same literal.
  EXPECT_STREQ(kIdentQueryModel, "aaaaaaa5$a");
  EXPECT_STREQ(kIdentQueryCode, "aaaaaaa+1a");
  EXPECT_STREQ(kIdentQueryVersion, "aaaaaaa79a");
}

// Setting the line of a port that is not open says nothing; a line the port
// refuses names the link's text.
TEST(Exchange, OpenPortOnAClosedOrRefusingPort) {
  // Both failures carry the same code, so only textId tells a closed port (0) from a refused line
  // (kInvalidPort).
  ExchangeRig rig;
  rig.link.Close();
  Status status = rig.session->OpenPort("38400", "8", "1", "NONE");
  EXPECT_EQ(status.code, StatusCode::PortNotOpen);
  EXPECT_EQ(status.textId, 0);
  rig.link.Open("p");
  rig.link.configures = false;
  status = rig.session->OpenPort("38400", "8", "1", "NONE");
  EXPECT_EQ(status.code, StatusCode::PortNotOpen);
  EXPECT_EQ(status.textId, ids::kInvalidPort);
  // The same session succeeds once the port accepts the line, so an earlier refusal does not
  // stick.
  rig.link.configures = true;
  EXPECT_TRUE(rig.session->OpenPort("38400", "8", "1", "NONE"));
  EXPECT_TRUE(rig.messages.shown.empty());
}

}  // namespace
}  // namespace sim
