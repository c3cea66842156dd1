/*
 * Binds family B's profile, image, rules, pages and report into one kit, created on the first call
 * and shared by later ones.
 */
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/strings/string_rows.h"
#include "settings/kit/family_kit.h"
#include "settings/link/family_b/link_rules_b.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/report/family_b/family_b_report.h"

namespace tarnel {

// The file format object is the one family A's kit names too, so a change to it reaches both
// families' setting files.
const FamilyKit& FamilyBKit() {
  // Family B's pages, window and report texts come with their own layers.
  static const FamilyKit kit{
      .profile = FamilyBProfile(),
      .image = FamilyBImage(),
      .timings = ProtocolTimingsB(),
      .protocol = ProtocolRulesB(),
      .link = LinkRulesB(),
      .modelRules = FamilyBModelRules(),
      .fileFormat = kFamilyABFileFormat,
      .stringRows = strings::FamilyBRows(),
      .pages = &FamilyBPages(),
      .report = FamilyBReport(),
  };
  return kit;
}

}  // namespace tarnel
