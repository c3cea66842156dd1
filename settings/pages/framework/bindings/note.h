#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A click on the control puts this explanation into the page's note box
// (text id 0 empties it); arguments, when given, fill the text.
BindingPtr Note(int id, int textId, std::vector<std::string> args = {});

// A load puts the explanation of the loaded value into the note box:
// textByValue[value], else `otherText` (text id 0 empties it).
BindingPtr LoadNote(FieldRef field, std::vector<int> textByValue, int otherText);

}  // namespace tarnel
