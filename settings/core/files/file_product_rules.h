#pragma once
// Product rules of the setting files, one table per family: the series names
// that older files imply, and the series whose older files take line 2 of the
// parameter image from the model's default file.
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel {

struct FileProductRules {
  std::span<const OldFileLabelRule> oldFileLabels;
  // Rows whose parameter-version label (the text before ':') is this, at this
  // version or later, complete line 2 of files older than that version.
  const char* line2Label;  // nullptr: no such rule
  const char* line2Version;
};

const FileProductRules& FileProductRulesOf(Family family);
const SettingFileFormat& SettingFileFormatOf(Family family);

}  // namespace tarnel
