/*
 * Turns down a radio the current record rules out, after the click has already ticked it: the user
 * gets the error text, then the tick moves to the fallback radio.
 */
#include "settings/pages/framework/bindings/refusal.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {

namespace {

class RefusalBinding : public Binding {
 public:
  explicit RefusalBinding(RefusalDecl d) : d_(d) {}
  std::vector<int> TextIds() const override { return {d_.textId}; }
  void Changed(int id, PageContext& ctx) const override {
    const SETTINGS& current = ctx.host.CurrentSettings();
    // The Checked test skips a notice about the radio when it is not the one ticked.
    if (id != d_.refusedId(current) || !ctx.controls.Checked(id) || !d_.blocked(current)) return;
    ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(d_.textId), plat::MsgButtons::Ok,
                             d_.textId);
    ctx.controls.SetChecked(id, false);
    ctx.controls.SetChecked(d_.fallbackId(current), true);
  }

 private:
  RefusalDecl d_;
};

}  // namespace

BindingPtr RefuseChoice(RefusalDecl decl) { return std::make_shared<RefusalBinding>(decl); }

}  // namespace tarnel
