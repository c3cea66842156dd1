#include "settings/core/files/file_product_rules.h"

namespace tarnel {
namespace {

// The files of every family carry the same identification, so the labels that
// older files imply, the line-2 series and the charger-connected series are
// the same in each family.
constexpr OldFileLabelRule kOldFileLabels[] = {{"042", "RV41XS :"}, {"043", "RV41XH :"}};

constexpr FileProductRules kFamilyDRules{kOldFileLabels, "RV41XH ", "10", "KB3"};
constexpr FileProductRules kFamilyARules{kOldFileLabels, "RV41XH ", "10", "KB3"};
constexpr FileProductRules kFamilyBRules{kOldFileLabels, "RV41XH ", "10", "KB3"};

}  // namespace

const FileProductRules& FileProductRulesOf(Family family) {
  switch (family) {
    case Family::A:
      return kFamilyARules;
    case Family::B:
      return kFamilyBRules;
    case Family::D:
      break;
  }
  return kFamilyDRules;
}

const SettingFileFormat& SettingFileFormatOf(Family family) {
  return family == Family::D ? kFamilyDFileFormat : kFamilyABFileFormat;
}

}  // namespace tarnel
