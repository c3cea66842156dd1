/*
 * Extends family D's list of page classes with family A's own buzzer, Pellux and ADF pages,
 * pairing each declaration found in the family A page set with the MakePage function of its class.
 */
#include "settings/pages/family_a/family_a_page_classes.h"

#include <vector>

#include "settings/pages/adf/frame_adf.h"
#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"

namespace tarnel {

// The span looks into the static vector, which therefore has to outlive the call. The first call
// also needs the family A page set and builds it through FamilyAPages() if it does not exist yet.
std::span<const PageClass> FamilyAPageClasses() {
  using C = PageClassChanges;
  // Family D's classes, with this family's own pages of those kinds after them.
  static const std::vector<PageClass> classes =
      C::Apply(FamilyDPageClasses(),
               {C::Append({FamilyAPages().Find(PageId::Blv), &MakePage<CFrameBlv>}),
                C::Append({FamilyAPages().Find(PageId::Pellux), &MakePage<CFramePellux>}),
                C::Append({FamilyAPages().Find(PageId::Adf), &MakePage<CFrameAdf>})});
  return classes;
}

}  // namespace tarnel
