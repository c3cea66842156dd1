#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// The explanation of each radio of a field: a load shows the one of the
// loaded value, choosing a radio shows its own. The texts follow an
// availability byte of the current record (text id 0 empties the note box).
struct RadioNotesDecl {
  FieldRef field;
  std::vector<int> ids;
  std::vector<int> textsWhenOff;
  std::vector<int> textsWhenOn;
  AvailRef flag = nullptr;  // null: always the first set
  bool onLoad = true;       // false: only a click shows a note
};
BindingPtr RadioNotes(RadioNotesDecl decl);

}  // namespace tarnel
