#pragma once
// Values of the model definition that live outside the settings record; the
// window keeps those of the applied model.
#include <string>

namespace tarnel {

struct ModelWideValues {
  bool CompressSettingCodes = false;  // setting barcodes built compressed
  bool Py62SpMode = false;
  bool Py62CsMode = false;
  // The applied row's series name (model-list column 3): the converters of
  // the families whose rules go by series ask their rules with it.
  std::string seriesName;
  // Names of the reader's sound device: caption, upper-case and lower-case.
  std::string SoundDeviceWord[3];
};

}  // namespace tarnel
