// Family B's adapter RS-232C page: the landed page, refusing 7 data bits
// without parity in family B's words.
#include "settings/core/strings/family_b_ids.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

PageDeclaration UoSerialPageRefusing(int refusedText);

const PageDeclaration& FamilyBUoSerialPage() {
  static const PageDeclaration page = UoSerialPageRefusing(ids::b::kUo52Refused);
  return page;
}

}  // namespace tarnel
