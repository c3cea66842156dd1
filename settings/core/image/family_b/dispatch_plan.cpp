// Family B's dispatcher: family A's plan, step for step, with family B's
// forms of ten sections put in by the name of the family-A section they
// replace. A replacement keeps the family-A step's gates, except the USB
// keyboard: it runs once, under its own gate, where family A first runs its
// keyboard, and family A's second keyboard step goes. The reconnect bit
// keeps family A's converter under a gate of its own.
#include <algorithm>
#include <string_view>
#include <vector>

#include "settings/core/by_difference.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {
namespace {

std::string_view SectionOf(const Step& step) { return step.converter->name; }
using PlanChanges = ByDifference<Step, &SectionOf>;

// The USB keyboard runs on a USB link of a model with key input.
constexpr LibraryGateFn kUsbKeyboard = [](const SETTINGS&, const SETTINGS& lib) {
  return lib.Head.interfaceType == 0 && lib.Head.availKey == 1;
};

// The reconnect bit goes wherever the serial page offers it: with the USB
// keyboard as in family A, and on a wired link of a model whose definition
// offers the re-connection.
constexpr LibraryGateFn kReconnectOffered = [](const SETTINGS& s, const SETTINGS& lib) {
  const bool wired = lib.Head.interfaceType == 0 || lib.Head.interfaceType == 1;
  return kUsbKeyboard(s, lib) || (wired && lib.Serial.availReconnect == 1);
};
void ReconnectWhereOffered(Step& step) { step.libraryGate = kReconnectOffered; }

// Family B's form of a section under the family-A step's gates.
template <const Converter& (*FamilyB)()>
void Put(Step& step) {
  step.converter = &FamilyB();
}

const std::vector<PlanChanges::Change>& Changes() {
  using C = PlanChanges;
  static const std::vector<C::Change> changes = {
      C::Edit("ConvertReadingControlSection", Put<&ConvertBDataCompare>),
      C::Edit("ConvertDataFormatSection", Put<&ConvertBDataOutput>),
      C::Edit("ConvertDecodeSection", Put<&ConvertBDecode>),
      C::Edit("ConvertExposureSection", Put<&ConvertBExposure>),
      C::Replace("ConvertKeyboardSection", {&ConvertBUsbKeyboard(), nullptr, kUsbKeyboard}),
      C::Remove("ConvertKeyboardSection"),
      C::Edit("ConvertReadTargetSection", Put<&ConvertBReadingSubject>),
      C::Edit("ConvertMarkerPosSection", Put<&ConvertBPointScanning>),
      C::Edit("ConvertSpUsbSection", Put<&ConvertBSpUsb>),
      C::Edit("ConvertTriggerSection", Put<&ConvertBTrigger>),
      // The Bluetooth page's link, not family A's connection modes.
      C::Edit("ConvertBluetoothSection", Put<&ConvertBBluetooth>),
  };
  return changes;
}

// Family A's converters that family B runs under gates of its own.
const std::vector<PlanChanges::Change>& Regated() {
  static const std::vector<PlanChanges::Change> changes = {
      PlanChanges::Edit("ConvertReconnectBit", ReconnectWhereOffered)};
  return changes;
}

}  // namespace

std::span<const std::string_view> FamilyBReplacedSections() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const auto& c : Changes())
      if (std::find(n.begin(), n.end(), c.at) == n.end()) n.push_back(c.at);
    return n;
  }();
  return names;
}

const ImageFamily& FamilyBImage() {
  static const std::vector<Step> plan =
      PlanChanges::Apply(PlanChanges::Apply(FamilyAImage().plan, Changes()), Regated());
  static const ImageFamily family{
      FamilyBProfile().paramImageLines, plan, nullptr, nullptr, true, &FamilyBModelRules};
  return family;
}

}  // namespace tarnel
