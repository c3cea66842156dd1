#pragma once
// The applied model as its pages see it: the model row, the answers of the
// family's product rules on its series, and the window switches that show
// more of a page. Pages and gates test a model only through it.
#include <string_view>

#include "settings/core/model/model_row.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

struct PageModel {
  // The applied model's row; empty before a model is applied.
  const ModelRow* row = nullptr;
  // The family's product rules; none: no rule holds.
  const ModelRules* rules = nullptr;
  // The service-options switch (Ctrl+F1): some pages show extra options.
  bool serviceOptions = false;
  // The second service-options switch: the trigger's presentation mode.
  bool secondServiceOptions = false;
  // The hidden pages are shown.
  bool extraPages = false;
  // The model's sound device in running text ("Speaker" or "Beeper").
  std::string_view soundWord;
  // The settings shown came from the last read from the reader ("Load set
  // data"), not from the defaults or a file.
  bool settingsRead = false;

  std::string_view Series() const { return row ? std::string_view(row->productName) : ""; }
  // True when the series' product rule is the one named.
  bool Holds(std::string_view rule) const { return rules && rules->Holds(rule, Series()); }
  // True when the family's named rule has an answer for the series.
  bool In(std::string_view rule) const { return rules && rules->In(rule, Series()); }
};

}  // namespace tarnel
