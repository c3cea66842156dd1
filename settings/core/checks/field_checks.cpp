/*
 * Judges typed text and puts a replacement into the field when the text is refused. The single
 * checks read the field, test it, write the default and only then warn, so the message appears
 * over a field already put right. The pair checks test each side first and compare the two
 * afterwards, on whatever the fields then hold. CheckValuePair runs the same pair check on stored
 * numbers by way of TextField. The results tell the caller whether the input passed, not whether
 * the field was changed.
 */
#include "settings/core/checks/field_checks.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/decimal_text.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"

namespace tarnel {
namespace {

// The text keeps its full-width colon.
constexpr const char* kLoadStringError = "Error\xEF\xBC\x9ALoad String";

// Text of nothing but spaces becomes empty, which the checks treat as no input. The cast is needed
// because std::isspace is undefined for negative char values.
std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

bool ShowFormatted(const plat::UiServices& ui, int id, std::initializer_list<std::string> args) {
  // The arguments are formatted only when the string exists. Otherwise the box still appears, with
  // the load error as its text, and the caller gets false.
  const bool found = HasResString(id);
  ShowResMessage(ui, plat::MsgKind::Warning, id,
                 found ? FormatResString(id, args) : kLoadStringError);
  return found;
}

void ShowPairWarning(const plat::UiServices& ui) {
  ShowResMessage(ui, plat::MsgKind::Warning, ids::kPairWarning, LoadResString(ids::kPairWarning));
}

void ShowPinError(const plat::UiServices& ui, int id) {
  ShowResMessage(ui, plat::MsgKind::Error, id, LoadResString(id));
}

// Compares ASCII ranges directly, so the result does not depend on the C locale as std::isalnum
// does.
bool IsAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool ShowRangeWarning(const plat::UiServices& ui, int min, int max) {
  return ShowFormatted(ui, ids::kRangeWarning, {std::to_string(min), std::to_string(max)});
}

bool ShowUnitWarning(const plat::UiServices& ui, int step) {
  return ShowFormatted(ui, ids::kUnitWarning, {std::to_string(step)});
}

// Takes bare digits only: "007" counts as 7, while "+7", "-7" and " 7" are refused whatever the
// range, so callers trim first. Once the value passes 0xFFFFFFFF it stops growing, which keeps a
// long number from overflowing, but the remaining characters are still checked.
bool IsDigitsInRange(std::string_view text, int min, int max) {
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    if (v <= 0xFFFFFFFFLL) v = v * 10 + (c - '0');  // large enough to be out of every range
  }
  return v >= min && v <= max;
}

// Allows one leading sign and one point: "-.5" passes the form check, while "1.2.3" fails at its
// second point and "1e3" at the letter. The text is not trimmed here.
bool CheckDecimalInRange(std::string_view text, double min, double max) {
  if (text.empty()) return false;
  bool point = text[0] == '.';
  if (!(text[0] == '-' || text[0] == '+' || point || (text[0] >= '0' && text[0] <= '9')))
    return false;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    return false;
  }
  const double v = plat::ParseDecimal(text);  // a lone sign or point: 0
  return v >= min && v <= max;
}

bool CheckEditRange(const plat::UiServices& ui, IEditField& edit, int min, int max,
                    int defaultValue, bool warnIfEmpty, bool warnIfOutOfRange) {
  std::string text = Trim(edit.GetText());
  if (text.empty()) {
    edit.SetText(std::to_string(defaultValue));
    if (warnIfEmpty) {
      ShowRangeWarning(ui, min, max);
      return false;
    }
    // With no warning wanted for an empty field, the default goes through the range test as well,
    // so a default outside min to max can still bring the range warning.
    text = std::to_string(defaultValue);
  }
  // With warnIfOutOfRange false, a refused value is replaced and the result is still true. A value
  // that passes stays as typed, with any spaces around it.
  if (!IsDigitsInRange(text, min, max)) {
    edit.SetText(std::to_string(defaultValue));
    if (warnIfOutOfRange) {
      ShowRangeWarning(ui, min, max);
      return false;
    }
  }
  return true;
}

bool CheckEditMultiple(const plat::UiServices& ui, IEditField& edit, int step, int defaultValue,
                       bool warn) {
  // A step of 0 would divide by zero below, so a step that is not positive means no restriction.
  // With a step of 10, 30 passes and 25 leaves a remainder of 5 and gives way to the default.
  if (step <= 0) return true;
  if (LeadingDecimal(edit.GetText()) % step == 0) return true;
  edit.SetText(std::to_string(defaultValue));
  if (warn) {
    ShowUnitWarning(ui, step);
    return false;
  }
  return true;
}

