#pragma once
// Checks of the pages' number boxes. A bad box gets its fallback value
// written back and, where the caller asks, the range or order warning.
#include <optional>
#include <string>

#include "platform/window_services.h"

class QLineEdit;

namespace tarnel::boxes {

// Value of a trimmed text made only of decimal digits; nullopt otherwise.
std::optional<long long> DigitsValue(const std::string& text);
bool IsDigitsInRange(const std::string& text, int low, int high);

bool CheckEditRange(QLineEdit* box, int low, int high, int fallback, bool warnIfEmpty,
                    bool warnIfOutOfRange, plat::IMessageBox& messages);
bool CheckEditPairMin(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                      int fallbackMax, plat::IMessageBox& messages);
bool CheckEditPairMax(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                      int fallbackMax, plat::IMessageBox& messages);
bool CheckEditPair(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                   int fallbackMax, bool warn, plat::IMessageBox& messages);

}  // namespace tarnel::boxes
