/*
 * Runs a family's plan of converters over one parameter image, in the direction asked for. A write
 * checks and copies the base, lets the family prepare the record and then runs the plan over the
 * copy. A read runs the same plan and hands the record to the family's hook only when it passed.
 * The owned-bits map walks the same rows without converting anything.
 */
#include "settings/core/image/param_image_codec.h"

#include <algorithm>

#include "settings/core/image/group_converters.h"

namespace tarnel {
namespace {

// A longer buffer fits. Where the family refuses other line counts, a lineCount of 20 would admit
// 1 to 20 and turn away 0 and 21.
bool ImageFits(std::span<const uint8_t> image, const ParamImageEnv& env) {
  if (env.family == nullptr || image.data() == nullptr ||
      static_cast<int>(image.size()) < env.family->ImageSize())
    return false;
  return !env.family->refusesOtherLineCounts ||
         (env.modelLineCount >= 1 && env.modelLineCount <= env.family->lineCount);
}

}  // namespace

bool ConvertParamImage(std::span<uint8_t> image, SETTINGS& settings, int direction,
                       const ParamImageEnv& env) {
  if (direction != kDirWrite && direction != kDirRead) return false;
  if (!ImageFits(image, env)) return false;
  CodecRun run{image.data(), env.family->ImageSize(), settings, direction, env};
  bool passed = true;
  // The converter call stands left of the &&, so it still runs after an earlier failure. A step
  // that StepRuns turns down leaves the result alone.
  for (const Step& step : env.family->plan)
    if (StepRuns(run, step)) passed = RunConverter(run, *step.converter) && passed;
  return passed;
}

bool SettingsToParamImage(std::span<uint8_t> image, SETTINGS& settings, const ParamImageEnv& env) {
  return ConvertParamImage(image, settings, kDirWrite, env);
}

bool WriteParamImageFromBase(std::span<const uint8_t> base, std::span<uint8_t> out,
                             SETTINGS& settings, const ParamImageEnv& env) {
  // Both buffers are checked before the copy, so an unfit one leaves `out` and the record
  // untouched.
  if (!ImageFits(base, env) || !ImageFits(out, env)) return false;
  std::copy_n(base.begin(), env.family->ImageSize(), out.begin());
  // The hook must come before the plan, whose converters take their values from this record.
  if (env.family->prepareWrite) env.family->prepareWrite(settings);
  return SettingsToParamImage(out, settings, env);
}

bool ParamImageToSettings(std::span<const uint8_t> image, SETTINGS& settings,
                          const ParamImageEnv& env) {
  // Reading never writes the image; the cast only shares the row machinery.
  std::span<uint8_t> view(const_cast<uint8_t*>(image.data()), image.size());
  // After a failure the record may already hold what other converters read, without the derived
  // fields.
  if (!ConvertParamImage(view, settings, kDirRead, env)) return false;
  if (env.family->afterRead) env.family->afterRead(settings);
  return true;
}

std::vector<uint8_t> OwnedBitsMap(const ParamImageEnv& env) {
  const int size = env.family->ImageSize();
  std::vector<uint8_t> owned(size, 0);
  for (const Step& step : env.family->plan) {
    step.converter->ForEachRow([&](const Row& row) {
      if (row.access == Access::ReadOnly) return;
      // This stands before the mask test because a row with mask 0 can still own bits through its
      // function.
      if (row.extraOwned) row.extraOwned(owned.data(), size, env);
      if (row.mask == 0) return;
      int first = row.byte;
      if (row.place == Place::LineByte) first += LastLineLineByte(env);
      if (row.place == Place::InfoByte) first += LastLineInfoByte(env);
      const int count = row.kind == Kind::Word16 ? 2 : row.count;
      // An Alt300 row at byte 310 marks 310 and 710. Other rows pass twice with shift 0, which ORs
      // in the same bits again.
      for (int shift : {0, row.place == Place::Alt300 ? 400 : 0}) {
        for (int i = 0; i < count; ++i) {
          const int n = first + shift + i;
          if (n >= 0 && n < size) owned[n] |= row.mask;
        }
      }
    });
  }
  return owned;
}

}  // namespace tarnel
