#include "settings/core/image/image_family.h"
#include "settings/kit/family_kit.h"

namespace tarnel {

const FamilyKit& FamilyAKit() {
  // Until family A's listing lands its report lists no category.
  static const ReportVariant kReport{};
  static const FamilyKit kit{
      .profile = ProfileOf(Family::A),
      .image = ImageFamilyOf(ProfileOf(Family::A)),
      .timings = ProtocolTimings::FamilyA(),
      .protocol = ProtocolRules::FamilyA(),
      .link = LinkFamilyRules::FamilyA(),
      .modelRules = FamilyAModelRules(),
      .fileFormat = SettingFileFormatOf(Family::A),
      .stringRows = {},
      .pages = nullptr,  // family A's pages come with its window
      .report = kReport,
  };
  return kit;
}

}  // namespace tarnel
