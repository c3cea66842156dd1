#pragma once
#include <functional>
#include <optional>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// The lower limit of a pair at the moment of a check, from the current
// record and the page's own controls.
using LowerLimit = std::function<int(const SETTINGS& current, const PageControls&)>;
using PairCondition = std::function<bool(const SETTINGS& current, const PageControls&)>;
// A lower limit that also follows the applied model's product rules.
using ModelLowerLimit =
    std::function<int(const PageModel&, const SETTINGS& current, const PageControls&)>;

struct DigitPairDecl {
  int minId, maxId;
  FieldRef min, max;
  int low, high;
  // A limit that moves (the number of read symbologies, a model key); the
  // fixed `low` otherwise.
  LowerLimit lowNow = nullptr;
  ModelLowerLimit lowByModel = nullptr;  // before lowNow when set
  // An explanation shown after a failed check while the condition holds.
  PairCondition explainWhen = nullptr;
  int explainTextId = 0;
  // The page check first checks the box holding the focus on its own.
  bool focusedFirst = true;
  // Where the page names fixed values for its boxes, a failing entry takes
  // those rather than the model default, which may lie outside the range
  // and be refused again.
  std::optional<int> minFallback = std::nullopt, maxFallback = std::nullopt;
};

// A minimum/maximum pair of number boxes. Each side is checked against its
// range when it loses the focus and first when it holds the focus at a page
// check; the page check then checks the pair as a whole, and a minimum above
// the maximum keeps the page until the user puts it right. Fallbacks are the
// model defaults.
BindingPtr DigitPair(DigitPairDecl decl);

// The range of one box of a minimum/maximum pair (`id` is `minId` or
// `maxId`): `low` to `high`, each side within the other as the other box
// now reads, since the pair check refuses a minimum above the maximum.
NumberRange PairSideRange(const PageControls& controls, int id, int minId, int maxId, int low,
                          int high);

// The pair's boxes as the window's minimum-digit re-check needs them.
bool RecheckDigitPair(const DigitPairDecl& decl, PageControls& controls, int lower, int defaultMin,
                      int defaultMax);
// The same re-check on the record's fields, for a page that is not built.
bool RecheckDigitPair(const DigitPairDecl& decl, SETTINGS& settings, int lower, int defaultMin,
                      int defaultMax);

// Whether several symbologies are read, counting the page's own reading as
// its "Enabled" radio shows it now.
PairCondition ManyRead(FieldRef reading, int enabledId);
// `many` while several symbologies are read, `one` otherwise.
LowerLimit MultiReadLow(FieldRef reading, int enabledId, int many, int one);
// `on` while the model offers the key (current record), `off` otherwise.
LowerLimit LowByAvail(AvailRef key, int on, int off);

}  // namespace tarnel
