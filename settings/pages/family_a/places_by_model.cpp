/*
 * Moves controls between two layouts: PlacesWhile pairs each wanted spot with the control's landed
 * place, and the binding it returns applies one side or the other each time Enable runs.
 */
#include "settings/pages/family_a/places_by_model.h"

#include <algorithm>

namespace tarnel::family_a {
namespace {

struct Move {
  Spot own, landed;
};

class PlacesBinding : public Binding {
 public:
  PlacesBinding(std::vector<Move> moves, GateCondition when)
      : moves_(std::move(moves)), when_(std::move(when)) {}
  std::vector<int> Controls() const override {
    std::vector<int> ids;
    for (const Move& m : moves_) ids.push_back(m.own.id);
    return ids;
  }
  // Both sides are written out on every call, so nothing depends on where the controls stood
  // before.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    const bool own = WithGateScope(passed, current, ctx, when_);
    for (const Move& m : moves_) {
      const Spot& s = own ? m.own : m.landed;
      ctx.controls.Place(s.id, s.x, s.y);
    }
  }

 private:
  std::vector<Move> moves_;
  GateCondition when_;
};

}  // namespace

// The landed places are copied into the moves here, so the binding keeps no reference to the
// declaration or to the span.
BindingPtr PlacesWhile(const PageDeclaration& landed, GateCondition when,
                       std::span<const Spot> spots) {
  std::vector<Move> moves;
  for (const Spot& s : spots) {
    auto c = std::find_if(landed.controls.begin(), landed.controls.end(),
                          [&](const ControlDecl& d) { return d.id == s.id; });
    // A control the landed page has not stays out of the list.
    if (c != landed.controls.end()) moves.push_back({s, {c->id, c->x, c->y}});
  }
  return std::make_shared<PlacesBinding>(std::move(moves), std::move(when));
}

}  // namespace tarnel::family_a
