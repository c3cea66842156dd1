/*
 * Adapts the number box to limits that depend on the applied model. Range makes the choice anew at
 * each call, and Enable uses it to set how many characters the box accepts, so a change of model
 * needs no new binding.
 */
#include "settings/pages/framework/bindings/model_number.h"

#include <algorithm>

#include "settings/pages/framework/bindings/number_box.h"
#include "settings/pages/framework/page_model.h"

namespace tarnel {
namespace {

class ModelNumberBinding : public NumberBox {
 public:
  ModelNumberBinding(int id, FieldRef field, std::string_view rule, NumberRange holds,
                     NumberRange otherwise)
      : NumberBox(id, field, true), rule_(rule), holds_(holds), otherwise_(otherwise) {}
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetTextLimit(id_, Range(ctx).chars);
  }
  // Values every model takes.
  void Sample(SETTINGS& s, int shift) const override {
    // The overlap of both ranges, which must not be empty: 0..99 and 10..50 give 10..50, and shift
    // 45 gives 10 + 45 % 41 = 14.
    const int low = std::max(holds_.low, otherwise_.low);
    const int high = std::min(holds_.high, otherwise_.high);
    field_.set(s, low + shift % (high - low + 1));
  }

 private:
  NumberRange Range(PageContext& ctx) const override {
    const PageModel m = ctx.host.Model();
    // A model without rules gets the `otherwise` range.
    return m.rules && m.rules->In(rule_, m.Series()) ? holds_ : otherwise_;
  }
  // A view, not a copy; the name must outlive the binding.
  std::string_view rule_;
  NumberRange holds_, otherwise_;
};

}  // namespace

BindingPtr ModelNumber(int id, FieldRef field, std::string_view rule, NumberRange whenHolds,
                       NumberRange otherwise) {
  return std::make_shared<ModelNumberBinding>(id, field, rule, whenHolds, otherwise);
}

}  // namespace tarnel
