// oLV page, family B: a load explains the loaded edit mode, as choosing it
// does, instead of starting with an empty note.
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/note.h"

namespace tarnel {

const PageDeclaration& OlvPage();

const PageDeclaration& FamilyBOlvPage() {
  constexpr auto kEditMode = Field<&SETTINGS::oLV, &oLVValues::editMode>();
  static const PageDeclaration page = family_a::Form(
      OlvPage(), {.bindings = {{{ctl::kNoteBox}, LoadNote(kEditMode, {11869, 11870, 12181}, 0)}}});
  return page;
}

}  // namespace tarnel
