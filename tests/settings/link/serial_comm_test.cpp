/*
 * Drives CSerialComm against a simulated reader, and in HID mode against a fake backend. The base
 * fixture starts the reader and selects RS-232C; the Bluetooth and log fixtures run that setup
 * first and then change the interface type or turn logging on. Tests let the sent bytes queue up
 * before a read whose exact result matters, because a read hands out what fits the caller and
 * keeps the surplus in a carry-over buffer. The log tests read Comm.log back from a temporary
 * folder and compare it with the traffic they caused.
 */
#include "settings/link/serial_comm.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <regex>

#include "settings/link/family_a/link_rules_a.h"
#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/fake_hid_backend.h"
#include "tests/settings/link/link_test_support.h"

namespace tarnel {
namespace {

using testing::Eventually;
using testing::ReadFile;
using testing::Settle;

// Takes the length from n and not from a terminator, so NUL bytes in the data survive. A negative
// n would turn into a huge size in the cast.
std::string Bytes(const uint8_t* data, int n) {
  return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
}

class SerialCommTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reader.Start());
    link.SetInterfaceType(kInterfaceRs232c);
  }
  // Keeps calling Receive until `expected` bytes have been collected. When the wait gives up
  // first, the shorter string is returned, so the caller's comparison fails and the test does not
  // hang. `capacity` must not exceed the 8192 bytes of the local buffer.
  std::string Drain(unsigned capacity, size_t expected) {
    std::string got;
    uint8_t buffer[8192];
    Eventually([&] {
      int n = 0;
      link.Receive(buffer, capacity, &n);
      got += Bytes(buffer, n);
      return got.size() >= expected;
    });
    return got;
  }

  // These are the settings at which the reader takes bytes; at others it counts them as dropped.
  // The reader is declared before the link, so the link is destroyed first, while the reader still
  // exists.
  sim::SimReader reader{sim::LineSettings{9600, 7, 'E', 2}};
  CSerialComm link;
};

TEST_F(SerialCommTest, FarSideSeesTheLineSettingsConfigureSet) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  struct Case {
    const char *baud, *dataBits, *stopBits, *parity;
    sim::LineSettings seen;
  };
  // Each row pairs the texts given to Configure with the settings the far side must then see.
  // Empty or unknown texts fall back to 38400, 8, 1 and N, and the match is case-sensitive: "odd"
  // gives no parity while "ODD" gives odd parity.
  const Case cases[] = {
      {"9600", "7", "2", "EVEN", {9600, 7, 'E', 2}},
      {"115200", "8", "1", "ODD", {115200, 8, 'O', 1}},
      {"", "", "1", "NONE", {38400, 8, 'N', 1}},   // empty baud and data bits
      {"0", "8", "3", "odd", {38400, 8, 'N', 1}},  // unknown texts
      {"1200", "7", "1", "NONE", {1200, 7, 'N', 1}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(link.Configure(c.baud, c.dataBits, c.stopBits, c.parity, "NONE"));
    ASSERT_TRUE(link.SendByte('x'));
    // Polled, because the far side may notice the byte only after SendByte has returned.
    ASSERT_TRUE(Eventually([&] { return reader.LastSeenLine() == c.seen; }))
        << c.baud << " seen " << reader.LastSeenLine().Text();
  }
  // A rate that is a real number but not supported makes Configure fail, unlike "0" or an empty
  // text, which fall back to 38400.
  EXPECT_FALSE(link.Configure("12345", "8", "1", "NONE", "NONE"));  // no such rate
}

TEST_F(SerialCommTest, DeviceTakesBytesOnlyAtItsLineSettings) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  ASSERT_TRUE(link.Configure("9600", "8", "1", "NONE", "NONE"));
  // The reader listens at 7 data bits, even parity and 2 stop bits while the link sends 8N1, so
  // the three bytes are counted as dropped. The final check expects exactly "def", which also
  // shows that "abc" never got through. A null count pointer is accepted.
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("abc"), 3, nullptr));
  ASSERT_TRUE(Eventually([&] { return reader.DroppedBytes() == 3; }));
  ASSERT_TRUE(link.Configure("9600", "7", "2", "EVEN", "NONE"));
  unsigned written = 0;
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("def"), 3, &written));
  EXPECT_EQ(written, 3u);
  ASSERT_TRUE(Eventually([&] { return reader.Received() == "def"; }));
}

