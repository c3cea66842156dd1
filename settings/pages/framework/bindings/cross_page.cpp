/*
 * Changes settings in the current record when a control of this page becomes ticked. Changed walks
 * the rules in order and applies those whose test holds, showing a warning first where the rule
 * has a text.
 */
#include "settings/pages/framework/bindings/cross_page.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class CrossPageBinding : public Binding {
 public:
  CrossPageBinding(int id, std::vector<CrossRule> rules, bool firstOnly)
      : id_(id), rules_(std::move(rules)), firstOnly_(firstOnly) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override {
    std::vector<int> out;
    for (const CrossRule& r : rules_)
      if (r.textId) out.push_back(r.textId);
    return out;
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != id_ || !ctx.controls.Checked(id_)) return;
    SETTINGS& current = ctx.host.CurrentSettings();
    for (const CrossRule& r : rules_) {
      // Tests read the live record, so a rule sees what earlier rules applied: if the first turns
      // a setting off, a later test for that setting fails.
      if (!r.when(current)) continue;
      if (r.textId)
        ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(r.textId),
                                 plat::MsgButtons::Ok, r.textId);
      r.apply(current);
      // Reached only after a rule was applied; a failed test does not end the run.
      if (firstOnly_) return;
    }
  }

 private:
  int id_;
  std::vector<CrossRule> rules_;
  bool firstOnly_;
};

}  // namespace

BindingPtr OnChosen(int id, std::vector<CrossRule> rules, bool firstOnly) {
  return std::make_shared<CrossPageBinding>(id, std::move(rules), firstOnly);
}

}  // namespace tarnel
