/*
 * Builds family D's kit once, on the first call, and hands out that object from then on.
 */
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/report/family_d/family_d_report.h"

namespace tarnel {

const FamilyKit& FamilyDKit() {
  // Timings, protocol and link rules are value-initialised, so the defaults in those types decide
  // here; the empty span adds no texts to the string table.
  static const FamilyKit kit{
      .profile = FamilyDProfile(),
      .image = FamilyDImage(),
      .timings = ProtocolTimings{},
      .protocol = ProtocolRules{},
      .link = LinkFamilyRules{},
      .modelRules = FamilyDModelRules(),
      .fileFormat = kFamilyDFileFormat,
      .stringRows = {},
      .pages = &FamilyDPages(),
      .report = FamilyDReport(),
  };
  return kit;
}

}  // namespace tarnel
