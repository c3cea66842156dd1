#pragma once
// The ADF script page without its test run: the split, unit and script
// fields, the checks of what is typed, the help texts, the buttons that ask
// the window for a file or a send, and which controls the edit mode shows.
#include "settings/pages/framework/binding.h"

namespace tarnel {

BindingPtr ScriptFields();

// Everything shows only while the edit mode is "ADF script"; otherwise the
// two notice lines stand alone.
void RefreshScriptControls(PageControls& controls, IPageHost& host);

// Whether the last test was aborted (its mark shows with the result).
void SetAbortedMark(PageControls& controls, IPageHost& host, bool aborted);

}  // namespace tarnel
