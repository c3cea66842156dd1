/*
 * Assembles family A's kit from the pieces its layers supply, building it on the first call and
 * returning the same object afterwards.
 */
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/strings/string_rows.h"
#include "settings/kit/family_kit.h"
#include "settings/link/family_a/link_rules_a.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/report/family_a/family_a_report.h"

namespace tarnel {

const FamilyKit& FamilyAKit() {
  // Timings, protocol and link rules are held by value; profile, image, model rules, file format
  // and report are references. The designators must keep the order of FamilyKit's fields.
  static const FamilyKit kit{
      .profile = FamilyAProfile(),
      .image = FamilyAImage(),
      .timings = ProtocolTimingsA(),
      .protocol = ProtocolRulesA(),
      .link = LinkRulesA(),
      .modelRules = FamilyAModelRules(),
      .fileFormat = kFamilyABFileFormat,
      .stringRows = strings::FamilyARows(),
      .pages = &FamilyAPages(),
      .report = FamilyAReport(),
  };
  return kit;
}

}  // namespace tarnel
