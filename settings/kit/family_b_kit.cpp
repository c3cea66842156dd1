#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/strings/string_rows.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/report/family_b/family_b_report.h"

namespace tarnel {

const FamilyKit& FamilyBKit() {
  // Family B's pages, window and report texts come with their own layers.
  static const FamilyKit kit{
      .profile = FamilyBProfile(),
      .image = FamilyBImage(),
      .timings = ProtocolTimings::FamilyB(),
      .protocol = ProtocolRules::FamilyB(),
      .link = LinkFamilyRules::FamilyB(),
      .modelRules = FamilyBModelRules(),
      .fileFormat = kFamilyABFileFormat,
      .stringRows = strings::FamilyBRows(),
      .pages = &FamilyBPages(),
      .report = FamilyBReport(),
  };
  return kit;
}

}  // namespace tarnel
