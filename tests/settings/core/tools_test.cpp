/*
 * Tests the small tools: compression, CRC, print scaling and opening the help file. Compressed
 * blocks are checked with two decoders, the gzip program and zlib's uncompress, and with checksums
 * computed here, so a mistake shared with the code under test is less likely to go unseen. The
 * help tests run in a scratch program folder, with RecordingOpener noting paths in place of
 * opening them and the fixture's message box noting what the user is told.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "platform/files.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/tools/crc16.h"
#include "settings/core/tools/deflate_buffer.h"
#include "settings/core/tools/help_file.h"
#include "settings/core/tools/print_scale.h"
#include "test_support.h"

namespace tarnel {
namespace {

using testing::CoreFixture;

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& input) {
  // The spare 1024 bytes are for input that doesn't shrink: even an empty source gives 8 bytes.
  std::vector<uint8_t> out(input.size() + 1024);
  // Starts negative, so a call that doesn't set the length ends as an empty result through max(-7,
  // 0) and not as stale bytes.
  int length = -7;
  EXPECT_EQ(DeflateBuffer(input.data(), out.data(), static_cast<unsigned>(input.size()), &length,
                          out.size()),
            0);
  out.resize(static_cast<size_t>(std::max(length, 0)));
  return out;
}

uint32_t Crc32(const std::vector<uint8_t>& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : data) {
    crc ^= b;
    // 0 minus the low bit is a mask: all ones when the bit is 1, so the polynomial is applied, and
    // 0 when it is 0, so the step is a plain shift.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The sum starts at a = 1 and b = 0, so empty data gives 1. That is the 00 00 00 01 at the end of
// the empty stream tested below.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Inflates the raw deflate data with gzip's own decoder (not zlib): the
// stream is rewrapped as a gzip member with its CRC and size.
std::vector<uint8_t> InflateWithGzip(const std::vector<uint8_t>& zlibStream,
                                     const std::vector<uint8_t>& original) {
  const auto dir = testing::MakeScratchFolder();
  const auto gz = dir / "block.gz";
  std::vector<uint8_t> member = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
  // Drops the 2 header bytes and the 4 checksum bytes of the zlib wrapping. The stream must have
  // at least 6 bytes, which the caller asserts first.
  member.insert(member.end(), zlibStream.begin() + 2, zlibStream.end() - 4);
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) member.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // gzip wants the CRC first and then the size, both lowest byte first, unlike the zlib checksum,
  // which has its highest byte first.
  put32(Crc32(original));
  put32(static_cast<uint32_t>(original.size()));
  testing::WriteText(gz, std::string(member.begin(), member.end()));
  std::vector<uint8_t> out;
  FILE* pipe = popen(("gzip -dc '" + gz.string() + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.insert(out.end(), buf, buf + n);
  // gzip ends with an error when the CRC or size doesn't match, so this also checks the data
  // against the original.
  EXPECT_EQ(pclose(pipe), 0);
  return out;
}

TEST(DeflateBuffer, EmptySourceGivesTheEmptyStream) {
  EXPECT_EQ(Deflate({}), (std::vector<uint8_t>{0x18, 0x95, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
}

TEST(DeflateBuffer, IndependentInflaterRestoresTheBlock) {
  std::mt19937 rng(7);
  for (size_t size : {size_t{3088}, size_t{5000}}) {
    std::vector<uint8_t> block(size);
    // A parameter image is mostly repeated bytes with some variety.
    for (size_t i = 0; i < size; ++i) block[i] = (i % 97 < 60) ? 0xFF : static_cast<uint8_t>(rng());
    const auto stream = Deflate(block);
    ASSERT_GT(stream.size(), 6u);
    EXPECT_EQ(stream[0], 0x18);  // deflate, 512-byte window
    const uint32_t trailer = (uint32_t{stream[stream.size() - 4]} << 24) |
                             (uint32_t{stream[stream.size() - 3]} << 16) |
                             (uint32_t{stream[stream.size() - 2]} << 8) | stream.back();
    EXPECT_EQ(trailer, Adler32(block)) << size;
    EXPECT_EQ(InflateWithGzip(stream, block), block) << size;
    // And zlib's own inflater agrees.
    std::vector<uint8_t> back(size);
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    uLongf backLength = size;
    ASSERT_EQ(uncompress(back.data(), &backLength, stream.data(), stream.size()), Z_OK);
    EXPECT_EQ(backLength, size);
    EXPECT_EQ(back, block);
  }
}

TEST(DeflateBuffer, NeverWritesPastTheGivenCapacity) {
  std::vector<uint8_t> noise(5000);
  std::mt19937 rng(1);
  for (auto& b : noise) b = static_cast<uint8_t>(rng());
  // The 16 bytes after the stated capacity of 4000 are guards. Random bytes hardly compress, so
  // 5000 of them can't fit, and the call has to give up without touching the guards or the length.
  std::vector<uint8_t> out(4000 + 16, 0xEE);
  int length = 1234;
  EXPECT_EQ(DeflateBuffer(noise.data(), out.data(), 5000, &length, 4000), -1);
  EXPECT_EQ(length, 1234);
  for (size_t i = 4000; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE);
  std::vector<uint8_t> fitted;
  ASSERT_TRUE(DeflateToVector(noise.data(), 5000, fitted));
  std::vector<uint8_t> back(5000);
  uLongf backLength = 5000;
  ASSERT_EQ(uncompress(back.data(), &backLength, fitted.data(), fitted.size()), Z_OK);
  EXPECT_EQ(back, noise);
}

TEST(Crc16, KermitCheckAndTheUnprocessedStep) {
  int reg = 0;
  for (char c : std::string("123456789")) UpdateCrc16(static_cast<uint8_t>(c), true, &reg);
  // The two zero bytes push the last 16 bits of the message through the register; only then does
  // it hold the check value.
  UpdateCrc16(0, true, &reg);
  UpdateCrc16(0, true, &reg);
  EXPECT_EQ(reg, 0x2189);
  for (int before : {0, 0x2189, 0xFFFF, 0x8001}) {
    reg = before;
    UpdateCrc16(0xA5, false, &reg);
    EXPECT_EQ(reg, before);
  }
}

TEST(PrintScale, MillimetresToDots) {
  // 600 * 5 / 25.4 is 118.1 and gives 118, while 300 * 6 / 25.4 is 70.9 and gives 71: the result
  // is rounded, not cut off.
  EXPECT_EQ(MmToDots(600, 5.0), 118);
  EXPECT_EQ(MmToDots(300, 6.0), 71);
  EXPECT_EQ(MmToDots(96, 0.0), 0);
  EXPECT_EQ(MmToDots(0x10000 + 600, 5.0), 118);  // only the low 16 bits count
  EXPECT_EQ(MmToDots(0xFFFF, 25.4), 0);          // -1 dpi: -1 + 0.5 truncates to 0
}

class RecordingOpener : public IHelpOpener {
 public:
  void OpenFile(const std::string& path) override { opened.push_back(path); }
  std::vector<std::string> opened;
};

class HelpFile : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dir = testing::MakeScratchFolder();
    plat::SetProgramFolderForTests(dir.string());
    testing::WriteText(dir / "Quorell_2D_ABC.chm", "help");
    testing::WriteText(dir / "Quorell_2D_LM52.chm", "help");
    InitSettings(s, FamilyDProfile());
    std::strcpy(s.Head.helpName, "ABC");
  }
  void TearDown() override {
    plat::SetProgramFolderForTests("");
    CoreFixture::TearDown();
  }
  std::filesystem::path dir;
  SETTINGS s;
  HelpCommandFlags flags;
  RecordingOpener opener;
};

// The flags are set here but not reset. That the third call opens the file shows that a call uses
// up the flag it finds.
TEST_F(HelpFile, OpensTheModelsFileAfterTheOneShotFlags) {
  flags.ctrlF1 = true;
  EXPECT_TRUE(ShowHelpFile(ui, FamilyDProfile(), s, flags, opener));
  EXPECT_TRUE(opener.opened.empty());
  flags.altF1 = true;
  ShowHelpFile(ui, FamilyDProfile(), s, flags, opener);
  EXPECT_TRUE(opener.opened.empty());
  ShowHelpFile(ui, FamilyDProfile(), s, flags, opener);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], (dir / "Quorell_2D_ABC.chm").string());
  EXPECT_TRUE(box.shown.empty());
  // One help file for every family-B model.
  ShowHelpFile(ui, FamilyBProfile(), s, flags, opener);
  // helpName is still "ABC" here, so the family B profile decides the file and the record's word
  // plays no part.
  EXPECT_EQ(opener.opened.back(), (dir / "Quorell_2D_LM52.chm").string());
}

TEST_F(HelpFile, BadWordsAndMissingFilesAreToldNotOpened) {
  std::filesystem::create_symlink("/etc/hostname", dir / "Quorell_2D_LINK.chm");
  // In turn: a path out of the folder, a space, an empty word, a name without a file, and a name
  // whose file is a symbolic link. Each must give one message and open nothing.
  for (const char* word : {"../ABC", "A B", "", "NONE", "LINK"}) {
    box.shown.clear();
    std::strcpy(s.Head.helpName, word);
    ShowHelpFile(ui, FamilyDProfile(), s, flags, opener);
    EXPECT_EQ(box.shown.size(), 1u) << word;
  }
  EXPECT_TRUE(opener.opened.empty());
}

}  // namespace
}  // namespace tarnel
