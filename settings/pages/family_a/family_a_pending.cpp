// What family A's window knows of the pages whose family-A form is not
// built yet: their class, template and tree text. A page's entry leaves this
// list when its declaration joins the page set.
#include "settings/pages/family_a/family_a_pages.h"

namespace tarnel {
namespace {

struct Fact {
  PageId id;
  const char* className;
  int dialogId;
  int textId;
};

constexpr Fact kFacts[] = {
    {PageId::WbReversal, "CFrameWbReversal", 179, 10513},
    {PageId::Light, "CFrameLight", 211, 11072},
    {PageId::Markdig, "CFrameMarkdig", 145, 11040},
    {PageId::AutoSenseLevel, "CFrameAutoSenseLevel", 249, 11580},
};

std::vector<PageDeclaration> Make() {
  std::vector<PageDeclaration> v;
  for (const Fact& f : kFacts) {
    PageDeclaration& p = v.emplace_back();
    p.id = f.id;
    p.className = f.className;
    p.dialogId = f.dialogId;
    p.treeTextId = f.textId;
  }
  // The maintenance heading's double-read page is page 35's object.
  PageDeclaration& again = v.emplace_back();
  again.id = PageId::Read2preventSpecific;
  again.className = "CFrameRead2prevent";
  again.dialogId = 188;
  again.treeTextId = 10616;
  again.sameObjectAs = PageId::Read2prevent;
  return v;
}

}  // namespace

const std::vector<PageDeclaration>& FamilyAPendingPages() {
  static const std::vector<PageDeclaration> pages = Make();
  return pages;
}

}  // namespace tarnel
