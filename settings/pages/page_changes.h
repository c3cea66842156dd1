#pragma once
// A family's pages and page numbers as another family's with its changes.
#include "settings/core/by_difference.h"
#include "settings/pages/page_set.h"

namespace tarnel {

inline PageId PageIdOf(const PageDeclaration* page) { return page->id; }

using PageChanges = ByDifference<const PageDeclaration*, &PageIdOf>;
using NumberChanges = ByDifference<PageId, &RowIsKey<PageId>>;

}  // namespace tarnel