TEST_F(SerialCommTest, CarryOverBufferIsDeliveredBeforeThePortIsRead) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  reader.SendNow("0123456789");
  // The carry count below depends on all ten bytes being queued before the read: one goes to the
  // caller and 10 - 1 = 9 are carried. With fewer bytes queued, the count would be lower.
  testing::SettleQueued(link, 10);
  uint8_t buffer[100];
  int n = 0;
  ASSERT_TRUE(link.Receive(buffer, 1, &n));
  EXPECT_EQ(Bytes(buffer, n), "0");
  EXPECT_EQ(link.CarryCount(), 9u);

  reader.SendNow("ABCDE");
  testing::SettleQueued(link, 5);
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(Bytes(buffer, n), "123456789");  // no port read while bytes were carried
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(Bytes(buffer, n), "ABCDE");
}

// Family A: a read served from the carry-over goes on to the port; what
// the port delivers beyond the caller's room queues behind the carried bytes.
TEST_F(SerialCommTest, FamilyAReadGoesOnToThePortAfterTheCarryOver) {
  link.SetFamilyRules(LinkRulesA());
  ASSERT_TRUE(link.Open(reader.PortPath()));
  reader.SendNow("0123");
  testing::SettleQueued(link, 4);
  uint8_t buffer[100];
  int n = 0;
  ASSERT_TRUE(link.Receive(buffer, 1, &n));
  EXPECT_EQ(Bytes(buffer, n), "0");
  EXPECT_EQ(link.CarryCount(), 3u);

  reader.SendNow("AB");
  testing::SettleQueued(link, 2);
  // Three bytes, "123", are carried and there is room for two. "12" goes out and "3" stays, and
  // the two bytes from the port queue behind it, giving 1 + 2 = 3 carried.
  ASSERT_TRUE(link.Receive(buffer, 2, &n));
  EXPECT_EQ(Bytes(buffer, n), "12");
  EXPECT_EQ(link.CarryCount(), 3u);  // "3" first, then the port's "AB"
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(Bytes(buffer, n), "3AB");

  // Room left after the carry-over is filled from the port in the same call.
  reader.SendNow("wxyz");
  testing::SettleQueued(link, 4);
  // Takes "w" and leaves "xyz" carried, so the next read starts in the carry-over and has to reach
  // the port for the "!".
  ASSERT_TRUE(link.Receive(buffer, 1, &n));
  reader.SendNow("!");
  testing::SettleQueued(link, 1);
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(Bytes(buffer, n), "xyz!");
  EXPECT_EQ(link.CarryCount(), 0u);
}

TEST_F(SerialCommTest, SmallReadsLoseNothing) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  std::string sent;
  // As 7 is odd, a run of 256 bytes holds each byte value once, NUL included. The i / 256 term
  // shifts each run by one, so a lost or repeated block of 256 shows up: byte 0 is 0, and byte 256
  // is 1793, which is cut to 1.
  for (int i = 0; i < 4000; ++i) sent += static_cast<char>(i * 7 + i / 256);
  reader.SendNow(sent);
  Settle();
  std::string got;
  uint8_t buffer[16];
  int n = 0;
  // Reading a single byte while thousands wait makes the link carry as much as it will, which is
  // when its buffer limit counts.
  ASSERT_TRUE(link.Receive(buffer, 1, &n));
  got += Bytes(buffer, n);
  EXPECT_LE(link.CarryCount(), CSerialComm::kCarryBufferBytes);
  // The 3999 bytes left are not a multiple of 7, so the reads cannot all be full ones. A short
  // read at the edge of the carry-over must not drop or reorder anything.
  got += Drain(7, sent.size() - got.size());
  EXPECT_EQ(got, sent);
}

