#pragma once
// Family A's interface pages show a different set of groups for each link
// type (0 USB, 1 RS-232C, 2 Bluetooth). A link table says, row by row, on
// which link types a set of controls is shown and what must hold besides
// (a model key, a choice on the page); a second table greys controls the
// same way. Declared last, so that its rows have the final word.
#include <functional>
#include <vector>

#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/page_model.h"

namespace tarnel::family_a {

inline constexpr unsigned kUsb = 1u << 0, kRs232c = 1u << 1, kBluetooth = 1u << 2;
inline constexpr unsigned kWired = kUsb | kRs232c, kEveryLink = kWired | kBluetooth;

// What a row's condition sees: the link type the page is arranged for, the
// model's record (its keys), the page's controls and the applied model.
struct LinkScope {
  int link;
  const SETTINGS& model;
  PageControls& controls;
  const PageModel& applied;
};
using LinkCondition = std::function<bool(const LinkScope&)>;

struct LinkRow {
  std::vector<int> ids;
  unsigned links;
  LinkCondition holds;  // empty: always
};

struct LinkTables {
  // Only the rows of the arranged link type act: a control in none of them
  // is left as the page's other bindings set it; a control in several is
  // shown (enabled) when any of them holds.
  std::vector<LinkRow> shown, enabled;
  // Hidden where a row holds, else left as the page's other bindings set it
  // (the landed form's own rules on the link types that keep it).
  std::vector<LinkRow> hidden;
};

// `linkSlot`: the kept slot that keeps the link type the page was arranged
// for.
BindingPtr LinkTable(int linkSlot, LinkTables tables);

// The link type the page was last arranged for; the record's before that.
int ArrangedLink(PageControls& controls, int linkSlot, const SETTINGS& current);

}  // namespace tarnel::family_a
