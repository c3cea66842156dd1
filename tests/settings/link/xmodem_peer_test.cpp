// XMODEM-1K against a scripted peer on the far side of a pseudo-terminal:
// the faults a reader (or a bad line) can produce.
#include <gtest/gtest.h>

#include <cstring>

#include "settings/link/family_a/link_rules_a.h"
#include "settings/link/serial_comm.h"
#include "settings/link/xmodem.h"
#include "settings/link/xmodem_crc.h"
#include "settings/link/xmodem_progress.h"
#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/hook_pump.h"

namespace tarnel {
namespace {

using namespace xmodem;
using sim::HookPump;

// One-byte strings let a test join the expected bytes with +, as in "C" + kAckText + kNakText.
const std::string kAckText(1, static_cast<char>(kAck));
const std::string kNakText(1, static_cast<char>(kNak));
const std::string kEotText(1, static_cast<char>(kEot));
const std::string kFiveCan(5, static_cast<char>(kCan));

// Builds a whole frame with the product's own BuildBlock, so the tests that use it check the
// exchange and not the framing. The fill is as long as the block, which leaves no padding.
// Block(1, 'a') carries 1024 data bytes.
std::string Block(uint8_t number, char fill, unsigned dataBytes = kLongData) {
  std::string data(dataBytes, fill);
  std::vector<uint8_t> b =
      BuildBlock(number, reinterpret_cast<const uint8_t*>(data.data()), dataBytes, dataBytes);
  return std::string(b.begin(), b.end());
}
// The three bytes that open a block, for a script step to wait for or a search to look for. For
// block 1 they are STX, 1 and 254; a size other than kLongData gives SOH in place of STX.
std::string Header(uint8_t number, unsigned dataBytes = kLongData) {
  return {static_cast<char>(dataBytes == kLongData ? kStx : kSoh), static_cast<char>(number),
          static_cast<char>(255 - number)};
}

TEST(XmodemCrcTest, MatchesTheStandardCheckValue) {
  const std::string text = "123456789";
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  EXPECT_EQ(XmodemCrc(data, text.size()), 0x31C3);
  // UpdateCrc16 takes the message bit by bit and needs two zero bytes after it to push the last 16
  // bits through. XmodemCrc reaches the same value without them, so the two are not
  // interchangeable.
  uint16_t augmented = 0;
  for (uint8_t b : text) augmented = UpdateCrc16(augmented, b);
  augmented = UpdateCrc16(UpdateCrc16(augmented, 0), 0);
  EXPECT_EQ(augmented, 0x31C3);
}

TEST(XmodemSizesTest, PaddingAndBlockCounts) {
  struct Case {
    unsigned length, padded, blocks;
  };
  // A last piece of up to 128 bytes goes in a short block, a longer one in a 1024-byte block. So
  // 1025 = 1024 + 1 pads to 1152, while 1153 = 1024 + 129 pads to 2048, both in two blocks.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 128, 1}, Case{128, 128, 1}, Case{129, 1024, 1},
                        Case{1024, 1024, 1}, Case{1025, 1152, 2}, Case{1153, 2048, 2}}) {
    EXPECT_EQ(PaddedSize(c.length), c.padded) << c.length;
    EXPECT_EQ(BlockCount(c.length), c.blocks) << c.length;
  }
}

TEST(XmodemThumbnailTest, RecognisesThumbnailPictures) {
  // The size follows "BM" with its low byte first: 0xF6, 0x16 is 0x16F6. The same header passes
  // with 0 as the third argument and fails with 1.
  std::vector<uint8_t> bmp = {'B', 'M', 0xF6, 0x16, 0, 0};  // 5,878 bytes
  EXPECT_TRUE(IsThumbnail(bmp.data(), 6, 0));
  EXPECT_FALSE(IsThumbnail(bmp.data(), 6, 1));
  std::vector<uint8_t> jpeg(1024, 0);
  jpeg[0] = 0xFF;
  jpeg[1] = 0xD8;
  // Offset 99 is the last place where the mark may start; one byte further on, below, it no longer
  // counts.
  std::memcpy(&jpeg[99], "THUMB", 5);
  EXPECT_TRUE(IsThumbnail(jpeg.data(), 1024, 0));
  std::memset(&jpeg[99], 0, 5);
  std::memcpy(&jpeg[100], "THUMB", 5);
  EXPECT_FALSE(IsThumbnail(jpeg.data(), 1024, 0));
}

