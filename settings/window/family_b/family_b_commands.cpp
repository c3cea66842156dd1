// Family B's commands are family A's; only the rows whose handler family B
// takes from family D differ.
#include "settings/window/family_b/family_b_commands.h"

#include <vector>

#include "settings/window/command_handlers.h"
#include "settings/window/family_a/family_a_commands.h"

namespace tarnel {
namespace {

using W = FamilyWindow;
using C = CommandChanges;

// Family B checks no start/stop minimum on "Default (selected item only)".
constexpr C::Change kChanges[] = {
    C::Edit(cmd::kDefaultSelected,
            [](CommandRow& r) { r.run = &RunMember<&W::OnDefaultSelected>; }),
};

}  // namespace

const CommandSet& FamilyBCommands() {
  static const std::vector<CommandRow> rows = C::Apply(FamilyACommands().rows, kChanges);
  static const CommandSet set = [] {
    CommandSet s = FamilyACommands();
    s.rows = rows;
    return s;
  }();
  return set;
}

}  // namespace tarnel
