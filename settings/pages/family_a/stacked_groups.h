#pragma once
// Groups of a page stacked in columns: each shown group stands right under
// the one above it, so a group a model hides leaves no hole and the groups
// after it close up. A group shorter by a trailing control the model hides
// takes that much less room.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel::family_a {

struct StackedGroup {
  int box;                   // the frame that stands for the group
  std::vector<int> members;  // its other controls, moved with it
  int trailing = 0;          // a last row that shortens the frame when hidden
  int h = 0;                 // the room the group takes; 0: its frame's height
};

struct StackedColumn {
  int x, top;
  std::vector<StackedGroup> groups;  // top to bottom
};

// Places the groups on every model check, taking each control's offset from
// its frame and the frames' heights from `page`.
BindingPtr StackedColumns(const PageDeclaration& page, std::vector<StackedColumn> columns, int gap);

}  // namespace tarnel::family_a
