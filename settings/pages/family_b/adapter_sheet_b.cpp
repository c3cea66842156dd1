// Adapter picture page, family B: family A's sheet with both adapter
// switches, the UO42/UO41 one and the UO52 one, as family D names them.
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/all.h"

namespace tarnel {
namespace {

constexpr int kUo42Uo41 = 1026, kUo52 = 1027;

class BothAdapters : public Binding {
 public:
  std::vector<int> Controls() const override { return {kUo42Uo41, kUo52}; }
  std::vector<int> TextIds() const override { return {11184, 11858}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(kUo42Uo41, LoadResString(11184));
    ctx.controls.SetText(kUo52, LoadResString(11858));
    ctx.controls.SetVisible(kUo52, true);
  }
};

}  // namespace

const PageDeclaration& FamilyBAdapterSheetPage() {
  static const PageDeclaration page = family_a::Form(*FamilyAPages().Find(PageId::ChargerSheet),
                                                     {.added = {std::make_shared<BothAdapters>()}});
  return page;
}

}  // namespace tarnel
