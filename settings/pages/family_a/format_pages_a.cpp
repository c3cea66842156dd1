// Family A's forms of the data-format pages: prefix and suffix, header and
// terminator, and the scanner id. The message-layout strip always shows its
// BCC cell, and the header and terminator page leaves the adapter's strings
// to the adapter's own page.
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/framework/bindings/format_strip.h"

namespace tarnel {

const PageDeclaration& PrefixSuffixPage();
const PageDeclaration& HeaderTerminatorPage();
const PageDeclaration& ScannerIdPage();

namespace {

class BccCellShown : public Binding {
 public:
  std::vector<int> Controls() const override { return {strip::kBcc}; }
  void Texts(int, PageContext& ctx) const override { ctx.controls.SetVisible(strip::kBcc, true); }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetVisible(strip::kBcc, true);
  }
};

// What the landed page writes into the adapter's header and terminator on
// a store is put back as it was loaded.
class AdapterStringsKept : public Binding {
 public:
  std::vector<int> Controls() const override { return {strip::kHeader}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.Kept(strip::kHeader) = s.UoHeadTerm;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (const auto* kept =
            std::any_cast<decltype(s.UoHeadTerm)>(&ctx.controls.Kept(strip::kHeader)))
      s.UoHeadTerm = *kept;
  }
};

PageDeclaration WithBcc(const PageDeclaration& landed) {
  PageDeclaration page = landed;
  page.bindings.push_back(std::make_shared<BccCellShown>());
  return page;
}

}  // namespace

std::vector<const PageDeclaration*> FamilyAFormatPages() {
  static const PageDeclaration prefixSuffix = WithBcc(PrefixSuffixPage());
  static const PageDeclaration headTerm = [] {
    PageDeclaration page = WithBcc(HeaderTerminatorPage());
    page.bindings.push_back(std::make_shared<AdapterStringsKept>());
    return page;
  }();
  static const PageDeclaration scannerId = WithBcc(ScannerIdPage());
  return {&prefixSuffix, &headTerm, &scannerId};
}

}  // namespace tarnel
