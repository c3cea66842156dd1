#pragma once
// The parameter image of each family library: its line count from the
// family profile, its converter plan and the family's own steps around a
// conversion.
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/image/param_image_env.h"

namespace tarnel {

struct Step;
struct ModelRules;

struct ImageFamily {
  int lineCount;  // 16-byte lines of the image, as the family profile gives them
  std::span<const Step> plan;
  // Settles the fields the family derives before its settings are written
  // over a base image; null when there are none.
  void (*prepareWrite)(SETTINGS& settings) = nullptr;
  // Derives, after a read that passed, the fields the image holds only
  // indirectly; null when there are none.
  void (*afterRead)(SETTINGS& settings) = nullptr;
  // A model line count outside 1 to lineCount refuses the conversion
  // instead of being clamped.
  bool refusesOtherLineCounts = false;
  // The product rules the family's sections ask on the model's series; null
  // where no section asks one.
  const ModelRules& (*modelRules)() = nullptr;

  int ImageSize() const { return lineCount * kParamLineBytes; }
};

// An environment for a model whose parameter block fills the family's image.
ParamImageEnv WholeImageEnv(const ImageFamily& image);

}  // namespace tarnel