TEST_F(SerialCommTest, PurgeDropsCarriedAndQueuedInput) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  reader.SendNow("0123456789");
  testing::SettleQueued(link, 10);
  uint8_t buffer[16];
  int n = 0;
  ASSERT_TRUE(link.Receive(buffer, 1, &n));
  reader.SendNow("more");
  testing::SettleQueued(link, 4);
  // At this point "123456789" is carried and "more" is still queued at the port. The carry count
  // covers the first only, so a read follows to show that the queue is empty too; it succeeds with
  // n at 0, as having no data is not a failure.
  ASSERT_TRUE(link.Purge());
  EXPECT_EQ(link.CarryCount(), 0u);
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(n, 0);
}

TEST_F(SerialCommTest, RefusesWhatIsNotATerminalPath) {
  const testing::TempFolder temp;
  const std::string& folder = temp.Path();
  const std::string file = folder + "/plain";
  std::ofstream(file) << "x";
  // The list has an empty name, a name and a relative path that do not start at /dev, a device
  // that is no terminal, a plain file and a folder. The last entry leads to the reader's real port
  // but goes through "..": for /dev/pts/3 it is /dev/../dev/pts/3, and it is refused for its
  // spelling. The same link is used throughout, so a refused open must leave it closed.
  for (const std::string& name :
       {std::string(), std::string("COM3"), std::string("dev/ttyS0"), std::string("/dev/null"),
        file, folder, std::string("/dev/../") + reader.PortPath().substr(1)}) {
    EXPECT_FALSE(link.Open(name)) << name;
    EXPECT_FALSE(link.IsPortOpen()) << name;
  }
}

TEST_F(SerialCommTest, PortIsOpenedExclusively) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  CSerialComm other;
  other.SetInterfaceType(kInterfaceRs232c);
  // The port is held by the first link, so a second open has to fail. Close on RS-232C really
  // releases it, and the same open then succeeds.
  EXPECT_FALSE(other.Open(reader.PortPath()));
  ASSERT_TRUE(link.Close());
  EXPECT_FALSE(link.IsPortOpen());
  EXPECT_TRUE(other.Open(reader.PortPath()));
}

TEST_F(SerialCommTest, ClosedLinkFailsReadsAndWrites) {
  uint8_t buffer[4];
  // Starts at a value other than zero, as `written` does below, to show that a failed call sets
  // the count to 0 and does not leave the old value in place.
  int n = 5;
  EXPECT_FALSE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(n, 0);
  unsigned written = 9;
  EXPECT_FALSE(link.Send(buffer, 1, &written));
  EXPECT_EQ(written, 0u);
  EXPECT_FALSE(link.Purge());
  EXPECT_FALSE(link.Configure("9600", "8", "1", "NONE", "NONE"));
}

// On this interface Open and Close no longer control the port. OpenPersistentPort opens it, and
// the auto-close flag decides whether DisconnectIfAutoClose closes it.
class BluetoothLinkTest : public SerialCommTest {
 protected:
  void SetUp() override {
    SerialCommTest::SetUp();
    link.SetInterfaceType(kInterfaceBluetooth);
  }
};

TEST_F(BluetoothLinkTest, KeptPortOpensOnceAndClosesOnlyWithAutoClose) {
  link.SetAutoClose(false);
  EXPECT_TRUE(link.Open(reader.PortPath()));  // does nothing on Bluetooth
  EXPECT_FALSE(link.IsPortOpen());
  ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  ASSERT_TRUE(link.IsPortOpen());
  // Counted while the port is open, so a second descriptor opened by one of the next two calls
  // would raise the number even though both report success.
  const int descriptors = testing::OpenDescriptorCount();
  EXPECT_TRUE(link.OpenPersistentPort(reader.PortPath()));  // no reopen
  EXPECT_TRUE(link.Open(reader.PortPath()));
  EXPECT_EQ(testing::OpenDescriptorCount(), descriptors);

  reader.SendNow("stale");
  testing::SettleQueued(link, 5);
  EXPECT_TRUE(link.Close());  // empties the buffers, keeps the port
  EXPECT_TRUE(link.IsPortOpen());
  uint8_t buffer[16];
  int n = 0;
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(n, 0);

  // With auto-close off this reports success and leaves the port open; the same call closes it
  // once the flag is on.
  EXPECT_TRUE(link.DisconnectIfAutoClose());
  EXPECT_TRUE(link.IsPortOpen());
  link.SetAutoClose(true);
  EXPECT_TRUE(link.DisconnectIfAutoClose());
  EXPECT_FALSE(link.IsPortOpen());
}

