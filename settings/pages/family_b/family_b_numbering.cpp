// Family B's page numbers (1 to 76): family A's without the rMQR page, so
// that 21, 25 and 28 are headings and 59 is page 34 again; 75 is the
// adapter sheet the adapter's categories lead to, and 76 the Bluetooth page
// item 1 leads to on a Bluetooth link. The adapter's three group items
// follow, as in family A.
#include <algorithm>

#include "settings/pages/family_a/family_a_tree.h"
#include "settings/pages/family_b/family_b_tree.h"

namespace tarnel::family_b {

std::vector<PageId> Numbering() {
  std::vector<PageId> numbers = family_a::Numbering();
  std::erase(numbers, PageId::RMQRCode);
  const auto sheet = std::find(numbers.begin(), numbers.end(), PageId::ChargerSheet);
  numbers.insert(sheet + 1, PageId::Bluetooth);
  return numbers;
}

}  // namespace tarnel::family_b
