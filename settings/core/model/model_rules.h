#pragma once
// A family's product rules on model rows: named prefix rules on the series
// name (model-list column 3) and the rules its setting files follow. One
// table per family, held by the family's kit; code asks a rule by its name
// and never tests a series name itself.
#include <span>
#include <string_view>

#include "settings/core/family_profile.h"

namespace tarnel {

// Names of the rules that shared code asks for.
namespace model_rule {
// Bluetooth readers that reach the host through their own charger.
inline constexpr std::string_view kChargerConnected = "charger connected";
}  // namespace model_rule

struct SeriesRule {
  std::string_view name;
  std::string_view prefix;  // case-sensitive start of the series name
};

// Older setting files carry no label: the first three characters of their
// second identification part name the series.
struct OldFileLabelRule {
  const char* code;   // three characters
  const char* label;  // "<label>:" as in the long parameter versions
};

// One case of a named rule: a name that begins with the prefix (or, for a
// case marked `anywhere`, holds it) gets the answer. A case with a version
// clause also needs the last two characters of a version text to reach
// `atLeast`, compared as text or as a number (leading digits; none gives 0);
// when they do not, the later cases are tried.
struct PrefixCase {
  std::string_view prefix;  // case-sensitive start of the name
  std::string_view answer;  // empty: the name is outside the rule
  const char* atLeast = nullptr;
  bool numberVersion = false;
  bool anywhere = false;  // the prefix may stand anywhere in the name
};

// A rule asked by its name; its cases in order, the first that holds wins.
struct NamedRule {
  std::string_view name;
  std::span<const PrefixCase> cases;
};

// A model whose reader uses fewer parameter lines than its family's image;
// its default setting file carries that Count.
struct ShortParamModel {
  std::string_view modelName;  // model-list column 1, exactly
  int lines;
};

struct ModelRules {
  // In order; the first rule whose prefix begins a series name is that
  // series' rule. Several rules may share a name.
  std::span<const SeriesRule> series;
  // Rules that each decide one thing on their own (a set, a picture, a
  // file); a family without such rules leaves this empty.
  std::span<const NamedRule> named;
  std::span<const OldFileLabelRule> oldFileLabels;
  // Rows whose parameter-version label (the text before ':') is this, at this
  // version or later, complete line 2 of files older than that version.
  const char* line2Label = nullptr;  // nullptr: no such rule
  const char* line2Version = nullptr;
  // Setting codes of rows whose parameter-version label is exactly this and
  // whose version text ends with exactly this name the model with 'U' in
  // place of the label's last character.
  const char* codeFrameRenameLabel = nullptr;  // nullptr: no such rule
  const char* codeFrameRenameVersion = nullptr;
  // Firmware files never written into a reader, by their exact file name,
  // whatever their header says.
  std::span<const std::string_view> refusedFirmwareFiles;
  std::span<const ShortParamModel> shortParamModels;

  // The parameter lines of the model's reader; `familyLines` unless the
  // model is listed as shorter.
  int ParamLinesOf(std::string_view modelName, int familyLines) const;

  // The name of the series' rule; empty when no rule matches.
  std::string_view RuleOf(std::string_view seriesName) const;
  // True when the series' rule is the one named.
  bool Holds(std::string_view rule, std::string_view seriesName) const;

  // The answer of the named rule for a name (and version text); empty when
  // no case holds or the family has no such rule.
  std::string_view Answer(std::string_view rule, std::string_view name,
                          std::string_view version = {}) const;
  // True when the named rule has an answer for the name.
  bool In(std::string_view rule, std::string_view name, std::string_view version = {}) const {
    return !Answer(rule, name, version).empty();
  }
  // The answer read as a number; `none` when there is no answer.
  int Number(std::string_view rule, std::string_view name, int none) const;
};

// The answer of one rule's cases, without a family table around them.
std::string_view AnswerOf(std::span<const PrefixCase> cases, std::string_view name,
                          std::string_view version = {});

// The files of every family carry the same identification, so every family
// reads the labels of older files alike.
std::span<const OldFileLabelRule> SharedOldFileLabels();

// The rules every family's rows follow; a family table starts from them.
const ModelRules& SharedModelRules();

// The tables of each family; their kits hold them.
const ModelRules& FamilyDModelRules();
const ModelRules& FamilyAModelRules();
const ModelRules& FamilyBModelRules();

}  // namespace tarnel
