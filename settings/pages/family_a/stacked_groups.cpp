/*
 * Positions are worked out in two stages. StackedColumns runs once, looks up each declared control
 * and reduces it to an offset from its frame, so the binding it returns holds plain numbers and no
 * reference to the page. On each Enable call the binding walks every column from its top and
 * places the frames that are shown. Because it reads visibility and never sets it, whatever hides
 * a frame or trailing control must have run before it.
 */
#include "settings/pages/family_a/stacked_groups.h"

#include <algorithm>

namespace tarnel::family_a {
namespace {

struct Member {
  int id, dx, dy;
};

// frameH is the height drawn, room the distance the next group moves down; they differ only where
// the group declares its own h.
struct Unit {
  int box, frameH, room;
  std::vector<Member> members;
  int trailing, trailingH;
};

struct Column {
  int x, top;
  std::vector<Unit> units;
};

const ControlDecl* Find(const PageDeclaration& page, int id) {
  auto c = std::find_if(page.controls.begin(), page.controls.end(),
                        [&](const ControlDecl& d) { return d.id == id; });
  return c == page.controls.end() ? nullptr : &*c;
}

class StackedBinding : public Binding {
 public:
  StackedBinding(std::vector<Column> columns, int gap) : columns_(std::move(columns)), gap_(gap) {}
  std::vector<int> Controls() const override {
    std::vector<int> ids;
    for (const Column& c : columns_)
      for (const Unit& u : c.units) {
        ids.push_back(u.box);
        for (const Member& m : u.members) ids.push_back(m.id);
      }
    return ids;
  }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    for (const Column& column : columns_) {
      int y = column.top;
      for (const Unit& u : column.units) {
        // A hidden frame uses neither room nor gap, and its members stay where they last stood.
        if (!c.Shown(u.box)) continue;
        // With frameH and room 50, trailingH 11 and gap 2, hiding the trailing control draws the
        // frame 39 high and starts the next group 41 below this one.
        const int less = u.trailing && !c.Shown(u.trailing) ? u.trailingH : 0;
        c.Place(u.box, column.x, y, -1, u.frameH - less);
        for (const Member& m : u.members) c.Place(m.id, column.x + m.dx, y + m.dy);
        y += u.room - less + gap_;
      }
    }
  }

 private:
  std::vector<Column> columns_;
  int gap_;
};

}  // namespace

BindingPtr StackedColumns(const PageDeclaration& page, std::vector<StackedColumn> columns,
                          int gap) {
  std::vector<Column> placed;
  for (const StackedColumn& column : columns) {
    Column out{column.x, column.top, {}};
    for (const StackedGroup& g : column.groups) {
      const ControlDecl* box = Find(page, g.box);
      if (!box) continue;  // a control the page has not stays out
      Unit u{g.box, box->h, g.h ? g.h : box->h, {}, g.trailing, 0};
      for (int id : g.members)
        if (const ControlDecl* m = Find(page, id))
          u.members.push_back({id, m->x - box->x, m->y - box->y});
      // The trailing row gives back its own height and the space above it.
      if (const ControlDecl* t = g.trailing ? Find(page, g.trailing) : nullptr) {
        // Finds the closest member row strictly above the trailing one: with rows at 20 and 31 and
        // the trailing control at 42, trailingH is 11.
        const ControlDecl* above = nullptr;
        for (int id : g.members)
          if (const ControlDecl* m = Find(page, id);
              m && id != g.trailing && m->y < t->y && (!above || m->y > above->y))
            above = m;
        u.trailingH = above ? t->y - above->y : t->h;
      }
      out.units.push_back(std::move(u));
    }
    placed.push_back(std::move(out));
  }
  return std::make_shared<StackedBinding>(std::move(placed), gap);
}

}  // namespace tarnel::family_a