TEST_F(BluetoothLinkTest, ReopeningWithAutoCloseNeverLeaksTheDescriptor) {
  link.SetAutoClose(true);
  ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  const int descriptors = testing::OpenDescriptorCount();
  // With auto-close on, each further open must give up the descriptor it replaces. Five rounds
  // would add five descriptors if it did not.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  EXPECT_EQ(testing::OpenDescriptorCount(), descriptors);
  EXPECT_TRUE(link.Disconnect());
  EXPECT_FALSE(link.IsPortOpen());
  // The baseline was taken with the port open, so a full disconnect ends one below it.
  EXPECT_EQ(testing::OpenDescriptorCount(), descriptors - 1);
}

class CommLogTest : public SerialCommTest {
 protected:
  void SetUp() override {
    SerialCommTest::SetUp();
    folder = temp.Path();
    link.SetLogFolder(folder);
    link.SetLogEnabled(1);
  }
  // Splits the log at CR LF pairs only, since raw data may hold a lone CR: "OK\r" followed by the
  // line end is still one line, "OK\r". A last line without a line end is kept, and a log that
  // ends in CR LF gives no empty entry after it.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::string text = ReadFile(folder + "/Comm.log");
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  testing::TempFolder temp;
  std::string folder;
};

TEST_F(CommLogTest, LinesHaveStampTagStatusAndRawData) {
  uint8_t buffer[8];
  int n = 0;
  EXPECT_FALSE(link.Receive(buffer, sizeof buffer, &n));  // closed: logged as a failure
  ASSERT_TRUE(link.Open(reader.PortPath()));
  // The length is passed on its own, so the NUL in the middle is sent and logged like other bytes.
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("A\0B"), 3, nullptr));
  ASSERT_TRUE(link.SendByte(0x06));
  reader.SendNow("xyz");
  testing::SettleQueued(link, 3);
  ASSERT_TRUE(link.Receive(buffer, 2, &n));
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));  // from the carry-over: no line
  link.SetLogEnabled(0);
  // Sent after logging was turned off. Of the six logged-or-not calls, this one and the read from
  // the carry-over leave no line, so four are expected below.
  ASSERT_TRUE(link.SendByte(0x15));

  const std::regex stamp(R"(^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})");
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  const char* bodies[] = {"Recv:0:0:", "Send:1:0:A\0B", "Send2:1:0:\x06", "Recv:1:0:xy"};
  // Lengths are listed because the second body holds a NUL, at which a plain C string would end:
  // "Send:1:0:" is 9 characters, and with the three data bytes it makes 12.
  const size_t lengths[] = {9, 12, 11, 11};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_search(lines[i], stamp)) << lines[i];
    // The stamp takes 19 characters, 10 for the date, 1 for the space and 8 for the time, and the
    // tag follows with nothing in between.
    EXPECT_EQ(lines[i].substr(19), std::string(bodies[i], lengths[i]));
  }
}

TEST_F(CommLogTest, SecretsAreMaskedInBlockWrites) {
  link.Log().SetSecrets({"4711"});
  ASSERT_TRUE(link.Open(reader.PortPath()));
  const std::string raw = "PIN=4711;";
  // Holds the secret as hex digits: "4711" is 34 37 31 31. The literal is split after \x02 because
  // a hex escape takes in every hex digit that follows, so the 0 of "0A" would become part of it.
  // The length is 1 + 12 + 1 = 14.
  const std::string hex =
      "\x02"
      "0A34373131FF\x03";
  const std::string frame = "ab12cd";
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>(raw.data()), 9, nullptr));
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>(hex.data()), 14, nullptr));
  // Start and length: two bytes from place 2, so "ab12cd" is logged as "ab**cd". This hides bytes
  // that are not among the registered secrets.
  const ByteRange mask[] = {{2, 2}};
  ASSERT_TRUE(link.SendMasked(reinterpret_cast<const uint8_t*>(frame.data()), 6, nullptr, mask));
  std::string log = ReadFile(folder + "/Comm.log");
  EXPECT_EQ(log.find("4711"), std::string::npos);
  EXPECT_EQ(log.find("34373131"), std::string::npos);
  EXPECT_NE(log.find("PIN=****;"), std::string::npos);
  EXPECT_NE(log.find("0A********FF"), std::string::npos);
  EXPECT_NE(log.find("ab**cd"), std::string::npos);
  // Masking changes the log and not the data sent: 9 + 14 + 6 = 29 bytes must reach the reader.
  // Both counts are added because the test never sets the line, so it does not matter whether the
  // reader takes or drops them.
  EXPECT_TRUE(Eventually([&] { return reader.DroppedBytes() + reader.Received().size() == 29; }));
}

