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
    {PageId::QrCode, "CFrameQrCode", 171, 10507},
    {PageId::DataMatrix, "CFrameDataMatrix", 173, 10509},
    {PageId::UpceanAddon, "CFrameUpceanAddon", 219, 11261},
    {PageId::Code128, "CFrameCode128", 147, 10020},
    {PageId::Ean128, "CFrameEan128", 150, 11651},
    {PageId::Rss, "CFrameRss", 185, 11644},
    {PageId::Composite, "CFrameComposite", 186, 10604},
    {PageId::Ocr, "CFrameOcr", 198, 10745},
    {PageId::Magickey, "CFrameMagickey", 143, 10121},
    {PageId::Datacmp, "CFrameDatacmp", 146, 10133},
    {PageId::Adf, "CFrameAdf", 184, 10517},
    {PageId::Pellux, "CFramePellux", 213, 11123},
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
