#pragma once
// The file dialogs' filter text from a filter of the "Name(*.ext)|*.ext||"
// form the commands give.
#include <QString>
#include <string>

namespace tarnel {

// "Data File(*.dat)|*.dat||" becomes "Data File(*.dat)": a name that already
// shows its patterns is not followed by them a second time.
QString QtFileFilter(const std::string& filter);

}  // namespace tarnel
