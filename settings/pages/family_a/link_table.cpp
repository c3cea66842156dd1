/*
 * Shows, hides and greys a page's controls by link type, from rows that pair control ids with a
 * link mask and an optional condition. Texts notes the link type in the kept slot and Enable reads
 * it back through ArrangedLink, so both reach Apply with the link the page was arranged for.
 */
#include "settings/pages/family_a/link_table.h"

#include <map>

namespace tarnel::family_a {
namespace {

bool RowHolds(const LinkRow& row, const LinkScope& scope) {
  // The range test comes first because shifting by a negative or oversized count is undefined.
  // Link 1 gives mask 2, which is in kWired (3) but not in kBluetooth (4).
  if (scope.link < 0 || scope.link > 2 || !(row.links & (1u << scope.link))) return false;
  return !row.holds || row.holds(scope);
}

class LinkTableBinding : public Binding {
 public:
  LinkTableBinding(int slot, LinkTables tables) : slot_(slot), t_(std::move(tables)) {}

  std::vector<int> Controls() const override {
    std::vector<int> ids{slot_};
    for (const auto* rows : {&t_.shown, &t_.enabled, &t_.hidden})
      for (const LinkRow& r : *rows) ids.insert(ids.end(), r.ids.begin(), r.ids.end());
    return ids;
  }
  void Texts(int link, PageContext& ctx) const override {
    ctx.controls.Kept(slot_) = link;
    const SETTINGS& s = ctx.host.CurrentSettings();
    Apply(link, s, ctx);
  }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    Apply(ArrangedLink(ctx.controls, slot_, current), passed, ctx);
  }

 private:
  void Apply(int link, const SETTINGS& model, PageContext& ctx) const {
    const PageModel applied = ctx.host.Model();
    const LinkScope scope{link, model, ctx.controls, applied};
    Set(t_.shown, scope, [&](int id, bool on) { ctx.controls.SetVisible(id, on); });
    Set(t_.enabled, scope, [&](int id, bool on) { ctx.controls.SetEnabled(id, on); });
    // Runs last, so that a hidden row overrides a shown row on the same control.
    for (const LinkRow& r : t_.hidden)
      if (RowHolds(r, scope))
        for (int id : r.ids) ctx.controls.SetVisible(id, false);
  }
  template <class Put>
  static void Set(const std::vector<LinkRow>& rows, const LinkScope& scope, Put put) {
    // Only rows of the link type the page is arranged for say anything.
    std::map<int, bool> on;
    // Results are gathered before any put, so a control in one failing and one holding row is set
    // once, to true.
    for (const LinkRow& r : rows) {
      if (scope.link < 0 || scope.link > 2 || !(r.links & (1u << scope.link))) continue;
      const bool holds = RowHolds(r, scope);
      for (int id : r.ids) on[id] = on[id] || holds;
    }
    for (auto [id, value] : on) put(id, value);
  }

  int slot_;
  LinkTables t_;
};

}  // namespace

int ArrangedLink(PageControls& controls, int linkSlot, const SETTINGS& current) {
  // The pointer form of any_cast gives null, not an exception, while the slot holds no int.
  if (const int* link = std::any_cast<int>(&controls.Kept(linkSlot))) return *link;
  return current.Head.interfaceType;
}

BindingPtr LinkTable(int linkSlot, LinkTables tables) {
  return std::make_shared<LinkTableBinding>(linkSlot, std::move(tables));
}

}  // namespace tarnel::family_a