// Family A: a WVGA camera's 6,838-byte BMP; its JPEG thumbnails carry the
// mark of the model's series.
TEST(XmodemThumbnailTest, FamilyAMarksAndSizes) {
  const std::array<uint32_t, 3> sizes = LinkRulesA().thumbnailBmpSizes;
  // 0xB6, 0x1A reads as 0x1AB6, which is 6,838. With family A's sizes it matches for 1 and not for
  // 0.
  const std::vector<uint8_t> wvga = {'B', 'M', 0xB6, 0x1A, 0, 0};
  EXPECT_TRUE(IsThumbnail(wvga.data(), 6, 1, sizes));
  EXPECT_FALSE(IsThumbnail(wvga.data(), 6, 0, sizes));
  std::vector<uint8_t> jpeg(1024, 0);
  jpeg[0] = 0xFF;
  jpeg[1] = 0xD8;
  std::memcpy(&jpeg[40], "J78_T", 5);
  // The mark passed in is the one that counts: this picture holds J78_T, so another series' mark
  // and the plain THUMB both fail on it.
  EXPECT_TRUE(IsThumbnail(jpeg.data(), 1024, 0, sizes, "J78_T"));
  EXPECT_FALSE(IsThumbnail(jpeg.data(), 1024, 0, sizes, "41X_T"));
  EXPECT_FALSE(IsThumbnail(jpeg.data(), 1024, 0, sizes, "THUMB"));
}

// Keeps what the link reports, in order, so a test can compare the whole sequence of counts and
// not just the last one.
class RecordingProgress : public IXmodemProgress {
 public:
  void Start(bool, const std::string&) override {}
  void SetTotal(int blocks, int bytes) override {
    totalBlocks = blocks;
    totalBytes = bytes;
  }
  void SetBlockCount(int done) override { blockCounts.push_back(done); }
  void SetResendCount(int count) override { resends.push_back(count); }
  bool IsShown() const override { return shown; }
  void ShowWindow(bool show) override { shown = show; }
  // Totals start at -1 so that a SetTotal that was not called differs from a total of 0.
  int totalBlocks = -1, totalBytes = -1;
  std::vector<int> blockCounts, resends;
  bool shown = false;
};

// Joins a real CSerialComm to a scripted peer over a pseudo-terminal. The pump's hook gives a test
// a foothold inside a running transfer, and the fake clock decides how fast timeouts pass.
class XmodemPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.Start());
    link.SetInterfaceType(kInterfaceRs232c);
    link.SetServices(&pump, &clock);
    link.SetXmodemProgress(&progress);
    ASSERT_TRUE(link.Open(peer.PortPath()));
    ASSERT_TRUE(link.Configure("38400", "8", "1", "NONE", "NONE"));
    softTriggerArmed = false;
    if (const char* dbg = getenv("XM_DEBUG_LOG")) {
      link.SetLogFolder(dbg);
      link.SetLogEnabled(1);
    }
  }
  // Once the peer has run its whole script, time runs fast.
  void FastAfterScript(size_t steps) {
    // The hook outlives this call, so it holds its own copy of steps. Until the script is done the
    // clock keeps its normal step and the scripted answers have time to arrive. The number must
    // equal the script's length, or the speed-up comes too early or not at all.
    pump.hook = [this, steps] {
      if (peer.StepsDone() >= steps) clock.SetStep(500);
    };
  }
  std::string Received() { return peer.Received(); }
  // What the peer got, once it has at least `size` bytes (bytes cross the
  // pseudo-terminal after the call that wrote them returned).
  std::string ReceivedAtLeast(size_t size) {
    // The result of the wait is not used: if too few bytes come, the caller's comparison fails and
    // shows what did arrive.
    peer.WaitFor([&] { return peer.Received().size() >= size; }, sim::kDeviceWaitMs);
    return peer.Received();
  }
  std::string Receive(bool* ok) {
    // Starts at a value no transfer here yields, so the check for 0 proves that a failed receive
    // resets the length.
    unsigned length = 99;
    std::unique_ptr<uint8_t[]> data = link.XmodemReceive(&length, true);
    *ok = data != nullptr;
    if (!data) {
      EXPECT_EQ(length, 0u);
    }
    return data ? std::string(reinterpret_cast<char*>(data.get()), length) : std::string();
  }

  sim::SimReader peer;
  CSerialComm link;
  HookPump pump;
  plat::FakeClock clock;
  RecordingProgress progress;
};

