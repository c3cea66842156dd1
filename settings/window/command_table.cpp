/*
 * Finds a command by its id with linear searches over a CommandSet's spans, either its row or the
 * popup that lists it.
 */
#include "settings/window/command_table.h"

#include <algorithm>

namespace tarnel {

const CommandRow* CommandSet::Find(int id) const {
  auto it =
      std::find_if(rows.begin(), rows.end(), [id](const CommandRow& row) { return row.id == id; });
  return it == rows.end() ? nullptr : &*it;
}

// When several popups list the id, the first one counts. 0 is the separator's id, so it would
// match a popup with a separator.
int CommandSet::PopupOf(int id) const {
  for (size_t p = 0; p < menu.size(); ++p)
    if (std::find(menu[p].commands.begin(), menu[p].commands.end(), id) != menu[p].commands.end())
      return static_cast<int>(p);
  return -1;
}

}  // namespace tarnel
