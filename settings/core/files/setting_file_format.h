#pragma once
// What differs between the families in the setting files: the format version
// written under [QUORELL_2D] and the number of parameter-image lines.
#include <cstddef>

#include "settings/core/family_profile.h"

namespace tarnel {

struct SettingFileFormat {
  const char* formatVersion;
  int maxLines;  // lines of 16 bytes in the parameter image
  size_t ImageBytes() const { return static_cast<size_t>(maxLines) * kParamLineBytes; }
};

// A file holds as many Data lines as the family's image has lines.
inline constexpr SettingFileFormat kFamilyDFileFormat{"3.26.3", kParamImageLinesD};
inline constexpr SettingFileFormat kFamilyABFileFormat{"3.26.2", kParamImageLinesAB};

inline constexpr int kImageLineBytes = kParamLineBytes;

// The format version the agent library writes under [QUORELL_2D].
inline constexpr const char* kAgentFileFormatVersion = "1.0.0";

}  // namespace tarnel
