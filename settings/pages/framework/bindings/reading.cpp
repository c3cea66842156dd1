#include "settings/pages/framework/bindings/reading.h"

#include <algorithm>

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

constexpr int kTextRefuseDisable = 10530;
constexpr int kTextRefuseDefault = 10694;

class ReadingBinding : public Binding {
 public:
  ReadingBinding(std::vector<ReadingRule> rules, bool commit)
      : rules_(std::move(rules)), commit_(commit) {}

  std::vector<int> Controls() const override {
    std::vector<int> out;
    for (const ReadingRule& r : rules_) out.insert(out.end(), {r.disabledId, r.enabledId});
    return out;
  }
  std::vector<int> TextIds() const override { return {kTextRefuseDisable, kTextRefuseDefault}; }

  void Changed(int id, PageContext& ctx) const override {
    for (const ReadingRule& r : rules_) {
      if (id == r.disabledId && ctx.controls.Checked(id)) Disabled(r, ctx);
      if (id == r.enabledId && ctx.controls.Checked(id)) {
        ctx.host.SetPageIcon(Index(ctx.page), 1);
        if (commit_) ctx.host.CommitCurrentPage();
      }
    }
  }

  bool CheckDefault(PageContext& ctx) const override {
    for (const ReadingRule& r : rules_) {
      if (r.reading.get(ctx.host.ModelDefaults()) == r.offValue &&
          ctx.host.IsCodeTypeUsedElsewhere(ctx.host.CurrentSettings(), r.codeType)) {
        ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDefault),
                                 plat::MsgButtons::Ok, kTextRefuseDefault);
        return false;
      }
    }
    return true;
  }

 private:
  void Disabled(const ReadingRule& r, PageContext& ctx) const {
    if (ctx.host.IsCodeTypeUsedElsewhere(ctx.host.CurrentSettings(), r.codeType)) {
      ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDisable),
                               plat::MsgButtons::Ok, kTextRefuseDisable);
      ctx.controls.SetChecked(r.enabledId, true);
      return;
    }
    const bool any = std::any_of(rules_.begin(), rules_.end(), [&](const ReadingRule& o) {
      return ctx.controls.Checked(o.enabledId);
    });
    ctx.host.SetPageIcon(Index(ctx.page), any ? 1 : 0);
  }

  std::vector<ReadingRule> rules_;
  bool commit_;
};

}  // namespace

BindingPtr Readings(std::vector<ReadingRule> rules, bool commitOnEnable) {
  return std::make_shared<ReadingBinding>(std::move(rules), commitOnEnable);
}

}  // namespace tarnel
