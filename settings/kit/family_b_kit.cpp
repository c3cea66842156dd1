#include "settings/core/image/image_family.h"
#include "settings/kit/family_kit.h"

namespace tarnel {

const FamilyKit& FamilyBKit() {
  // Family B's pages, window texts and listing come with their own layers.
  static const ReportVariant kReport{};
  static const FamilyKit kit{
      .profile = ProfileOf(Family::B),
      .image = ImageFamilyOf(ProfileOf(Family::B)),
      .timings = ProtocolTimings::FamilyAB(),
      .protocol = ProtocolRules::FamilyB(),
      .link = LinkFamilyRules::FamilyB(),
      .modelRules = FamilyBModelRules(),
      .fileFormat = SettingFileFormatOf(Family::B),
      .stringRows = {},
      .pages = nullptr,
      .report = kReport,
  };
  return kit;
}

}  // namespace tarnel
