#include "settings/pages/family_b/family_b_page_classes.h"

#include <vector>

#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/family_a/family_a_page_classes.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"

namespace tarnel {

std::span<const PageClass> FamilyBPageClasses() {
  static const std::vector<PageClass> classes = [] {
    std::span<const PageClass> shared = FamilyAPageClasses();
    std::vector<PageClass> v(shared.begin(), shared.end());
    v.push_back({FamilyBPages().Find(PageId::Blv), &MakePage<CFrameBlv>});
    v.push_back({FamilyBPages().Find(PageId::Pellux), &MakePage<CFramePellux>});
    return v;
  }();
  return classes;
}

}  // namespace tarnel
