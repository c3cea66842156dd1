#include "tests/support/test_family_image.h"

#include "settings/core/image/codec_rows.h"

namespace tarnel::test_kit {
namespace {

constexpr Row kModeRows[] = {Bits(kTestModeByte, 0x80, TARNEL_FIELD(TchAndGo.highSpeed))};
constexpr Row kOneShotRows[] = {Bits(kTestOneShotByte, 0x01, TARNEL_FIELD(Triger.oneShot))};
constexpr Converter kMode{"TestMode", kModeRows};
constexpr Converter kOneShot{"TestOneShot", kOneShotRows};

bool LibraryOffersTriggerMode(const SETTINGS&, const SETTINGS& library) {
  return library.Triger.availMode == 1;
}

constexpr Step kPlan[] = {{&kMode},
                          {.converter = &kOneShot, .libraryGate = LibraryOffersTriggerMode}};

}  // namespace

const ImageFamily& TestFamilyImage() {
  static const ImageFamily image{ProfileOf(Family::D).paramImageLines, kPlan};
  return image;
}

}  // namespace tarnel::test_kit
