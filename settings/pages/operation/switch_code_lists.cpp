/*
 * Translates between a list row and a symbology code by way of the entry's name. The names kept
 * under one control id are the shared record of what the lists show: FillLists writes them, and
 * the other two functions read them. Until the first fill, ListedCode therefore reports no code
 * and SelectCode clears the choice.
 */
#include "settings/pages/operation/switch_code_lists.h"

#include <any>

#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/operation/code_type_lists.h"

namespace tarnel::switch_codes {
namespace {

const std::vector<std::string>* Names(PageControls& c, int keptId) {
  return std::any_cast<std::vector<std::string>>(&c.Kept(keptId));
}

}  // namespace

int ListedCode(PageContext& ctx, int listId, int keptId) {
  const auto* names = Names(ctx.controls, keptId);
  const int index = ctx.controls.Index(listId);
  if (!names || index < 0 || index >= static_cast<int>(names->size())) return kCodeTypeNone;
  const std::string& name = (*names)[index];
  if (name == kUpcEanGroupName) return kUpcaEan13;
  return FindCodeNameIndex(ctx.host.Profile(), name);
}

void SelectCode(PageContext& ctx, int listId, int keptId, int code, bool grouped) {
  const auto* names = Names(ctx.controls, keptId);
  // Stays -1 for a negative code or when no names are kept, which clears the list's choice below.
  int index = -1;
  if (names && code >= 0) {
    const std::string name = grouped && code == kUpcaEan13
                                 ? std::string(kUpcEanGroupName)
                                 : std::string(CodeTypeName(ctx.host.Profile(), code));
    index = FindEntryByPrefix(*names, name);
  }
  ctx.controls.SetIndex(listId, index);
}

void FillLists(PageContext& ctx, std::vector<std::string> names, std::initializer_list<int> lists,
               int keptId) {
  const auto* shown = Names(ctx.controls, keptId);
  if (shown && *shown == names) return;
  for (int list : lists) {
    ctx.controls.SetItems(list, names);
    ctx.controls.SetIndex(list, -1);  // a filled list would choose its first entry
  }
  // Moved last, because the loop above still reads the names for each list.
  ctx.controls.Kept(keptId) = std::move(names);
}

}  // namespace tarnel::switch_codes