// The log holds the reader's traffic, PINs nearby: only its owner reads it.
TEST_F(CommLogTest, LogIsCreatedForItsOwnerOnly) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  // A logged write, so that the file exists when its permissions are read.
  ASSERT_TRUE(link.SendByte(0x06));
  const auto perms = std::filesystem::status(folder + "/Comm.log").permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Received bytes are masked by their place after the last purge, across the
// chunks they arrive in, until the masking ends.
TEST_F(CommLogTest, ReceivedBytesAreMaskedByTheirPlace) {
  ASSERT_TRUE(link.Open(reader.PortPath()));
  ASSERT_TRUE(link.Purge());
  link.MaskReceived({{{3, 4}}});
  reader.SendNow("ab0000cd0000");
  testing::SettleQueued(link, 12);
  uint8_t buffer[16];
  int n = 0;
  // Reads "ab000" of the twelve bytes. The mask covers places 3 to 6, so places 3 and 4 are
  // starred and the line reads "ab0**". The purge that follows drops the seven carried bytes,
  // which the next read would otherwise return first.
  ASSERT_TRUE(link.Receive(buffer, 5, &n));
  ASSERT_TRUE(link.Purge());
  link.MaskReceived({});
  reader.SendNow("ef0000");
  testing::SettleQueued(link, 6);
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  const std::string log = ReadFile(folder + "/Comm.log");
  EXPECT_NE(log.find("Recv:1:0:ab0** [masked]\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Recv:1:0:ef0000\r\n"), std::string::npos) << log;
}

