/*
 * Sets the height of one control from a gate condition, which is evaluated again at every Enable.
 */
#include "settings/pages/framework/bindings/height_gate.h"

namespace tarnel {
namespace {

class HeightGateBinding : public Binding {
 public:
  HeightGateBinding(int id, GateCondition when, int openHeight, int closedHeight)
      : id_(id), when_(std::move(when)), open_(openHeight), closed_(closedHeight) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    // Only the height is given; place and width are passed as -1, as the format strip does for
    // what it leaves alone. With heights 60 and 36, a shut gate gives 36.
    ctx.controls.Place(id_, -1, -1, -1,
                       WithGateScope(passed, current, ctx, when_) ? open_ : closed_);
  }

 private:
  int id_;
  GateCondition when_;
  int open_, closed_;
};

}  // namespace

BindingPtr HeightGate(int id, GateCondition when, int openHeight, int closedHeight) {
  return std::make_shared<HeightGateBinding>(id, std::move(when), openHeight, closedHeight);
}

}  // namespace tarnel
