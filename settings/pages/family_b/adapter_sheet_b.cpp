// Adapter picture page, family B: family A's sheet with both adapter
// switches, the UO42/UO41 one and the UO52 one, and the set-up steps after
// the reader's update that family A gives its LM41 series, naming the
// reader's own series.
#include <string>
#include <string_view>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/family_a/page_form.h"

namespace tarnel {
namespace {

constexpr int kAdapterSheetBUo42Uo41 = 1026, kAdapterSheetBUo52 = 1027,
              kAdapterSheetBInstruction = 1147;
// The reader the shared set-up steps were written for, and the switch they
// name.
constexpr std::string_view kStepsReader = "LM41";
constexpr int kStepsSwitch = 62130;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class BothAdapters : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {kAdapterSheetBUo42Uo41, kAdapterSheetBUo52};
  }
  std::vector<int> TextIds() const override { return {11184, ids::b::kUo52Setup}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(kAdapterSheetBUo42Uo41, LoadResString(11184));
    ctx.controls.SetText(kAdapterSheetBUo52, LoadResString(ids::b::kUo52Setup));
    ctx.controls.SetVisible(kAdapterSheetBUo52, true);
    // The steps name the switch the sheet shows, not family A's single one,
    // and the reader the user has: its own series.
    std::string steps = ctx.controls.Text(kAdapterSheetBInstruction);
    ReplaceAll(steps, LoadResString(kStepsSwitch), LoadResString(11184));
    ctx.controls.SetText(kAdapterSheetBInstruction, steps);
    const std::string_view series = ctx.host.Model().Series();
    if (series.empty()) return;
    ReplaceAll(steps, std::string(kStepsReader), std::string(series));
    ctx.controls.SetText(kAdapterSheetBInstruction, steps);
  }
};

}  // namespace

const PageDeclaration& FamilyBAdapterSheetPage() {
  static const PageDeclaration page = family_a::Form(*FamilyAPages().Find(PageId::ChargerSheet),
                                                     {.added = {std::make_shared<BothAdapters>()}});
  return page;
}

}  // namespace tarnel