TEST_F(XmodemPeerTest, DuplicateBlockIsAcknowledgedAndKeptOnce) {
  // The second block 1 is what a sender repeats when it has lost the ACK. The receiver answers it
  // with ACK, not NAK, and drops its data. At the end the first EOT gets a NAK and the repeated
  // one the final ACK, six bytes in all.
  peer.SetScript({sim::Answer("C", Block(1, 'a')), sim::Answer(kAckText, Block(1, 'a')),
                  sim::Answer(kAckText, Block(2, 'b')), sim::Answer(kAckText, kEotText),
                  sim::Answer(kNakText, kEotText)});
  bool ok = false;
  std::string data = Receive(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(data, std::string(1024, 'a') + std::string(1024, 'b'));
  EXPECT_EQ(ReceivedAtLeast(6), "C" + kAckText + kAckText + kAckText + kNakText + kAckText);
}

// A damaged block 2, each check of the receiver failing alone; the number,
// its complement and the CRC bytes sit at 1, 2 and the last two places.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything. It changes the
  // block in place.
  void (*apply)(std::string& block);
};

// Each entry leaves the other checks satisfied. The XMODEM CRC covers the data alone, so a changed
// complement keeps it valid: for block 2, 0xFD becomes 0xED, and 2 + 237 is 239.
const Damage kDamages[] = {
    {"DataBit", [](std::string& b) { b[100] ^= 1; }},
    {"CrcLowByteAlone", [](std::string& b) { b[b.size() - 1] ^= 0x01; }},
    {"CrcHighByteAlone", [](std::string& b) { b[b.size() - 2] ^= 0x80; }},
    // The number right, its complement not adding up to 255 with it.
    {"Complement", [](std::string& b) { b[2] = static_cast<char>(b[2] ^ 0x10); }},
    // Complement and CRC as a sender makes them, but neither the expected
    // block nor the one before it.
    {"NumberOutOfSequence", [](std::string& b) { b = Block(4, 'b'); }},
};

// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class XmodemDamagedBlock : public XmodemPeerTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(XmodemDamagedBlock, IsAskedForAgainWithNak) {
  std::string bad = Block(2, 'b');
  GetParam().apply(bad);
  peer.SetScript({sim::Answer("C", Block(1, 'a')), sim::Answer(kAckText, bad),
                  sim::Answer(kNakText, Block(2, 'b')), sim::Answer(kAckText, kEotText),
                  sim::Answer(kNakText, kEotText)});
  bool ok = false;
  std::string data = Receive(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(data, std::string(1024, 'a') + std::string(1024, 'b'));
  // One bad block is reported as one resend, and the block counts below pass from 1 to 2 without
  // an extra entry for it.
  EXPECT_EQ(progress.resends, std::vector<int>{1});
  EXPECT_TRUE(progress.shown);
  EXPECT_EQ(progress.blockCounts, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ReceivedAtLeast(6), "C" + kAckText + kNakText + kAckText + kNakText + kAckText);
}

INSTANTIATE_TEST_SUITE_P(Checks, XmodemDamagedBlock, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters and digits.
                           return std::string(info.param.name);
                         });

TEST_F(XmodemPeerTest, CanCanSplitOverTwoReadsEndsWithoutCancelSequence) {
  // Each CAN comes as a piece of its own, so the receiver has to remember the first one until the
  // second arrives. It then stops without sending CANs back.
  peer.SetScript({sim::Step{"C", {"\x18", "\x18"}, 40, sim::Fault::None}});
  bool ok = true;
  Receive(&ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Received(), "C");

  peer.SetScript({sim::Step{Header(1, kShortData), {"\x18", "\x18"}, 40, sim::Fault::None}});
  // As the sending side waits for the receiver's start character, the peer has to speak first. The
  // 100 bytes fit a short block, hence the short header in the script.
  peer.SendNow("C");
  const std::string file(100, 'z');
  EXPECT_FALSE(link.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), 100, false));
  EXPECT_EQ(Received().find(kFiveCan), std::string::npos);
}

