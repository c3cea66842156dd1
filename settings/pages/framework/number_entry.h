#pragma once
// What may be typed into a number box: decimal (or hexadecimal) digits, at
// most `limit` of them. A longer text the page sets (a loaded value) is
// shown whole: typing may shorten it, never lengthen it.
#include <QLineEdit>
#include <QValidator>

namespace tarnel {

class NumberEntry : public QValidator {
 public:
  NumberEntry(QLineEdit* box, int limit) : QValidator(box), limit_(limit) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
  }
  void SetLimit(int limit) { limit_ = limit; }
  void AcceptHex() { hex_ = true; }
  State validate(QString& input, int&) const override {
    for (QChar c : input) {
      const bool digit = c >= u'0' && c <= u'9';
      const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
      if (!digit && !(hex_ && hexLetter)) return Invalid;
    }
    if (limit_ > 0 && input.size() > limit_ && input.size() > shown_) return Invalid;
    return Acceptable;
  }

  static NumberEntry* Of(QLineEdit* box) {
    return const_cast<NumberEntry*>(dynamic_cast<const NumberEntry*>(box->validator()));
  }
  // Text set by the page, not typed: shown whole, whatever its length.
  static void SetText(QLineEdit* box, const QString& text) {
    if (NumberEntry* entry = Of(box)) entry->shown_ = text.size();
    box->setText(text);
  }

 private:
  int limit_;
  qsizetype shown_ = 0;  // the length of the text shown before this edit
  bool hex_ = false;
};

}  // namespace tarnel
