#include "settings/core/image/image_family.h"
#include "settings/core/strings/string_rows.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"

namespace tarnel {

const FamilyKit& FamilyBKit() {
  // Family B's listing comes with its own layer.
  static const ReportVariant kReport{};
  static const FamilyKit kit{
      .profile = ProfileOf(Family::B),
      .image = ImageFamilyOf(ProfileOf(Family::B)),
      .timings = ProtocolTimings::FamilyB(),
      .protocol = ProtocolRules::FamilyB(),
      .link = LinkFamilyRules::FamilyB(),
      .modelRules = FamilyBModelRules(),
      .fileFormat = SettingFileFormatOf(Family::B),
      .stringRows = strings::FamilyBRows(),
      .pages = &FamilyBPages(),
      .report = kReport,
  };
  return kit;
}

}  // namespace tarnel
