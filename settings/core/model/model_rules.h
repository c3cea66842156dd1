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
// Models whose parameter-image read waits the long wait (where the family's
// protocol asks for the rule).
inline constexpr std::string_view kLongParaWait = "long para wait";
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

struct ModelRules {
  // In order; the first rule whose prefix begins a series name is that
  // series' rule. Several rules may share a name.
  std::span<const SeriesRule> series;
  std::span<const OldFileLabelRule> oldFileLabels;
  // Rows whose parameter-version label (the text before ':') is this, at this
  // version or later, complete line 2 of files older than that version.
  const char* line2Label = nullptr;  // nullptr: no such rule
  const char* line2Version = nullptr;
  // Firmware files never written into a reader, by their exact file name,
  // whatever their header says.
  std::span<const std::string_view> refusedFirmwareFiles;

  // The name of the series' rule; empty when no rule matches.
  std::string_view RuleOf(std::string_view seriesName) const;
  // True when the series' rule is the one named.
  bool Holds(std::string_view rule, std::string_view seriesName) const;
};

// The files of every family carry the same identification, so every family
// reads the labels of older files alike.
std::span<const OldFileLabelRule> SharedOldFileLabels();

// The tables of each family; their kits hold them.
const ModelRules& FamilyDModelRules();
const ModelRules& FamilyAModelRules();
const ModelRules& FamilyBModelRules();
const ModelRules& ModelRulesOf(Family family);

}  // namespace tarnel
