// Decoder page, family B: family A's form without the QR FP1 option and
// the fourth option group with its late options, and with family B's
// explanation of the glossy surface mode. Where family A keeps its position
// code, box 1019 holds the sixth type level, as the family's block does.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/core/strings/family_b_page_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"

namespace tarnel {

const PageDeclaration& FamilyADecodePage();

const PageDeclaration& FamilyBDecodePage() {
  constexpr auto kMode = Field<&SETTINGS::Decode, &DecodeValues::readingMode>();
  static const PageDeclaration page = family_a::Form(
      FamilyADecodePage(),
      {.bindings = {{{1019},
                     Number(1019, FieldAt<&SETTINGS::Decode, &DecodeValues::typeLevel, 4>(), 0,
                            15)}},
       .dropControls = {1036, 1270, 1037, 1040, 1041, 1042, 1043},
       .dropTexts = {ids::a::kGlossyNote},
       .added = {Note(1007, ids::b::kGlossyNote), LoadNote(kMode, {0}, ids::b::kGlossyNote)}});
  return page;
}

}  // namespace tarnel
