// Family A's serial page by series: the handshake frame and the time-out
// frames in it stand taller on some series than on others. The wired form's
// own sizes are the least that hold its controls, so they are the short
// frames; the tall frames keep the proportion of the series' frame sizes
// (a time-out frame about twice as tall as the short one) and the others
// stand between. Whatever the series, no frame cuts a control, and what
// stands under the handshake frame moves down with it.
#include <algorithm>
#include <string_view>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/framework/bindings/all.h"

namespace tarnel {

const PageDeclaration& SerialPage();

namespace {

constexpr int kSerialFramesHandshake = 1155;
// The CTS and ACK/NAK groups hold one time-out frame each at their bottom.
constexpr int kHandshakeParts[] = {1169, 1170};
constexpr int kTimeOutFrames[] = {1494, 1495};
constexpr int kTimeOutRows[] = {1037, 1339, 1496, 1038, 1340, 1497};
// The RTS group (RS-232C) and the USB-COM options under the handshake frame.
constexpr int kBelow[] = {1172, 1034, 1035, 1119, 1021, 1120, 1015};
// The USB-COM form has no line row: its block stands this much higher.
constexpr int kLineRow = 38;

// How many dialog units the frames grow over the form's own sizes.
int Growth(std::string_view frames) {
  if (frames == "short") return 0;
  if (frames == "tall") return 34;
  return 17;
}

class SerialFrames : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{kSerialFramesHandshake};
    for (const auto* list : {&kHandshakeParts, &kTimeOutFrames})
      ids.insert(ids.end(), std::begin(*list), std::end(*list));
    ids.insert(ids.end(), std::begin(kTimeOutRows), std::end(kTimeOutRows));
    ids.insert(ids.end(), std::begin(kBelow), std::end(kBelow));
    return ids;
  }
  // The Bluetooth form lays out its own time-out; the wired forms by series.
  void Texts(int link, PageContext& ctx) const override {
    if (link != 0 && link != 1) return;
    const PageModel m = ctx.host.Model();
    const int grow =
        Growth(m.rules ? m.rules->Answer(a_rule::kSerialFrames, m.Series()) : std::string_view{});
    const int lift = link == 0 ? kLineRow : 0;
    PageControls& c = ctx.controls;
    for (const ControlDecl& d : SerialPage().controls) {
      auto in = [&](const auto& ids) {
        return std::find(std::begin(ids), std::end(ids), d.id) != std::end(ids);
      };
      const int y = d.y - lift;
      if (d.id == kSerialFramesHandshake || in(kHandshakeParts) || in(kTimeOutFrames))
        c.Place(d.id, d.x, y, d.w, d.h + grow);
      else if (in(kTimeOutRows))
        c.Place(d.id, d.x, y + grow / 2, d.w, d.h);  // the row in the middle of its frame
      else if (in(kBelow))
        c.Place(d.id, d.x, y + grow, d.w, d.h);
    }
  }
};

}  // namespace

BindingPtr FamilyASerialFrames() { return std::make_shared<SerialFrames>(); }

}  // namespace tarnel
