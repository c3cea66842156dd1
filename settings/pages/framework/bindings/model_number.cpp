#include "settings/pages/framework/bindings/model_number.h"

#include <algorithm>
#include <string>

#include "settings/core/checks/field_checks.h"
#include "settings/pages/framework/page_model.h"

namespace tarnel {
namespace {

class ModelNumberBinding : public Binding {
 public:
  ModelNumberBinding(int id, FieldRef field, std::string_view rule, NumberRange holds,
                     NumberRange otherwise)
      : id_(id), field_(field), rule_(rule), holds_(holds), otherwise_(otherwise) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(id_, std::to_string(field_.get(s)));
  }
  // An empty box (never loaded) leaves the field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const std::string text = ctx.controls.Text(id_);
    if (!text.empty()) field_.set(s, std::atoi(text.c_str()));
  }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetTextLimit(id_, Range(ctx).chars);
  }
  bool Validate(PageContext& ctx) const override {
    const NumberRange r = Range(ctx);
    auto edit = ctx.controls.Edit(id_);
    if (CheckEditRange(ctx.Ui(), *edit, r.low, r.high, field_.get(ctx.host.ModelDefaults()), true,
                       true))
      return true;
    ctx.controls.Focus(id_);
    return false;
  }
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == id_) Validate(ctx);
  }
  // Values every model takes.
  void Sample(SETTINGS& s, int shift) const override {
    const int low = std::max(holds_.low, otherwise_.low);
    const int high = std::min(holds_.high, otherwise_.high);
    field_.set(s, low + shift % (high - low + 1));
  }

 private:
  NumberRange Range(PageContext& ctx) const {
    const PageModel m = ctx.host.Model();
    return m.rules && m.rules->In(rule_, m.Series()) ? holds_ : otherwise_;
  }
  int id_;
  FieldRef field_;
  std::string_view rule_;
  NumberRange holds_, otherwise_;
};

}  // namespace

BindingPtr ModelNumber(int id, FieldRef field, std::string_view rule, NumberRange whenHolds,
                       NumberRange otherwise) {
  return std::make_shared<ModelNumberBinding>(id, field, rule, whenHolds, otherwise);
}

}  // namespace tarnel
