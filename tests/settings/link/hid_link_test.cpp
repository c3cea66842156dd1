/*
 * Exercises the HID link against a fake backend: splitting writes into reports, polling for input,
 * the result code of each failure, and the text form of a device id. The fixture installs the fake
 * before each test and removes it afterwards. The free functions take no handle, so a test calls
 * HidOpenDevice before HidWrite or HidRead, while the error test drives a Hid object of its own
 * through its states.
 */
#include "settings/link/hid_link.h"

#include <gtest/gtest.h>

#include "tests/settings/link/fake_hid_backend.h"

namespace tarnel {
namespace {

class HidLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHidBackendForTests(&fake);
    // Built from the same id that AddReader gives its devices, so opening by this pattern matches
    // them.
    pattern = id.ToPattern();
  }
  // The backend is a member of the fixture, so the link must stop pointing at it before the
  // fixture is destroyed.
  void TearDown() override { SetHidBackendForTests(nullptr); }
  void AddReader(std::string path = "/dev/hidraw3") {
    fake.devices.push_back({std::move(path), id.vendorId, id.productId});
  }

  testing::FakeHidBackend fake;
  HidDeviceId id;
  std::string pattern;
};

TEST_F(HidLinkTest, WritesInReportsOfAtMost63Bytes) {
  AddReader();
  ASSERT_EQ(HidOpenDevice(pattern.c_str()), kHidOk);
  struct Case {
    int length;
    std::vector<int> reportSizes;
  };
  // The last report takes the remainder: 130 bytes go out as 63, 63 and 4, while exactly 63 needs
  // no second report.
  for (const Case& c : {Case{64, {63, 1}}, Case{63, {63}}, Case{1, {1}}, Case{130, {63, 63, 4}}}) {
    fake.sent.clear();
    std::vector<uint8_t> data(c.length);
    // Values start at 1 and stay below 256, so no data byte is zero and data cannot be mistaken
    // for padding.
    for (int i = 0; i < c.length; ++i) data[i] = static_cast<uint8_t>(i + 1);
    int written = -1;
    ASSERT_EQ(HidWrite(data.data(), &written, c.length), kHidOk);
    EXPECT_EQ(written, c.length);
    ASSERT_EQ(fake.sent.size(), c.reportSizes.size()) << c.length;
    int offset = 0;
    for (size_t r = 0; r < c.reportSizes.size(); ++r) {
      const std::vector<uint8_t>& report = fake.sent[r];
      // A report has a fixed 65 bytes whatever it carries: a zero, the data length, then 63 bytes
      // of room. With 4 data bytes, the other 59 must be zero.
      ASSERT_EQ(report.size(), 65u);
      EXPECT_EQ(report[0], 0);
      EXPECT_EQ(report[1], c.reportSizes[r]);
      EXPECT_TRUE(std::equal(data.begin() + offset, data.begin() + offset + c.reportSizes[r],
                             report.begin() + 2));
      EXPECT_TRUE(std::all_of(report.begin() + 2 + c.reportSizes[r], report.end(),
                              [](uint8_t b) { return b == 0; }));
      offset += c.reportSizes[r];
    }
  }
}

TEST_F(HidLinkTest, ReadTakesOneReportOrNothingAfterTenEmptyFetches) {
  AddReader();
  ASSERT_EQ(HidOpenDevice(pattern.c_str()), kHidOk);
  uint8_t buffer[64];
  int received = -1;
  // No data is not an error: the result is still kHidOk, and only the count of 0 tells the caller
  // that nothing came.
  EXPECT_EQ(HidRead(buffer, &received), kHidOk);
  EXPECT_EQ(received, 0);
  EXPECT_EQ(fake.fetches, kHidReadTries);

  fake.fetches = 0;
  fake.reports.push_back(std::vector<uint8_t>(65, 0));  // one empty, then data
  fake.QueueReport("ABC");
  EXPECT_EQ(HidRead(buffer, &received), kHidOk);
  EXPECT_EQ(received, 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "ABC");
  // One fetch for the empty report and one for the data: reading stops at the first report that
  // carries something.
  EXPECT_EQ(fake.fetches, 2);
}

TEST_F(HidLinkTest, ReportClaimingMoreThan63BytesIsAnError) {
  AddReader();
  ASSERT_EQ(HidOpenDevice(pattern.c_str()), kHidOk);
  // Only the length byte is out of range, one above the 63 bytes a report can hold; the data
  // itself is a single byte.
  fake.QueueReport("x", 64);
  uint8_t buffer[64];
  int received = -1;
  EXPECT_EQ(HidRead(buffer, &received), kHidBadReportLength);
  EXPECT_EQ(received, 0);
}

