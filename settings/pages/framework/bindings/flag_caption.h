#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// The caption follows an availability byte of the current record: one text
// while it is off, another while it is on.
BindingPtr FlagCaption(int id, AvailRef flag, int textWhenOff, int textWhenOn);

// A caption whose "%s" takes the model's sound device word.
BindingPtr SoundWordCaption(int id, int textId);

}  // namespace tarnel
