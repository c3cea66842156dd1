#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A click on the control puts this explanation into the page's note box
// (text id 0 empties it); arguments, when given, fill the text.
BindingPtr Note(int id, int textId, std::vector<std::string> args = {});

// A click that leaves the button checked puts this explanation into the note
// box; a choice the page refuses and puts back shows none.
BindingPtr ChoiceNote(int id, int textId);

// A click on the check box puts one explanation when it is ticked and the
// other when it is clear (text id 0 empties the note box).
BindingPtr CheckNote(int id, int textWhenTicked, int textWhenClear);

// Taking the focus puts this explanation into the note box.
BindingPtr FocusNote(int id, int textId);

// A load puts the explanation of the loaded value into the note box:
// textByValue[value], else `otherText` (text id 0 empties it).
BindingPtr LoadNote(FieldRef field, std::vector<int> textByValue, int otherText);

}  // namespace tarnel
