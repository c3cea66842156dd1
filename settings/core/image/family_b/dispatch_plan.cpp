// Family B's dispatcher: family A's plan, step for step, with family B's
// forms of eight sections put in by the name of the family-A section they
// replace. A replacement that names its own gates runs under them, and only
// at the first step of the section it replaces.
#include <algorithm>
#include <string_view>
#include <vector>

#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {
namespace {

// The USB keyboard runs on a USB link of a model with key input.
constexpr LibraryGateFn kUsbKeyboard = [](const SETTINGS&, const SETTINGS& lib) {
  return lib.Head.interfaceType == 0 && lib.Head.availKey == 1;
};

struct Replacement {
  std::string_view familyA;  // the name of the section family A runs
  const Converter& (*familyB)();
  bool ownGates = false;  // else the family-A step's gates stand
  GateFn gate = nullptr;
  LibraryGateFn libraryGate = nullptr;
};

constexpr Replacement kReplacements[] = {
    {"ConvertReadingControlSection", &ConvertBDataCompare},
    {"ConvertDataFormatSection", &ConvertBDataOutput},
    {"ConvertDecodeSection", &ConvertBDecode},
    {"ConvertExposureSection", &ConvertBExposure},
    {"ConvertKeyboardSection", &ConvertBUsbKeyboard, true, nullptr, kUsbKeyboard},
    {"ConvertReadTargetSection", &ConvertBReadingSubject},
    {"ConvertMarkerPosSection", &ConvertBPointScanning},
    {"ConvertSpUsbSection", &ConvertBSpUsb},
};

const Replacement* ReplacementOf(const Converter& familyA) {
  for (const Replacement& r : kReplacements)
    if (r.familyA == familyA.name) return &r;
  return nullptr;
}

std::vector<Step> DerivePlan() {
  std::vector<Step> plan;
  std::vector<const Replacement*> placed;
  for (const Step& step : FamilyAImage().plan) {
    const Replacement* r = ReplacementOf(*step.converter);
    if (!r) {
      plan.push_back(step);
      continue;
    }
    if (r->ownGates && std::find(placed.begin(), placed.end(), r) != placed.end()) continue;
    placed.push_back(r);
    plan.push_back(r->ownGates ? Step{&r->familyB(), r->gate, r->libraryGate}
                               : Step{&r->familyB(), step.gate, step.libraryGate});
  }
  return plan;
}

}  // namespace

std::span<const std::string_view> FamilyBReplacedSections() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Replacement& r : kReplacements) n.push_back(r.familyA);
    return n;
  }();
  return names;
}

const ImageFamily& FamilyBImage() {
  static const std::vector<Step> plan = DerivePlan();
  static const ImageFamily family{
      FamilyBProfile().paramImageLines, plan, nullptr, nullptr, true, &FamilyBModelRules};
  return family;
}

}  // namespace tarnel
