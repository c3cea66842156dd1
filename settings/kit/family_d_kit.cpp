#include "settings/core/image/family_d/family_d_image.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/report/family_d/family_d_report.h"

namespace tarnel {

const FamilyKit& FamilyDKit() {
  static const FamilyKit kit{
      .profile = ProfileOf(Family::D),
      .image = FamilyDImage(),
      .timings = ProtocolTimings{},
      .protocol = ProtocolRules{},
      .link = LinkFamilyRules{},
      .modelRules = FamilyDModelRules(),
      .fileFormat = SettingFileFormatOf(Family::D),
      .stringRows = {},
      .pages = &FamilyDPages(),
      .report = FamilyDReport(),
  };
  return kit;
}

}  // namespace tarnel