// A reply's secret is masked by its place after the reply's own start byte:
// whatever arrives before the reply, in whatever chunks, never shifts it.
// Both log forms: the stamped one, and the agent's, which logs the reads
// from the carry-over too.
TEST_F(CommLogTest, ReceivedSecretIsMaskedFromItsFrameStartWhateverComesFirst) {
  const std::string reply =
      "\x02"
      "0A0B0C0D"
      "31323334"
      "0E0F\x03\x06";
  const std::string logged =
      "\x02"
      "0A0B0C0D"
      "********"
      "0E0F\x03\x06";
  // Eight bytes from place 9, where the start byte 0x02 is place 0 and the eight digits after it
  // are places 1 to 8. Seeing the start byte again begins the count anew, so a lone one or an
  // earlier frame does not shift the mask.
  const ReceiveMask mask{{{9, 8}}, 0x02};
  struct Leading {
    const char* name;
    std::string bytes;
    // Defaults to the bytes themselves; members are initialised in order, so `bytes` is already
    // set. Only the noise row gives its own text: of its 20 bytes, places 0 to 8 stay, 9 to 16 are
    // starred and 17 to 19 stay.
    std::string logged = bytes;
  };
  // Before any frame has started, places count from the purge: a reply
  // that lost its start byte still keeps its secret.
  const Leading leading[] = {
      {"nothing", ""},
      {"one ACK", "\x06"},
      {"eight ACKs", std::string(8, '\x06')},
      {"NAK", "\x15"},
      {"ETX", "\x03"},
      {"NUL", std::string(1, '\0')},
      {"text", "OK\r"},
      {"high bytes", "\xFF\xFE\x80"},
      {"lone STX", "\x02"},
      {"an earlier frame",
       "\x02"
       "3132\x03\x06"},
      {"noise past the secret's place", std::string(20, 'z'),
       std::string(9, 'z') + "********" + std::string(3, 'z')},
  };
  ASSERT_TRUE(link.Open(reader.PortPath()));
  for (bool lettered : {false, true}) {
    LinkFamilyRules rules;
    rules.logForm = lettered ? LetteredLogLine : StampedLogLine;
    link.SetFamilyRules(rules);
    // The stamped form leaves reads from the carry-over out: it reads whole.
    const unsigned capacity = lettered ? 5 : 64;
    // With a capacity of 5, the reply's first 12 bytes are read as 5, 5 and 2 when nothing
    // precedes them, so the secret is spread over several log lines.
    const size_t header = lettered ? 12 : 9;  // "Recv:C:1:0: " or "Recv:1:0:"
    for (const Leading& c : leading) {
      const std::string& before = c.bytes;
      const std::string what = std::string(c.name) + (lettered ? ", lettered" : ", stamped");
      // Keeps the lines of earlier cases out of the comparison. The purge then restarts the place
      // count before the mask is set.
      std::filesystem::remove(folder + "/Comm.log");
      ASSERT_TRUE(link.Purge());
      link.MaskReceived(mask);
      // The leading bytes, then the reply cut inside the secret.
      std::string got;
      // The cut at 12 leaves places 9 to 11, three of the secret's digits, in one part and the
      // other five in the next.
      for (const std::string& part : {before, reply.substr(0, 12), reply.substr(12)}) {
        if (part.empty()) continue;
        reader.SendNow(part);
        testing::SettleQueued(link, static_cast<int>(part.size()));
        uint8_t buffer[64];
        int n = 0;
        while (link.Receive(buffer, capacity, &n) && n > 0) got += Bytes(buffer, n);
      }
      link.MaskReceived({});
      // The caller gets the secret unmasked; only the log hides it.
      ASSERT_EQ(got, before + reply) << what;
      // Each read that lost bytes to the mask says so after its bytes.
      std::string data;
      for (std::string line : Lines()) {
        const size_t at = line.find("Recv:");
        if (at == std::string::npos) continue;
        const bool noted = line.ends_with(" [masked]");
        // Removes the 9 characters of the note so that the data of successive reads joins up
        // without gaps.
        if (noted) line.resize(line.size() - 9);
        // None of the test bytes is a star, so a star after the header can only come from the
        // mask. The note must be there exactly when one is.
        EXPECT_EQ(noted, line.find('*', at + header) != std::string::npos) << what;
        data += line.substr(at + header);
      }
      EXPECT_EQ(data, c.logged + logged) << what;
    }
  }
}

TEST_F(CommLogTest, LogIsRotatedAtItsSizeLimit) {
  link.Log().SetMaxBytes(200);
  ASSERT_TRUE(link.Open(reader.PortPath()));
  const std::string data(40, 'd');
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>(data.data()), 40, nullptr));
  // A line here is 19 + 9 + 40 + 2 = 70 bytes, so the margin of 80 lets one line run past the
  // limit. The twenty lines come to 1400 bytes, which forces rotation.
  EXPECT_LT(std::filesystem::file_size(folder + "/Comm.log"), 200u + 80u);
  EXPECT_TRUE(std::filesystem::exists(folder + "/Comm.log.1"));
}

// Runs `call` on its own thread until it ends; a call still stuck on the
// FIFO at `fifo` after the bound (which only ends a hung test, as a loaded
// machine may keep a call that does not block off the processor for
// seconds) is set free by opening the FIFO for reading.
bool FinishesInTime(const std::function<bool()>& call, const std::string& fifo) {
  // The launch policy forces a thread; a deferred call would not start until its result was asked
  // for, and the timed wait would prove nothing.
  auto result = std::async(std::launch::async, call);
  if (result.wait_for(std::chrono::milliseconds(sim::kDeviceWaitMs)) == std::future_status::ready)
    return result.get();
  // Opening a FIFO for reading with O_NONBLOCK returns at once and releases a writer stuck in its
  // own open. Without it the wait below would never end. The read end stays open until the call
  // has finished.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  result.wait();
  if (reader >= 0) ::close(reader);
  ADD_FAILURE() << "the call blocked on " << fifo;
  return false;
}

