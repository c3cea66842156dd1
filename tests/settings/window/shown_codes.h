#pragma once
// Dialogs that ask the user to scan a code must show it: the texts that ask
// for a code on the screen, the code each asks for, and what is wrong with a
// dialog showing such a text (its picture read back by zbarimg, its modules
// whole device pixels with a white quiet zone).
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel::testing {

struct ShownCode {
  int textId;             // the text that asks for the code
  std::string_view code;  // what the code carries
};
std::span<const ShownCode> ShownCodes();

// Whether an English text asks the user to scan a code it points to ("scan
// the following ... code"), not one printed on a unit or of the user's own.
bool AsksForAShownCode(std::string_view englishText);

// For each text of ShownCodes() the dialog shows: the code it asks for, read
// from the dialog as drawn, and drawn so that a reader scans it from a screen.
std::vector<std::string> ShownCodeProblems(QWidget& dialog);

}  // namespace tarnel::testing
