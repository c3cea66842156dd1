/*
 * Pairs three page declarations, found by id in family D's page set, with the function that makes
 * each one's own window class.
 */
#include "settings/pages/family_d/family_d_page_classes.h"

#include <vector>

#include "settings/pages/adf/frame_adf.h"
#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"

namespace tarnel {

std::span<const PageClass> FamilyDPageClasses() {
  // Static because the returned span owns nothing: a local vector would leave it dangling.
  static const std::vector<PageClass> classes = {
      {FamilyDPages().Find(PageId::Pellux), &MakePage<CFramePellux>},
      {FamilyDPages().Find(PageId::Adf), &MakePage<CFrameAdf>},
      {FamilyDPages().Find(PageId::Blv), &MakePage<CFrameBlv>},
  };
  return classes;
}

}  // namespace tarnel
