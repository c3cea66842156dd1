// What the block of a Bluetooth reader with its charger says through the
// charger: the reader's own link, and the keyboard header and terminator,
// which a read takes from the charger's bytes alone. Written, read and
// written again, these bytes stay, and every character of a user-defined
// form reaches the charger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixture.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

constexpr int kE = kCellEmpty, kEnd = kCellEnd;

SETTINGS CradleRecord(int viaCradle, int keyboard, int availUo) {
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  s.Head.viaCradle = static_cast<uint8_t>(viaCradle);
  s.Head.availUo = static_cast<uint8_t>(availUo);
  s.Bluetooth.profile = keyboard;
  return s;
}

Image WriteOver(const Image& base, SETTINGS s) {
  Image out(base.size(), 0);
  EXPECT_TRUE(WriteParamImageFromBase(base, out, s, DEnv()));
  return out;
}

// Through the charger the reader talks to the charger, whichever service a
// direct item left in the record; directly it talks as the host wants.
TEST(ChargerBlock, TheReadersLinkThroughTheChargerIsSerial) {
  struct Case {
    int viaCradle, keyboard, service, code;
  };
  for (const Case c : {Case{1, 0, 0, 0}, Case{1, 0, 1, 0}, Case{1, 1, 1, 0}, Case{1, 1, 2, 0},
                       Case{0, 1, 0, 2}, Case{0, 0, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << "via " << c.viaCradle << ", keyboard " << c.keyboard
                                      << ", service " << c.service);
    SETTINGS s = CradleRecord(c.viaCradle, c.keyboard, 1);
    s.Bluetooth.service = c.service;
    const Image image = WriteOver(RandomImage(9), s);
    EXPECT_EQ(image[39] & 0x03, c.code);
  }
}

// A keyboard form as a page leaves it: the flag, the preset and four cells.
struct Form {
  const char* what;
  int user, preset;
  int cells[4];
};

const Form kForms[] = {
    {"a picked character", 1, 0, {'A', kE, kE, kE}},
    {"a character left by a clear", 1, 0, {'A', kEnd, kEnd, kEnd}},
    {"four characters", 1, 0, {'W', 'X', 'Y', 'Z'}},
    {"three characters", 1, 0, {'1', '2', '3', kE}},
    {"an empty user-defined string", 1, 0, {kE, kE, kE, kE}},
    {"a cleared user-defined string", 1, 3, {kEnd, kEnd, kEnd, kEnd}},
    {"user-defined CR LF, a preset's bytes", 1, 0, {0x0D, 0x0A, kE, kE}},
    {"user-defined STX, a preset's bytes", 1, 7, {0x02, kEnd, kEnd, kEnd}},
    {"a gap after the first character", 1, 0, {'A', kE, 'B', kEnd}},
    {"preset CR", 0, 3, {'Q', kE, kE, kE}},
    {"preset CR LF", 0, 5, {kEnd, kEnd, kEnd, kEnd}},
    {"the last preset", 0, 13, {kE, kE, kE, kE}},
};

void Put(SETTINGS& s, int which, const Form& form) {
  const KeyboardForm f = KeyboardFormOf(s, which);
  f.user = form.user;
  f.preset = form.preset;
  for (int i = 0; i < 4; ++i) {
    if (form.cells[i] >= kE)
      ClearCells(&f.chars[i], 1, form.cells[i]);
    else
      CellFromByte(f.chars[i], form.cells[i]);
  }
}

// The bytes of the header and terminator through the charger, the keyboard
// form's own included.
const int kChargerBytes[] = {37,  416, 417, 418, 419, 420, 421, 424, 425, 426, 427,
                             428, 429, 768, 769, 770, 771, 772, 773, 774, 775};

std::string Differences(const Image& a, const Image& b) {
  std::string out;
  for (int n : kChargerBytes)
    if (a[n] != b[n])
      out += "byte " + std::to_string(n) + ": " + std::to_string(a[n]) + " then " +
             std::to_string(b[n]) + "\n";
  return out;
}

// Saved, opened and saved again (or sent, read and sent again), a form gives
// the bytes it gave: through the charger, what a read takes from the
// charger's bytes is what was written beside them; directly, the keyboard
// form's own bytes come back. The header and terminator carry different
// forms.
TEST(ChargerBlock, KeyboardFormsReadBackAsWritten) {
  const Image base = RandomImage(31);
  for (int via : {1, 0}) {
    for (int availUo : {1, 0}) {
      for (int keyboard : {1, 0}) {
        for (size_t i = 0; i < std::size(kForms); ++i) {
          const Form& header = kForms[i];
          const Form& terminator = kForms[(i + 5) % std::size(kForms)];
          SCOPED_TRACE(::testing::Message()
                       << "via " << via << ", adapter " << availUo << ", keyboard " << keyboard
                       << ": header " << header.what << ", terminator " << terminator.what);
          SETTINGS s = CradleRecord(via, keyboard, availUo);
          Put(s, 0, header);
          Put(s, 1, terminator);
          const Image written = WriteOver(base, s);
          SETTINGS read = CradleRecord(1 - via, 1 - keyboard, availUo);
          ASSERT_TRUE(ParamImageToSettings(written, read, DEnv()));
          ASSERT_EQ(read.Head.viaCradle, via);
          EXPECT_EQ(Differences(written, WriteOver(written, read)), "");
        }
      }
    }
  }
}

// Every character of a four-character user-defined header and terminator
// reaches the charger's bytes, the count says four, and the keyboard form's
// own bytes hold them too.
TEST(ChargerBlock, FourUserCharactersReachTheCharger) {
  for (int availUo : {1, 0}) {
    for (int keyboard : {1, 0}) {
      SCOPED_TRACE(::testing::Message() << "adapter " << availUo << ", keyboard " << keyboard);
      SETTINGS s = CradleRecord(1, keyboard, availUo);
      Put(s, 0, {"header", 1, 0, {'W', 'X', 'Y', 'Z'}});
      Put(s, 1, {"terminator", 1, 0, {'1', '2', '3', '4'}});
      const Image image = WriteOver(RandomImage(17), s);
      EXPECT_EQ(std::string(image.begin() + 418, image.begin() + 422), "WXYZ");
      EXPECT_EQ(std::string(image.begin() + 426, image.begin() + 430), "1234");
      EXPECT_EQ((image[416] >> 1) & 7, 4);
      EXPECT_EQ((image[424] >> 1) & 7, 4);
      EXPECT_EQ(std::string(image.begin() + 768, image.begin() + 776), "WXYZ1234");
      EXPECT_EQ(image[37], 0xEE);
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
