// Texts of the reading, operation and maintenance setting pages.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// The third field, which holds the Japanese text in the sibling tables, is null in every row here,
// so code that picks that language must test for null before using the pointer. Ranges are fixed
// in the wording and have to be changed along with the limits they describe. Where a label says "x
// 100 ms" the number entered is a multiplier: 1 to 99 for double-read prevention means 100 ms to
// 9.9 s. The signal output time is stated directly in milliseconds, and the power-off time in
// minutes.
constexpr plat::StringEntry kRows[] = {
    // Code response level.
    {11793, "Code response level", nullptr},
    {10280, "High", nullptr},
    {10281, "Medium", nullptr},
    {10282, "Low", nullptr},
    // Pre-processing.
    {11257, "Do not use", nullptr},
    {11258, "Use", nullptr},
    {11333, "Filter type", nullptr},
    {11334, "Size", nullptr},
    {11339, "Moving average", nullptr},
    {11378, "Filter1", nullptr},
    {11379, "Filter2", nullptr},
    {11380, "Filter3", nullptr},
    {11259,
     "The image is filtered before decoding. Choose the filter type and size that suit the "
     "codes read.",
     nullptr},
    {11260, "The image is decoded as captured, without filtering.", nullptr},
    // High-speed reading.
    {11615, "High-Speed Reading Mode", nullptr},
    // Auto-sense level.
    {11581, "Manual Mode of Auto Sense", nullptr},
    {11785, "Change detection number of areas", nullptr},
    {11786, "Minimum brightness difference", nullptr},
    {11787, "Brightness difference threshold score", nullptr},
    // Double-read prevention.
    {10617, "Period of double-read prevention (x 100 ms)", nullptr},
    {10618, "Double-read enabled", nullptr},
    {11081, "The same code is not read again within this period. Enter 1 to 99 (x 100 ms).",
     nullptr},
    {11082, "The same code may be read again at once.", nullptr},
    // Reading time.
    {11304, "Scan time monitoring", nullptr},
    {11305, "No time monitoring", nullptr},
    {11306, "Timeout", nullptr},
    {11307, "Scan monitoring time (x 100 ms)", nullptr},
    // Exposure.
    {10620, "Normal", nullptr},
    {11783, "Long exposure mode", nullptr},
    // Power saving.
    {10484, "Enabled", nullptr},
    {10994, "Auto power-off time (min)", nullptr},
    {11028, "The reader draws its ordinary current while waiting.", nullptr},
    {10572, "The reader saves power while waiting.", nullptr},
    {11029, "The reader switches itself off after this many minutes without use (5 to 640).",
     nullptr},
    // Output signal.
    {11944, "Signal output time", nullptr},
    {11943, "The signal is output for this time after a successful reading (10 to 2550 ms).",
     nullptr},
    // Batteries.
    {11898, "The battery level is shown all the time.", nullptr},
    {11899, "The battery level is shown while a magic key is pressed.", nullptr},
};

}  // namespace

// Callers get the null third fields unchanged, as nothing is substituted on the way out. The table
// is a compile-time constant, so the span can also be taken during the static initialisation of
// other files.
std::span<const plat::StringEntry> OperationPageRows() { return kRows; }

}  // namespace tarnel::strings
