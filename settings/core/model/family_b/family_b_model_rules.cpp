// Family B's product rules. Family B has no series groups of its own: where
// family A's code asks a series rule, every family-B model answers as the
// LM41 branch of that rule does. The table is derived from family A's, one
// catch-all case per rule, so a rule added there reaches family B too.
#include <vector>

#include "settings/core/model/model_rules.h"

namespace tarnel {
namespace {

// The series whose branch family B takes in family A's rules.
constexpr std::string_view kBranchSeries = "LM41";

// The family-B sample whose reader uses fewer parameter lines than the image.
constexpr ShortParamModel kShortParamModels[] = {{"SQB10R07", 20}};

struct DerivedRules {
  std::vector<PrefixCase> cases;
  std::vector<NamedRule> named;
};

const DerivedRules& Derived() {
  static const DerivedRules derived = [] {
    DerivedRules d;
    const ModelRules& a = FamilyAModelRules();
    d.cases.reserve(a.named.size());
    for (const NamedRule& rule : a.named)
      d.cases.push_back({"", a.Answer(rule.name, kBranchSeries)});
    for (size_t i = 0; i < a.named.size(); ++i)
      d.named.push_back({a.named[i].name, std::span(&d.cases[i], 1)});
    return d;
  }();
  return derived;
}

}  // namespace

const ModelRules& FamilyBModelRules() {
  static const ModelRules rules = [] {
    ModelRules r = SharedModelRules();
    r.named = Derived().named;
    r.shortParamModels = kShortParamModels;
    return r;
  }();
  return rules;
}

}  // namespace tarnel
