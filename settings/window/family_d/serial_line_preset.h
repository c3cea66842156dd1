#pragma once
// Family D shows the identified reader's line settings on the serial page;
// readers of the alternative command set report them in their second
// identification text ("...:BBDPS", baud index in two digits, then data
// bits, parity and stop bits).
#include <string>

#include "settings/link/comm_settings.h"

namespace tarnel {

class FamilyWindow;

// Only the page's controls change; the settings take them when the page is
// stored.
void PresetSerialLine(FamilyWindow& window, const COMM_DATA& line, const std::string& identCode2);

}  // namespace tarnel
