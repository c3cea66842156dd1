/*
 * Tests product rules for the series being converted, and maps symbology rows to code letters and
 * back through the one CodeLettersA table.
 */
#include "settings/core/image/family_a/family_a_rows.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/vocab/family_a/vocab_a.h"

namespace tarnel {

bool ModelRuleHolds(const CodecRun& run, std::string_view rule) {
  // A family without a rule set fails every rule.
  const auto rules = run.env.family->modelRules;
  return rules && rules().In(rule, run.env.seriesName);
}

bool KeepsLeanBytes(const CodecRun& run, uint8_t offered) {
  return offered == 0 && ModelRuleHolds(run, a_rule::kLeanHn57);
}

uint8_t CodeLetterA(int32_t row, int rows) {
  const auto letters = CodeLettersA();
  if (row < 0 || row >= rows || row >= static_cast<int>(letters.size())) return 0;
  return letters[row];
}

int32_t CodeRowOfLetterA(uint8_t letter, int rows, int32_t missing) {
  const auto letters = CodeLettersA();
  // The first match wins, so a letter listed twice reads as its lower row.
  for (int i = 0; i < rows && i < static_cast<int>(letters.size()); ++i)
    if (letters[i] == letter) return i;
  return missing;
}

}  // namespace tarnel
