#pragma once
// Values of the model definition that live outside the settings record and
// keep their value until the next definition is read.
#include <string>

namespace tarnel {

struct ModelWideValues {
  bool CompressSettingCodes = false;  // setting barcodes built compressed
  bool Py62SpMode = false;
  bool Py62CsMode = false;
  // Names of the reader's sound device: caption, upper-case and lower-case.
  std::string SoundDeviceWord[3];
};

ModelWideValues& LibraryModelValues();

}  // namespace tarnel
