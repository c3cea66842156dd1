// Reads any block as a family-D, family-A or family-B parameter image under
// any model set-up, writes the settings back, and checks that no bit outside
// the owned map moved.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec_fixture.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"

using namespace tarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  // Family B's image (bit 0x40 of the sixth byte) and family A's (bit 0x02)
  // take a line count they accept; family D's clamps any.
  const bool familyB = data[5] & 0x40;
  const bool familyAB = familyB || (data[5] & 0x02);
  int lines = (data[0] << 8) | data[1];
  if (familyAB && (lines < 1 || lines > kParamImageLinesAB)) lines = 1 + lines % kParamImageLinesAB;
  ParamImageEnv env = familyB    ? ParamImageEnv(FamilyBImage(), lines)
                      : familyAB ? ParamImageEnv(FamilyAImage(), lines)
                                 : testing::DEnv();
  env.modelLineCount = lines;
  env.seriesName = familyB ? "SQB12-U" : (data[5] & 0x04) ? "WP43" : "RV41";
  env.py62CsMode = data[2] & 1;
  SETTINGS s = testing::FreshRecord();
  testing::SetAllAvail(s, data[2] >> 7);
  s.Head.interfaceType = data[3] % 4;
  s.Head.attachedCradle = data[4] & 1;
  s.UoSerial.hostInterface = data[4] >> 6;
  s.Serial.availRegisterPosiHex300 = (data[4] >> 1) & 1;
  s.Rss.availRssDetail = (data[4] >> 2) & 1;
  s.Light.availOnRead = (data[4] >> 3) & 1;
  s.Datacmp.availNewResultTrans = (data[4] >> 4) & 1;
  s.Markdig.availUsercodemark4 = data[5] & 1;
  s.Serial.availBluetoothSspHid = (data[5] >> 3) & 1;
  s.ImageProcess.availRead = (data[5] >> 4) & 1;
  s.MarkerPos.availMode2 = (data[5] >> 5) & 1;
  // A family-A or family-B record starts where its default file does:
  // connected by address (an adapter entry without a device text cannot be
  // written).
  if (familyAB) s.Bluetooth.connectKind = 1;
  data += 6;
  size -= 6;

  std::vector<uint8_t> image(env.family->ImageSize(), 0);
  std::memcpy(image.data(), data, size < image.size() ? size : image.size());
  if (!ParamImageToSettings(image, s, env)) std::abort();
  std::vector<uint8_t> out = image;
  if (!SettingsToParamImage(out, s, env)) std::abort();
  const std::vector<uint8_t> owned = OwnedBitsMap(env);
  for (size_t n = 0; n < out.size(); ++n)
    if ((out[n] ^ image[n]) & ~owned[n]) std::abort();
  return 0;
}