// The steps share one Hid object and one device list, so their order matters: each failure is set
// up on the state the previous step left.
TEST_F(HidLinkTest, ErrorCodes) {
  uint8_t buffer[64] = {};
  int count = -1;
  Hid hid;
  // Nothing open yet.
  EXPECT_EQ(hid.Read(buffer, &count), kHidReadNotOpen);
  EXPECT_EQ(hid.Write(buffer, &count, 1), kHidNotOpen);
  // The count started at -1, so a refused write also resets it to 0.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(hid.Close(), kHidNotOpen);
  // The result is -1 while closed and 0 while open.
  EXPECT_EQ(hid.IsClosed(), -1);

  EXPECT_EQ(hid.Open(nullptr), kHidEmptyPattern);
  EXPECT_EQ(hid.Open(""), kHidEmptyPattern);
  EXPECT_EQ(hid.Find(""), kHidEmptyPattern);
  EXPECT_EQ(hid.Open(pattern.c_str()), kHidNotFound);
  // Text that is not an id gives the same code as an id that no device has; only null or empty
  // text has a code of its own.
  EXPECT_EQ(hid.Open("not-an-id"), kHidNotFound);
  fake.enumerateFails = true;
  EXPECT_EQ(hid.Open(pattern.c_str()), kHidEnumFailed);
  fake.enumerateFails = false;

  AddReader("");  // listed but unplugged
  EXPECT_EQ(hid.Open(pattern.c_str()), kHidNotPresent);
  // The entry without a path has to go first, so that exactly two usable readers match the
  // pattern.
  fake.devices.clear();
  AddReader("/dev/hidraw1");
  AddReader("/dev/hidraw2");
  EXPECT_EQ(hid.Open(pattern.c_str()), kHidAmbiguous);
  EXPECT_EQ(hid.Find(pattern.c_str()), kHidAmbiguous);
  EXPECT_EQ(fake.opens, 0);

  // Leaves only /dev/hidraw1, the path checked after the successful open below.
  fake.devices.pop_back();
  EXPECT_EQ(hid.Find(pattern.c_str()), kHidOk);
  EXPECT_EQ(fake.opens, 0);  // Find opens nothing
  fake.openFails = true;
  EXPECT_EQ(hid.Open(pattern.c_str()), kHidOpenFailed);
  // A failed open leaves the object closed, so it can be opened again.
  EXPECT_EQ(hid.IsClosed(), -1);
  fake.openFails = false;

  ASSERT_EQ(hid.Open(pattern.c_str()), kHidOk);
  EXPECT_EQ(fake.lastPath, "/dev/hidraw1");
  EXPECT_EQ(hid.IsClosed(), 0);
  EXPECT_EQ(hid.Write(buffer, &count, 0), kHidWriteEmpty);
  fake.sendFails = true;
  EXPECT_EQ(hid.Write(buffer, &count, 5), kHidSetFeatureFailed);
  EXPECT_EQ(count, 0);
  fake.fetchFails = true;
  EXPECT_EQ(hid.Read(buffer, &count), kHidGetFeatureFailed);
  // Failed transfers do not close the device: the first close still succeeds, and only the second
  // finds nothing open.
  EXPECT_EQ(hid.Close(), kHidOk);
  EXPECT_EQ(hid.Close(), kHidNotOpen);
}

TEST(HidDeviceIdTest, PatternRoundTrip) {
  // The small product id shows the zero padding, 0x12 becoming "0012", and the letters show that
  // output is lower case while parsing takes upper case too.
  HidDeviceId id{0xABCD, 0x0012};
  EXPECT_EQ(id.ToPattern(), "abcd:0012");
  auto parsed = HidDeviceId::Parse("ABCD:0012");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->vendorId, 0xABCD);
  EXPECT_EQ(parsed->productId, 0x0012);
  // Each text breaks one rule: empty, no colon, too few digits, a digit that is not hexadecimal,
  // too many digits.
  for (const char* bad : {"", "abcd0012", "abcd:12", "abcg:0012", "abcd:00123"})
    EXPECT_FALSE(HidDeviceId::Parse(bad)) << bad;
}

}  // namespace
}  // namespace tarnel
