/*
 * Checks digits-only texts in line edits against a range and, for a minimum and maximum box,
 * against each other. Each check trims and parses the text, writes any correction into the box,
 * and only then shows the warning, so the box already holds its new value when the message
 * appears.
 */
#include "settings/pages/framework/number_checks.h"

#include <QLineEdit>

#include "settings/pages/framework/shell_text.h"

namespace tarnel::boxes {
namespace {

constexpr int kTextRange = 10024;
constexpr int kTextOrder = 10036;

std::string Trimmed(QLineEdit* box) { return box->text().trimmed().toStdString(); }
void Write(QLineEdit* box, int value) { box->setText(QString::number(value)); }

void WarnRange(plat::IMessageBox& messages, int low, int high) {
  messages.Show(plat::MsgKind::Warning,
                UiTextFormat(kTextRange, {std::to_string(low), std::to_string(high)}),
                plat::MsgButtons::Ok, kTextRange);
}
void WarnOrder(plat::IMessageBox& messages) {
  messages.Show(plat::MsgKind::Warning, UiText(kTextOrder), plat::MsgButtons::Ok, kTextOrder);
}

// The box's value after the single-box rules; nullopt when it was corrected.
// An empty box takes the fallback silently (and counts as valid).
std::optional<long long> ValueOrFallback(QLineEdit* box, int low, int high, int fallback) {
  std::string text = Trimmed(box);
  if (text.empty()) {
    Write(box, fallback);
    return fallback;
  }
  // The fallback itself is not tested against the range. The nullopt below tells the caller to
  // warn, although the box has already been rewritten.
  if (!IsDigitsInRange(text, low, high)) {
    Write(box, fallback);
    return std::nullopt;
  }
  return DigitsValue(text);
}

}  // namespace

std::optional<long long> DigitsValue(const std::string& text) {
  // Twelve digits stay far inside long long, so the loop cannot overflow. Leading zeros count
  // towards the twelve, and a sign makes the text invalid.
  if (text.empty() || text.size() > 12) return std::nullopt;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool IsDigitsInRange(const std::string& text, int low, int high) {
  auto v = DigitsValue(text);
  return v && *v >= low && *v <= high;
}

// True means that no warning was shown, not that the text was kept: with range 1 to 10 and
// fallback 5, "20" becomes "5" and still returns true when warnIfOutOfRange is off.
bool CheckEditRange(QLineEdit* box, int low, int high, int fallback, bool warnIfEmpty,
                    bool warnIfOutOfRange, plat::IMessageBox& messages) {
  std::string text = Trimmed(box);
  if (text.empty()) {
    Write(box, fallback);
    if (!warnIfEmpty) return true;
    WarnRange(messages, low, high);
    return false;
  }
  if (!IsDigitsInRange(text, low, high)) {
    Write(box, fallback);
    if (!warnIfOutOfRange) return true;
    WarnRange(messages, low, high);
    return false;
  }
  return true;
}

bool CheckEditPairMin(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                      int fallbackMax, plat::IMessageBox& messages) {
  auto min = ValueOrFallback(minBox, low, high, fallbackMin);
  if (!min) {
    WarnRange(messages, low, high);
    return false;
  }
  auto max = DigitsValue(Trimmed(maxBox));
  // An empty or non-digit maximum gives no value and skips the order check. With minimum 8 and
  // maximum 5, the minimum box becomes "5".
  if (!Trimmed(maxBox).empty() && max && *max < *min) {
    minBox->setText(maxBox->text().trimmed());
    WarnOrder(messages);
    return false;
  }
  return true;
}

bool CheckEditPairMax(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                      int fallbackMax, plat::IMessageBox& messages) {
  auto max = ValueOrFallback(maxBox, low, high, fallbackMax);
  if (!max) {
    WarnRange(messages, low, high);
    return false;
  }
  auto min = DigitsValue(Trimmed(minBox));
  // Here the maximum gives way: with minimum 5 and maximum 3, the maximum box becomes "5".
  if (!Trimmed(minBox).empty() && min && *min > *max) {
    maxBox->setText(minBox->text().trimmed());
    WarnOrder(messages);
    return false;
  }
  return true;
}

bool CheckEditPair(QLineEdit* minBox, QLineEdit* maxBox, int low, int high, int fallbackMin,
                   int fallbackMax, bool warn, plat::IMessageBox& messages) {
  bool clean = true;
  for (auto [box, fallback] : {std::pair{minBox, fallbackMin}, std::pair{maxBox, fallbackMax}}) {
    std::string text = Trimmed(box);
    if (text.empty()) {
      Write(box, fallback);
      // An empty box makes the result false but raises no range warning, unlike in the single-box
      // rules above.
      clean = false;
    } else if (!IsDigitsInRange(text, low, high)) {
      Write(box, fallback);
      clean = false;
      if (warn) WarnRange(messages, low, high);
    }
  }
  // Read again because the loop may have replaced either text, so the order is judged on the
  // corrected values.
  auto min = DigitsValue(Trimmed(minBox));
  auto max = DigitsValue(Trimmed(maxBox));
  if (min && max && *max < *min) {
    minBox->setText(maxBox->text().trimmed());
    clean = false;
    if (warn) WarnOrder(messages);
  }
  return clean;
}

}  // namespace tarnel::boxes
