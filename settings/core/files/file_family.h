#pragma once
// The pieces of a family that its setting files and default files read:
// the profile (record and factory values), the image codec, the product
// rules and the file format. The family's kit hands them down.
#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/image/image_family.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

struct FileFamily {
  const FamilyProfile* profile;
  const ImageFamily* image;
  const ModelRules* modelRules;
  const SettingFileFormat* fileFormat;
};

}  // namespace tarnel
