// Family B's commands are family A's rows item for item; only the rows whose
// handler family B takes from family D differ, so they are laid over a copy.
#include "settings/window/family_b/family_b_commands.h"

#include <algorithm>
#include <vector>

#include "settings/window/command_handlers.h"
#include "settings/window/family_a/family_a_commands.h"

namespace tarnel {
namespace {

using W = CPrjTarnelDlg;

struct HandlerOverride {
  int id;
  CommandHandler run;
};

// Family B checks no start/stop minimum on "Default (selected item only)".
constexpr HandlerOverride kOverrides[] = {
    {cmd::kDefaultSelected, &RunMember<&W::OnDefaultSelected>},
};

std::vector<CommandRow> Rows() {
  const CommandSet& a = FamilyACommands();
  std::vector<CommandRow> rows(a.rows.begin(), a.rows.end());
  for (const HandlerOverride& o : kOverrides) {
    auto row =
        std::find_if(rows.begin(), rows.end(), [&](const CommandRow& r) { return r.id == o.id; });
    if (row != rows.end()) row->run = o.run;
  }
  return rows;
}

}  // namespace

const CommandSet& FamilyBCommands() {
  static const std::vector<CommandRow> rows = Rows();
  static const CommandSet set = [] {
    CommandSet s = FamilyACommands();
    s.rows = rows;
    return s;
  }();
  return set;
}

}  // namespace tarnel
