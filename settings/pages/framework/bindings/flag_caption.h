#pragma once
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// The caption follows an availability byte of the current record: one text
// while it is off, another while it is on.
BindingPtr FlagCaption(int id, AvailRef flag, int textWhenOff, int textWhenOn);

// A caption whose "%s" takes the model's sound device word.
BindingPtr SoundWordCaption(int id, int textId);

// A text of the table followed by fixed characters (a numbered heading).
BindingPtr SuffixCaption(int id, int textId, std::string suffix);

}  // namespace tarnel
