#include "settings/pages/family_b/family_b_page_classes.h"

#include <vector>

#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/family_a/family_a_page_classes.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"

namespace tarnel {

std::span<const PageClass> FamilyBPageClasses() {
  using C = PageClassChanges;
  // Family A's classes, with this family's own pages of those kinds after them.
  static const std::vector<PageClass> classes =
      C::Apply(FamilyAPageClasses(),
               {C::Append({FamilyBPages().Find(PageId::Blv), &MakePage<CFrameBlv>}),
                C::Append({FamilyBPages().Find(PageId::Pellux), &MakePage<CFramePellux>})});
  return classes;
}

}  // namespace tarnel
