#include "settings/core/files/file_product_rules.h"

namespace tarnel {
namespace {

constexpr OldFileLabelRule kFamilyAOldLabels[] = {{"042", "TLA20S :"}, {"043", "TLA20H :"}};

constexpr FileProductRules kFamilyDRules{{}, nullptr, nullptr};
constexpr FileProductRules kFamilyARules{kFamilyAOldLabels, "TLA20H ", "10"};
constexpr FileProductRules kFamilyBRules{{}, nullptr, nullptr};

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
