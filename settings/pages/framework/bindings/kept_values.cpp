/*
 * Carries a group of fields through a page that has no control for them. Load copies them into the
 * kept slot of one control, and Store writes that copy back, so edits made to the slot in between
 * reach the record.
 */
#include "settings/pages/framework/bindings/kept_values.h"

namespace tarnel {
namespace {

class KeptValuesBinding : public Binding {
 public:
  KeptValuesBinding(int id, std::vector<FieldRef> fields, int low, int high)
      : id_(id), fields_(std::move(fields)), low_(low), high_(high) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    std::vector<int> values;
    for (const FieldRef& f : fields_) values.push_back(f.get(s));
    ctx.controls.Kept(id_) = values;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // Gives null when the slot is empty or holds another type, so the record stays unchanged
    // before the first load.
    const auto* values = std::any_cast<std::vector<int>>(&ctx.controls.Kept(id_));
    if (!values) return;
    // Values match fields by position; the shorter of the two lists sets the end.
    for (size_t i = 0; i < fields_.size() && i < values->size(); ++i)
      fields_[i].set(s, (*values)[i]);
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Neighbouring fields get successive values: for 0..9 and shift 8, three fields take 8, 9 and
    // 0.
    for (size_t i = 0; i < fields_.size(); ++i)
      fields_[i].set(s, low_ + (shift + static_cast<int>(i)) % (high_ - low_ + 1));
  }

 private:
  int id_;
  std::vector<FieldRef> fields_;
  int low_, high_;
};

}  // namespace

BindingPtr KeptValues(int id, std::vector<FieldRef> fields, int low, int high) {
  return std::make_shared<KeptValuesBinding>(id, std::move(fields), low, high);
}

}  // namespace tarnel
