/*
 * Maps two settings to one bit each of the parameter image, through a plan of two converters that
 * serves both writing and reading. The second step depends on the library's trigger mode.
 */
#include "tests/support/test_family_image.h"

#include "settings/core/image/codec_rows.h"
#include "tests/support/test_family_profile.h"

namespace tarnel::test_kit {
namespace {

// The one-shot switch is one bit: its section refuses any other value.
void OneShotBit(CodecRun& run, const Row& row) {
  if (!run.writing()) return SetField(row, run.s, ImgGet(run, kTestOneShotByte, 0x01));
  // Checked before the write because one bit cannot hold more: 2 has no bit under mask 0x01 and
  // would look like 0, so the section fails instead.
  const int32_t value = GetField(row, run.s);
  if (value < 0 || value > 1) return run.FailSection();
  ImgPut(run, kTestOneShotByte, 0x01, value);
}

constexpr Row kModeRows[] = {Bits(kTestModeByte, 0x80, TARNEL_FIELD(TchAndGo.highSpeed))};
constexpr Row kOneShotRows[] = {
    Custom(kTestOneShotByte, 0x01, OneShotBit, TARNEL_FIELD(Triger.oneShot))};
constexpr Converter kMode{"TestMode", kModeRows};
constexpr Converter kOneShot{"TestOneShot", kOneShotRows};

// Looks only at the library's record; the settings being converted have no say.
bool LibraryOffersTriggerMode(const SETTINGS&, const SETTINGS& library) {
  return library.Triger.availMode == 1;
}

constexpr Step kPlan[] = {{&kMode},
                          {.converter = &kOneShot, .libraryGate = LibraryOffersTriggerMode}};

}  // namespace

const ImageFamily& TestFamilyImage() {
  static const ImageFamily image{kTestImageLines, kPlan};
  return image;
}

}  // namespace tarnel::test_kit
