#pragma once
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// The caption follows an availability byte of the current record: one text
// while it is off, another while it is on.
BindingPtr FlagCaption(int id, AvailRef flag, int textWhenOff, int textWhenOn);

// The forms of the model's sound device word: "Speaker", "SPEAKER", "speaker".
enum class WordCase { Capital, Upper, Lower };

// A caption whose "%s" takes the model's sound device word.
BindingPtr SoundWordCaption(int id, int textId, WordCase form = WordCase::Capital);

// Choosing the control (a click that leaves it ticked, or any click of a
// push button) puts the text with the sound device word in every "%s" into
// the note box; with textWhenClear, a click that leaves a check box clear
// puts that text (0 empties the note box).
BindingPtr SoundWordNote(int id, int textId, WordCase form, int textWhenClear = 0);

// A text of the table followed by fixed characters (a numbered heading).
BindingPtr SuffixCaption(int id, int textId, std::string suffix);

}  // namespace tarnel
