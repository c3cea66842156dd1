// Names of the user key codes (specific characters).
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Pairs the numbers of the user key codes with the key names, which CharacterNameRows hands out as
// a span. The Japanese text is null in every row, so code reading the table has to test it before
// use. F1 to F12 are consecutive: key n has number 11004 + n, for example 11016 for F12.
constexpr plat::StringEntry kRows[] = {
    {12149, "BackSpace", nullptr}, {11765, "HOME", nullptr},      {11766, "END", nullptr},
    {10995, "LeftShift", nullptr}, {10996, "LeftCtrl", nullptr},  {10997, "LeftAlt", nullptr},
    {10998, "Tab", nullptr},       {10999, "Esc", nullptr},       {11000, "Enter", nullptr},
    {11001, "LeftArrow", nullptr}, {11002, "TopArrow", nullptr},  {11003, "RightArrow", nullptr},
    {11004, "DownArrow", nullptr}, {11005, "F1", nullptr},        {11006, "F2", nullptr},
    {11007, "F3", nullptr},        {11008, "F4", nullptr},        {11009, "F5", nullptr},
    {11010, "F6", nullptr},        {11011, "F7", nullptr},        {11012, "F8", nullptr},
    {11013, "F9", nullptr},        {11014, "F10", nullptr},       {11015, "F11", nullptr},
    {11016, "F12", nullptr},       {11017, "RightCtrl", nullptr},
};

}  // namespace

// Returns a view and no copy; the rows live as long as the program.
std::span<const plat::StringEntry> CharacterNameRows() { return kRows; }

}  // namespace tarnel::strings