TEST_F(XmodemPeerTest, MissingSecondEotTimesOutWithCancel) {
  peer.SetScript({sim::Answer("C", Block(1, 'a')), sim::Answer(kAckText, kEotText),
                  sim::Misbehave(kNakText, sim::Fault::Silence)});
  // Three matches the three steps of the script; the last one is the silence that has to time out.
  FastAfterScript(3);
  bool ok = true;
  Receive(&ok);
  EXPECT_FALSE(ok);
  // Block 1 arrived whole and was acknowledged, yet without the second EOT the receive delivers
  // nothing.
  EXPECT_EQ(ReceivedAtLeast(8), "C" + kAckText + kNakText + kFiveCan);
}

TEST_F(XmodemPeerTest, SoftTriggerFlagStartsWithIOnce) {
  softTriggerArmed = true;
  peer.SetScript({sim::Answer("I", Block(1, 'q', kShortData)), sim::Answer(kAckText, kEotText),
                  sim::Answer(kNakText, kEotText)});
  bool ok = false;
  std::string data = Receive(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(data, std::string(128, 'q'));
  EXPECT_EQ(Received()[0], 'I');
  // The receive clears the flag itself, so a following transfer would start with C again.
  EXPECT_FALSE(softTriggerArmed);
}

TEST_F(XmodemPeerTest, ReceiverCancelsBeyondItsSizeLimit) {
  // Block 1 fills the limit exactly and is accepted. Block 2 would make 2048 bytes; it still gets
  // its ACK, and the five CANs follow.
  link.SetMaxReceiveBytes(1024);
  peer.SetScript({sim::Answer("C", Block(1, 'a')), sim::Answer(kAckText, Block(2, 'b')),
                  sim::Misbehave(kAckText, sim::Fault::Silence)});
  FastAfterScript(3);
  bool ok = true;
  Receive(&ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReceivedAtLeast(8), "C" + kAckText + kAckText + kFiveCan);
}

TEST_F(XmodemPeerTest, SenderResendsOnNakAndCountsResends) {
  // The first step answers block 1 with NAK, so its header is expected twice. The 1025 bytes leave
  // a tail of one byte, which goes out as a short block 2.
  peer.SetScript({sim::Misbehave(Header(1), sim::Fault::Nak), sim::Answer(Header(1), kAckText),
                  sim::Answer(Header(2, kShortData), kAckText), sim::Answer(kEotText, kAckText)});
  peer.SendNow("C");
  const std::string file(1025, 'f');
  ASSERT_TRUE(link.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), 1025, true));
  EXPECT_EQ(progress.totalBlocks, 2);
  EXPECT_EQ(progress.totalBytes, 1152);
  EXPECT_EQ(progress.resends, std::vector<int>{1});
  // A block is counted once it is acknowledged, so the repeated block 1 adds no entry.
  EXPECT_EQ(progress.blockCounts, (std::vector<int>{1, 2}));
  const uint8_t tail = 'f';
  std::vector<uint8_t> last = BuildBlock(2, &tail, 1, kShortData);  // padded with zeros
  const std::string expected =
      Block(1, 'f') + Block(1, 'f') + std::string(last.begin(), last.end()) + kEotText;
  // The stream is two long blocks of 1029 bytes, a short one of 133 and the EOT, 2192 bytes
  // together.
  EXPECT_EQ(ReceivedAtLeast(expected.size()), expected);
}

TEST_F(XmodemPeerTest, StopEndsTheTransferWithFiveCans) {
  peer.SetScript(
      {sim::Answer(Header(1), kAckText), sim::Misbehave(Header(2), sim::Fault::Silence)});
  pump.hook = [this] {
    // Two finished steps mean that block 2 is out and its answer is being withheld, so the stop
    // falls into that wait. The AbortRequested test makes it happen once.
    if (peer.StepsDone() >= 2 && !link.AbortRequested()) {
      link.Abort();
      clock.SetStep(200);
    }
  };
  peer.SendNow("C");
  const std::string file(5000, 's');
  EXPECT_FALSE(link.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), 5000, false));
  peer.WaitFor([&] { return Received().ends_with(kFiveCan); }, sim::kDeviceWaitMs);
  const std::string got = Received();
  // Guards the substr below, whose start would wrap around on a shorter string.
  ASSERT_GE(got.size(), 5u);
  EXPECT_EQ(got.substr(got.size() - 5), kFiveCan);
  EXPECT_EQ(got.find(Header(3)), std::string::npos);
}

}  // namespace
}  // namespace tarnel
