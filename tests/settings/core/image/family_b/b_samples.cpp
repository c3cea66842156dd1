/*
 * Pairs family B's image description with a model's line count, for the tests.
 */
#include "b_samples.h"

#include "settings/core/image/family_b/family_b_image.h"

namespace tarnel::testing {

ParamImageEnv BEnv(int lines) { return ParamImageEnv(FamilyBImage(), lines); }

}  // namespace tarnel::testing
