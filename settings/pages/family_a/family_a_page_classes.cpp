#include "settings/pages/family_a/family_a_page_classes.h"

#include <vector>

#include "settings/pages/adf/frame_adf.h"
#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"

namespace tarnel {

std::span<const PageClass> FamilyAPageClasses() {
  static const std::vector<PageClass> classes = [] {
    std::span<const PageClass> shared = FamilyDPageClasses();
    std::vector<PageClass> v(shared.begin(), shared.end());
    v.push_back({FamilyAPages().Find(PageId::Blv), &MakePage<CFrameBlv>});
    v.push_back({FamilyAPages().Find(PageId::Pellux), &MakePage<CFramePellux>});
    v.push_back({FamilyAPages().Find(PageId::Adf), &MakePage<CFrameAdf>});
    return v;
  }();
  return classes;
}

}  // namespace tarnel
