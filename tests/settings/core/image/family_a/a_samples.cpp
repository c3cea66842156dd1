/*
 * Builds the environment and the settings record that family A's tests start from, each made from
 * a shared base with the family's own values laid over it.
 */
#include "a_samples.h"

#include <cstring>

#include "settings/core/image/family_a/family_a_image.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {

ParamImageEnv AEnv(int lines, std::string_view series) {
  ParamImageEnv env(FamilyAImage(), lines);
  env.seriesName = series;
  return env;
}

SETTINGS FullyEnabledA(int interfaceType) {
  SETTINGS s = FullyEnabledRecord(interfaceType);
  s.ImageProcess.select = 1;
  std::strcpy(s.Bluetooth.connectData, "0123456789AB");
  return s;
}

}  // namespace tarnel::testing