bool CheckEditPair(const plat::UiServices& ui, IEditField& minEdit, IEditField& maxEdit, int min,
                   int max, RangeDefaults defaults, bool warn) {
  // A refused side makes the result false even though its default is now in the field. For 1 to 99
  // with defaults 1 and 50, an empty minimum becomes 1 silently, and a maximum of 120 becomes 50
  // with the warning and a false result.
  bool result = true;
  const std::string texts[2] = {Trim(minEdit.GetText()), Trim(maxEdit.GetText())};
  IEditField* edits[2] = {&minEdit, &maxEdit};
  const int defaultValues[2] = {defaults.minDefault, defaults.maxDefault};
  for (int i = 0; i < 2; ++i) {
    std::string text = texts[i];
    if (text.empty()) {
      text = std::to_string(defaultValues[i]);
      edits[i]->SetText(text);
    }
    if (!IsDigitsInRange(text, min, max)) {
      edits[i]->SetText(std::to_string(defaultValues[i]));
      if (warn) ShowRangeWarning(ui, min, max);
      result = false;
    }
  }
  // A pair the user typed stays as typed until they put it right; a stored
  // pair is put right in place.
  const std::string maxText = maxEdit.GetText();
  // Reads the fields again because the loop may have replaced a side. Without warn, 20 and 5
  // become 5 and 5, and the result is still false.
  if (LeadingDecimal(minEdit.GetText()) > LeadingDecimal(maxText)) {
    if (warn)
      ShowPairWarning(ui);
    else
      minEdit.SetText(maxText);
    result = false;
  }
  return result;
}

bool CheckValuePair(int32_t& minValue, int32_t& maxValue, int min, int max,
                    RangeDefaults defaults) {
  // With warn false no message is asked for, so empty UI services are enough. A negative stored
  // value turns into text with a minus sign, is refused as not all digits, and takes its default.
  TextField minEdit(std::to_string(minValue)), maxEdit(std::to_string(maxValue));
  const bool ok = CheckEditPair(plat::UiServices{}, minEdit, maxEdit, min, max, defaults, false);
  minValue = LeadingDecimal(minEdit.GetText());
  maxValue = LeadingDecimal(maxEdit.GetText());
  return ok;
}

bool CheckDigitPair(const plat::UiServices& ui, IEditField& minEdit, IEditField& maxEdit,
                    int lowest, int highest, RangeDefaults defaults, bool fix) {
  bool result = true;
  IEditField* edits[2] = {&minEdit, &maxEdit};
  // An empty side takes the limit, a refused one the default. For 1 to 10 with defaults 2 and 8,
  // an empty minimum becomes 1 and a maximum of 12 becomes 8. Without fix, an empty side simply
  // fails the range test.
  const int whenEmpty[2] = {lowest, highest};
  const int defaultValues[2] = {defaults.minDefault, defaults.maxDefault};
  for (int i = 0; i < 2; ++i) {
    std::string text = Trim(edits[i]->GetText());
    if (text.empty() && fix) {
      text = std::to_string(whenEmpty[i]);
      edits[i]->SetText(text);
    }
    if (IsDigitsInRange(text, lowest, highest)) continue;
    result = false;
    if (!fix) continue;
    edits[i]->SetText(std::to_string(defaultValues[i]));
    ShowRangeWarning(ui, lowest, highest);
  }
  // The user's pair stays as typed until they put it right.
  if (LeadingDecimal(minEdit.GetText()) > LeadingDecimal(maxEdit.GetText())) {
    result = false;
    if (fix) ShowPairWarning(ui);
  }
  return result;
}

bool CheckPinCodeText(const plat::UiServices& ui, const FamilyProfile& family, IEditField& edit,
                      const SETTINGS& record) {
  // The family's flag comes first: where it is set, printable ASCII is allowed even if the model
  // checks PINs.
  const bool alnumOnly =
      !family.pinPrintableOnly && record.Bluetooth.availBluetoothPincodeCheck == 1;
  const int charsetMessage = alnumOnly ? ids::kPinAlphanumeric : ids::kPinPrintable;
  const std::string text = edit.GetText();
  // The PIN is not trimmed, so spaces count towards its length. A wrong length brings the same
  // message as a wrong character.
  if (text.empty() || text.size() > 8) {
    edit.SetText({});
    ShowPinError(ui, charsetMessage);
    return false;
  }
  for (unsigned char c : text) {
    const bool ok = alnumOnly ? IsAlnum(c) : (c >= 0x20 && c <= 0x7E);
    if (!ok) {
      edit.SetText({});
      ShowPinError(ui, charsetMessage);
      return false;
    }
  }
  // The match is on the exact case and at the start only: "NAK1" is refused and "nak1" is not.
  // "Init" without its space passes too.
  if (text.starts_with("NAK") || text.starts_with("Init ")) {
    edit.SetText({});
    ShowPinError(ui, ids::kPinReserved);
    return false;
  }
  return true;
}

}  // namespace tarnel
