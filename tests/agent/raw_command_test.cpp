/*
 * Runs the agent's raw commands against a simulated reader at the other end of a terminal line,
 * and compares the bytes that arrive there as well as the results the caller sees. The framing is
 * kept twice, in the agent's state and in the simulated device, and a reply is completed only when
 * the device answers in a framing the agent expects. Calls that are refused or fail must leave the
 * caller's buffer and count alone, so these start with marker values. What the reader received
 * adds up over a test, which lets a later command prove that an earlier one sent nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "agent/agent_codes.h"
#include "agent/agent_exchange.h"
#include "agent/voskel.h"
#include "tests/agent/agent_fixture.h"

namespace voskel::testing {
namespace {

// The header, terminator and lengthPrefix set up the agent, while form sets up the simulated
// reader. Both must describe the same framing, or the reply never completes.
struct WireCase {
  const char* name;
  int header, terminator;  // as SetUSB_COM_HeadTerm takes them
  bool lengthPrefix;
  sim::RawForm form;
  std::string wire;  // what the reader receives for "VER"
};

// The three framings of a raw command, as the reader sees them, and the reply
// coming back in the same framing.
TEST(RawCommand, FramingsOnTheWireAndTheirReplies) {
  // Header 1 puts an STX in front; terminator 0 is ETX, 1 is CR and 3 is CR LF. The length is four
  // bytes, high byte first, and counts the command alone: STX, 00 00 00 03, "VER", ETX make 9
  // bytes. That string needs its explicit size because it contains zero bytes.
  const WireCase cases[] = {
      {"defaults", 0, 1, false, {false, false, "\r"}, "VER\r"},
      {"STX and length", 1, 0, true, {true, true, "\x03"}, std::string("\x02\0\0\0\x03VER\x03", 9)},
      {"STX, CR", 1, 1, false, {true, false, "\r"}, "\x02VER\r"},
      {"CR LF", 0, 3, false, {false, false, "\r\n"}, "VER\r\n"},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    pty.Device([&](sim::ReaderDevice& d) {
      d.rawForm = c.form;
      return 0;
    });
    ASSERT_EQ(SetHeadTerm(pty.agent->State(), c.header, c.terminator), kOk);
    pty.agent->State().lengthPrefix = c.lengthPrefix;
    char reply[VOSKEL_RAW_REPLY_CHARS + 1] = "junk";
    int count = -1;
    EXPECT_EQ(pty.agent->SendCommandWithResponse("VER", 3, reply, &count, 3000), kRawDone);
    EXPECT_STREQ(reply, kReaderVersion);
    // The count covers the reply's text without header, length or terminator.
    EXPECT_EQ(count, static_cast<int>(std::strlen(kReaderVersion)));
    EXPECT_EQ(pty.reader.Received(), c.wire);

    // Sent without waiting: the same bytes again.
    EXPECT_EQ(pty.agent->SendCommand("VER", 3), kRawDone);
    // SendCommand does not wait for an answer, so its bytes may still be on their way when it
    // returns.
    EXPECT_TRUE(pty.reader.WaitFor([&] { return pty.reader.Received() == c.wire + c.wire; },
                                   sim::kDeviceWaitMs));
  }
}

// The largest command goes whole. A command of no bytes, of a negative
// length or one byte longer than the largest is refused with 257 before
// anything reaches the reader.
TEST(RawCommand, LengthsBeyondTheLimitsAreRefusedUnsent) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    d.rawForm = sim::RawForm{};
    return 0;
  });
  Agent& agent = *pty.agent;
  // One character over the limit is enough to be refused, while the largest itself must pass
  // further down.
  const std::string largest(kRawCommandMax, 'Z'), longer = largest + "Z";
  const int longerLength = static_cast<int>(longer.size());
  char reply[VOSKEL_RAW_REPLY_CHARS + 1] = "untouched";
  int count = -1;
  const struct {
    const char* name;
    std::function<int()> call;
  } refused[] = {
      {"negative", [&] { return agent.SendCommand("Z", -1); }},
      {"zero", [&] { return agent.SendCommand("Z", 0); }},
      {"one more", [&] { return agent.SendCommand(longer.c_str(), longerLength); }},
      {"no command", [&] { return agent.SendCommand(nullptr, 1); }},
      {"negative, answered",
       [&] { return agent.SendCommandWithResponse("Z", -1, reply, &count, 3000); }},
      {"zero, answered",
       [&] { return agent.SendCommandWithResponse("Z", 0, reply, &count, 3000); }},
      {"one more, answered",
       [&] {
         return agent.SendCommandWithResponse(longer.c_str(), longerLength, reply, &count, 3000);
       }},
      {"empty text", [&] { return agent.SendCommandAndWait("", reply, 3000); }},
      {"text one longer", [&] { return agent.SendCommandAndWait(longer.c_str(), reply, 3000); }},
  };
  // The calls run one after the other on the same line and the same buffers, so a single check
  // after the loop covers them all.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), kRefused);
  }
  EXPECT_STREQ(reply, "untouched");
  EXPECT_EQ(count, -1);

  // Whatever a refused call had sent would come before these.
  EXPECT_EQ(agent.SendCommandAndWait(largest.c_str(), reply, 3000), kRawDone);
  // The simulated reader answers a command it does not know with "?", which shows that it took the
  // long command as one piece.
  EXPECT_STREQ(reply, "?");
  EXPECT_EQ(pty.reader.Received(), largest + "\r");
  EXPECT_EQ(agent.SendCommand(largest.c_str(), static_cast<int>(largest.size())), kRawDone);
  // Waits by size, two commands with one CR each, so that the comparison after it also catches
  // wrong bytes.
  EXPECT_TRUE(pty.reader.WaitFor(
      [&] { return pty.reader.Received().size() >= 2 * (largest.size() + 1); }, 2000));
  EXPECT_EQ(pty.reader.Received(), largest + "\r" + largest + "\r");
}

TEST(RawCommand, ConnectionCheckAndVersion) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    d.rawForm = sim::RawForm{};
    return 0;
  });
  char text[VOSKEL_RAW_REPLY_CHARS + 1] = {};
  EXPECT_EQ(pty.agent->CheckScannerConnection(text), 1);
  EXPECT_STREQ(text, "SN0012345678");
  // Its one read comes after a fixed pause: a real one here.
  pty.clock.SetStep(1);
  char version[VOSKEL_VERSION_BUFFER_BYTES] = {};
  EXPECT_TRUE(pty.agent->GetVersion(version));
  pty.clock.SetStep(kClockStepMs);
  // Unlike the other raw replies, the version keeps its terminator.
  EXPECT_EQ(std::string(version), std::string(kReaderVersion) + "\r");

  // The five replies differ from each other, so two outputs filled in the wrong order would show.
  char f5[256], f0[256], f9[256], f8[256], f11[256];
  EXPECT_EQ(pty.agent->GetModelInfoFromScanner(f5, f0, f9, f8, f11), kRawDone);
  EXPECT_STREQ(f5, "QX50-F5");
  EXPECT_STREQ(f0, "QX50ASSY");
  EXPECT_STREQ(f9, "QX50F9");
  EXPECT_STREQ(f8, "F8");
  EXPECT_STREQ(f11, "F11");
}

// The version query ignores the length prefix: header, "VER", terminator.
TEST(RawCommand, VersionGoesWithoutTheLengthPrefix) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    d.rawForm = sim::RawForm{true, false, "\x03"};
    return 0;
  });
  ASSERT_EQ(SetHeadTerm(pty.agent->State(), 1, 0), kOk);
  // The agent's length prefix is on while the device's form has none; a version query that sent
  // the prefix would not match the five bytes expected below.
  pty.agent->State().lengthPrefix = 1;
  pty.clock.SetStep(1);
  char version[VOSKEL_VERSION_BUFFER_BYTES] = {};
  EXPECT_TRUE(pty.agent->GetVersion(version));
  pty.clock.SetStep(kClockStepMs);
  EXPECT_TRUE(
      pty.reader.WaitFor([&] { return pty.reader.Received().size() >= 5; }, sim::kDeviceWaitMs));
  EXPECT_EQ(pty.reader.Received(), "\x02VER\x03");
}

TEST(RawCommand, FailuresGiveTheirCodes) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  char reply[VOSKEL_RAW_REPLY_CHARS + 1] = "untouched";
  int count = -1;
  // No reader line for the port.
  ASSERT_EQ(SetPortNumber(pty.agent->State(), 4), kOk);
  EXPECT_EQ(pty.agent->SendCommandWithResponse("VER", 3, reply, &count, 100), kRawNotOpened);
  EXPECT_EQ(pty.agent->SendCommand("VER", 3), kRawNotOpened);
  EXPECT_EQ(pty.agent->CheckScannerConnection(reply), 0);
  EXPECT_FALSE(pty.agent->GetVersion(reply));
  EXPECT_STREQ(reply, "untouched");
  ASSERT_EQ(SetPortNumber(pty.agent->State(), 3), kOk);

  // A reader in framed mode never ends a raw reply: time-out.
  EXPECT_EQ(pty.agent->SendCommandWithResponse("VER", 3, reply, &count, 300), kRawTimeout);
  EXPECT_EQ(count, -1);
}

// Replies the buffer cannot hold end as a time-out, collected or announced.
TEST(RawCommand, OverlongRepliesEndCleanly) {
  // Without a prefix the agent gathers bytes until a terminator comes; with one, the reply
  // announces its length first. The two ways must end alike.
  for (bool prefixed : {false, true}) {
    SCOPED_TRACE(prefixed ? "announced" : "collected");
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    pty.Device([&](sim::ReaderDevice& d) {
      d.rawForm = sim::RawForm{prefixed, prefixed, "\r"};
      d.faults.overlongRaw = true;
      return 0;
    });
    ASSERT_EQ(SetHeadTerm(pty.agent->State(), prefixed ? 1 : 0, 1), kOk);
    pty.agent->State().lengthPrefix = prefixed;
    // Filled with '#' so that even one copied byte would show at the start.
    std::vector<char> reply(VOSKEL_RAW_REPLY_CHARS + 1, '#');
    int count = -1;
    EXPECT_EQ(pty.agent->SendCommandWithResponse("VER", 3, reply.data(), &count, 2000),
              kRawTimeout);
    EXPECT_EQ(reply[0], '#');
    // The version buffer is optional: the query succeeds without one.
    EXPECT_TRUE(pty.agent->GetVersion(nullptr));
    std::vector<char> version(VOSKEL_VERSION_BUFFER_BYTES, '#');
    EXPECT_TRUE(pty.agent->GetVersion(version.data()));
    // The buffer held no zero before the call, so this also proves that GetVersion ended the
    // overlong text inside the buffer.
    EXPECT_LE(std::strlen(version.data()), size_t{VOSKEL_RAW_REPLY_CHARS});
  }
}

}  // namespace
}  // namespace voskel::testing
