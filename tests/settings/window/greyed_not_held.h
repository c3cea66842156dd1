#pragma once
// Controls a page shows greyed with the not-held note, and the proof that
// the note is true: a change of such a control would not be saved.
#include <string>
#include <vector>

#include "settings/pages/framework/frame_page.h"
#include "settings/window/main_window.h"

namespace tarnel::testing {

// The controls of the shown page greyed with the not-held note, other than
// radios greyed for a value the block cannot tell of `state` (the record as
// the page shows it).
std::vector<int> GreyedAsNotHeld(CPrjTarnelDlg& w, FramePage& page, const SETTINGS& state);

// Each binding of the page that stores `control`, varied from `state` as
// the page would vary it and by its fields' low bits, and the model's block
// written with each variation: a block other than that of `state` fails,
// naming `where`. The bindings varied.
int ExpectNotSaved(CPrjTarnelDlg& w, FramePage& page, int control, const SETTINGS& state,
                   const std::string& where);

}  // namespace tarnel::testing
