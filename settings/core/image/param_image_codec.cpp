#include "settings/core/image/param_image_codec.h"

#include <algorithm>

#include "settings/core/image/group_converters.h"

namespace tarnel {
namespace {

bool ImageFits(std::span<const uint8_t> image, const ParamImageEnv& env) {
  return env.family != nullptr && image.data() != nullptr &&
         static_cast<int>(image.size()) >= env.family->imageSize;
}

// Reading tells from the adapter fields whether the reader talks through its
// cradle and as what kind of device.
void ApplyCradleFixup(SETTINGS& s) {
  if (s.Head.interfaceType != 2 || s.Head.attachedCradle == 0) return;
  if (s.Bluetooth.connectionDevice == 0) {
    s.Head.viaCradle = 1;
    s.Bluetooth.profile = Uo41HostInterface(s) == 3 ? 1 : 0;
  } else {
    s.Head.viaCradle = 0;
    s.Bluetooth.profile = s.Bluetooth.service == 1 ? 1 : 0;
  }
}

}  // namespace

bool ConvertParamImage(std::span<uint8_t> image, SETTINGS& settings, int direction,
                       const ParamImageEnv& env) {
  if (direction != kDirWrite && direction != kDirRead) return false;
  if (!ImageFits(image, env)) return false;
  CodecRun run{image.data(), env.family->imageSize, settings, direction, env};
  for (const Step& step : env.family->plan) {
    if (step.gate && !step.gate(settings)) continue;
    RunConverter(run, *step.converter);
  }
  return true;
}

bool SettingsToParamImage(std::span<uint8_t> image, SETTINGS& settings, const ParamImageEnv& env) {
  return ConvertParamImage(image, settings, kDirWrite, env);
}

bool WriteParamImageFromBase(std::span<const uint8_t> base, std::span<uint8_t> out,
                             SETTINGS& settings, const ParamImageEnv& env) {
  if (!ImageFits(base, env) || !ImageFits(out, env)) return false;
  std::copy_n(base.begin(), env.family->imageSize, out.begin());
  if (settings.Head.interfaceType == 2 && settings.Head.attachedCradle != 0) {
    settings.Bluetooth.settingsChange = 0;
    if (settings.Head.viaCradle) {
      settings.Bluetooth.connectionDevice = 0;
      Uo41HostInterface(settings) = settings.Bluetooth.profile == 1 ? 3 : 2;
    }
  }
  return SettingsToParamImage(out, settings, env);
}

bool ParamImageToSettings(std::span<const uint8_t> image, SETTINGS& settings,
                          const ParamImageEnv& env) {
  // Reading never writes the image; the cast only shares the row machinery.
  std::span<uint8_t> view(const_cast<uint8_t*>(image.data()), image.size());
  if (!ConvertParamImage(view, settings, kDirRead, env)) return false;
  if (env.family->cradleFixup) ApplyCradleFixup(settings);
  return true;
}

std::vector<uint8_t> OwnedBitsMap(const ParamImageEnv& env) {
  const int size = env.family->imageSize;
  std::vector<uint8_t> owned(size, 0);
  for (const Step& step : env.family->plan) {
    for (const Row& row : step.converter->rows) {
      if (row.access == Access::ReadOnly) continue;
      if (row.extraOwned) row.extraOwned(owned.data(), size, env);
      if (row.mask == 0) continue;
      int first = row.byte;
      if (row.place == Place::LineByte) first += LastLineLineByte(env);
      if (row.place == Place::InfoByte) first += LastLineInfoByte(env);
      const int count = row.kind == Kind::Word16 ? 2 : row.count;
      for (int shift : {0, row.place == Place::Alt300 ? 400 : 0}) {
        for (int i = 0; i < count; ++i) {
          const int n = first + shift + i;
          if (n >= 0 && n < size) owned[n] |= row.mask;
        }
      }
    }
  }
  return owned;
}

}  // namespace tarnel
