#pragma once
// The message-layout strip of the data-format pages: a row of cells naming
// the parts of one transmitted message in their order.
#include <vector>

#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace strip {
inline constexpr int kGroup = 1189;
inline constexpr int kHeader = 1192;
inline constexpr int kScannerId = 1207;
inline constexpr int kFirst = 1200;   // prefix, or the code ID mark placed before it
inline constexpr int kSecond = 1201;  // code ID mark, or the prefix after it
inline constexpr int kDigits = 1202;
inline constexpr int kData = 1203;
inline constexpr int kSuffix = 1204;
inline constexpr int kTerminator = 1205;
inline constexpr int kBcc = 1206;
}  // namespace strip

// The strip's frame and cells with the frame's top at `top` (dialog units).
std::vector<ControlDecl> FormatStripControls(int top);

// Fills the cells, orders prefix and code ID mark by the code ID mark
// position of the loaded record, makes room for the scanner id cell on a
// model that sends one, and shows the BCC cell only for serial output on a
// model with a BCC.
BindingPtr FormatStrip();

}  // namespace tarnel
