#include "settings/kit/family_kit.h"
#include "settings/pages/family_d/family_d_pages.h"

namespace tarnel {

const FamilyKit& FamilyDKit() {
  static const FamilyKit kit{
      .profile = ProfileOf(Family::D),
      .image = FamilyDImage(),
      .timings = ProtocolTimings::FamilyD(),
      .link = LinkFamilyRules::FamilyD(),
      .fileRules = FileProductRulesOf(Family::D),
      .fileFormat = SettingFileFormatOf(Family::D),
      .stringRows = {},
      .pages = &FamilyDPages(),
      .report = &ReportVariantOf(Family::D),
  };
  return kit;
}

}  // namespace tarnel
