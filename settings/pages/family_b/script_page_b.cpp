// ADF script page, family B: the landed page with one help text for every
// model (the [Z] line for the indicator LEDs and the beeper, the function
// keys).
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_page_ids.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/family_a/page_form.h"

namespace tarnel {

const PageDeclaration& PelluxPage();

namespace {

constexpr int kSyntax[] = {11148, ids::b::kScriptZLine};
constexpr int kKeys[] = {11149, 11162};

class ScriptHelpB : public Binding {
 public:
  std::vector<int> Controls() const override { return {script_ctl::kSyntax, script_ctl::kKeys}; }
  std::vector<int> TextIds() const override { return {kSyntax[0], kSyntax[1], kKeys[0], kKeys[1]}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(script_ctl::kSyntax,
                         LoadResString(kSyntax[0]) + LoadResString(kSyntax[1]));
    ctx.controls.SetText(script_ctl::kKeys, LoadResString(kKeys[0]) + LoadResString(kKeys[1]));
  }
};

}  // namespace

const PageDeclaration& FamilyBScriptPage() {
  static const PageDeclaration page =
      family_a::Form(PelluxPage(), {.added = {std::make_shared<ScriptHelpB>()}});
  return page;
}

}  // namespace tarnel
