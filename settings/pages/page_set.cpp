/*
 * Answers lookups in a family's page set by linear search, with null, 0 or PageId::None for what
 * is not there.
 */
#include "settings/pages/page_set.h"

#include <algorithm>

namespace tarnel {

int CategoryLayout::ItemCount() const {
  int n = 0;
  // Each slot counts as one besides its children: two slots with 0 and 3 children give 1 + 4 = 5.
  for (const TreeSlot& s : entries) n += 1 + static_cast<int>(s.children.size());
  return n;
}

const PageDeclaration* PageSet::Find(PageId id) const {
  for (const PageDeclaration* p : pages)
    if (p->id == id) return p;
  return nullptr;
}

const GroupEntry* PageSet::FindGroup(PageId id) const {
  for (const GroupEntry& g : groups)
    if (g.id == id) return &g;
  return nullptr;
}

int PageSet::Number(PageId id) const {
  if (id == PageId::None) return 0;
  const auto it = std::find(numbering.begin(), numbering.end(), id);
  return it == numbering.end() ? 0 : static_cast<int>(it - numbering.begin());
}

PageId PageSet::IdAt(int number) const {
  // Slot 0 stands for no page, so valid numbers run from 1 to HighestNumber().
  return number >= 1 && number < static_cast<int>(numbering.size())
             ? numbering[static_cast<size_t>(number)]
             : PageId::None;
}

}  // namespace tarnel
