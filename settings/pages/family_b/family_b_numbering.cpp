// Family B's page numbers (1 to 76): family A's without the rMQR page, so
// that 21, 25 and 28 are headings and 59 is page 34 again; 75 is the
// adapter sheet the adapter's categories lead to, and 76 the Bluetooth page
// item 1 leads to on a Bluetooth link. The adapter's three group items
// follow, as in family A.
#include "settings/pages/family_a/family_a_tree.h"
#include "settings/pages/family_b/family_b_tree.h"
#include "settings/pages/page_changes.h"

namespace tarnel::family_b {

std::vector<PageId> Numbering() {
  using C = NumberChanges;
  return C::Apply(family_a::Numbering(), {C::Remove(PageId::RMQRCode),
                                          C::AddAfter(PageId::ChargerSheet, PageId::Bluetooth)});
}

}  // namespace tarnel::family_b
