// What the block of a Bluetooth reader with its charger says through the
// charger: the reader's own link.
#include <gtest/gtest.h>

#include <vector>

#include "codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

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

}  // namespace
}  // namespace tarnel::testing