// A FIFO in the log's place would block the first call for good (nobody
// reads it): the log is not written, and the link works on in every form.
TEST_F(CommLogTest, LogThatIsNotAPlainFileIsLeftAlone) {
  const std::string fifo = folder + "/Comm.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_TRUE(link.Open(reader.PortPath()));
  const struct {
    const char* form;
    LinkFamilyRules rules;
  } forms[] = {{"stamped", LinkFamilyRules{}}, {"raw", LinkRulesA()}, {"lettered", [] {
                                                                         LinkFamilyRules rules;
                                                                         rules.logForm =
                                                                             LetteredLogLine;
                                                                         return rules;
                                                                       }()}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    link.SetFamilyRules(f.rules);
    EXPECT_TRUE(FinishesInTime(
        [&] { return link.Send(reinterpret_cast<const uint8_t*>("ab"), 2, nullptr); }, fifo));
    EXPECT_TRUE(FinishesInTime([&] { return link.SendByte(0x06); }, fifo));
  }
  // The log must not have swapped the FIFO for a plain file.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // Three forms send 2 + 1 bytes each, 9 in all: traffic goes on although nothing can be logged.
  EXPECT_TRUE(Eventually([&] { return reader.DroppedBytes() + reader.Received().size() == 9; }));
}

// The backend is set through a process-wide pointer to a member of this fixture, so TearDown
// resets it before the member is destroyed.
class HidModeLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHidBackendForTests(&fake);
    // Uses the default ids of HidDeviceId, so that the link finds this device when it opens.
    fake.devices.push_back({"/dev/hidraw0", HidDeviceId{}.vendorId, HidDeviceId{}.productId});
    link.SetHidMode(true);
    link.SetInterfaceType(kInterfaceBluetooth);  // HID mode comes first
    folder = temp.Path();
    link.SetLogFolder(folder);
    link.SetLogEnabled(1);
  }
  void TearDown() override { SetHidBackendForTests(nullptr); }
  testing::FakeHidBackend fake;
  CSerialComm link;
  testing::TempFolder temp;
  std::string folder;
};

TEST_F(HidModeLinkTest, UsesFeatureReportsAndLogsTheirResults) {
  ASSERT_TRUE(link.Open("ignored"));
  EXPECT_TRUE(link.IsPortOpen());
  EXPECT_TRUE(link.Configure("", "", "", "", ""));
  EXPECT_TRUE(link.Purge());
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("hello"), 5, nullptr));
  ASSERT_EQ(fake.sent.size(), 1u);
  // The second byte of the report holds the payload length, 5 for "hello".
  EXPECT_EQ(fake.sent[0][1], 5);

  fake.QueueReport("0123456789");
  uint8_t buffer[16];
  int n = 0;
  ASSERT_TRUE(link.Receive(buffer, 4, &n));
  EXPECT_EQ(Bytes(buffer, n), "0123");
  EXPECT_TRUE(link.Purge());  // keeps the carried bytes in HID mode
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
  EXPECT_EQ(Bytes(buffer, n), "456789");

  fake.sendFails = true;
  EXPECT_FALSE(link.SendByte('Q'));
  EXPECT_TRUE(link.Close());
  EXPECT_EQ(fake.closes, 1);
  std::string log = ReadFile(folder + "/Comm.log");
  EXPECT_NE(log.find("Send:1:0:hello\r\n"), std::string::npos);
  EXPECT_NE(log.find("Recv:1:0:0123\r\n"), std::string::npos);
  // The status part of the line is four characters wide, as in "1:0:". "0:8221:" is cut to "0:82",
  // which loses the closing colon, so the data byte follows directly.
  EXPECT_NE(log.find("Send2:0:82Q\r\n"), std::string::npos);  // 8221 cut to four characters
}

TEST_F(HidModeLinkTest, FailedOpenLeavesTheLinkClosed) {
  // In HID mode the port name plays no part; the device comes from the backend's list, so an empty
  // list is what makes both ways of opening fail.
  fake.devices.clear();
  EXPECT_FALSE(link.Open("ignored"));
  EXPECT_FALSE(link.IsPortOpen());
  EXPECT_FALSE(link.OpenPersistentPort("ignored"));
}

}  // namespace
}  // namespace tarnel
