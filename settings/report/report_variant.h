#pragma once
// What the report does differently per family library. Each library's kit
// holds its variant; the report takes it from there, never from a global.
// Texts that only read differently (the adapter's name in place of
// "Charger") are the kit's own string rows.
#include "settings/core/family_profile.h"

namespace tarnel {

struct ReportVariant {
  Family family;
  // Text file: every line of a multi-line item becomes an item line of its own.
  bool multiLineItemPerLine;
  // Numerical key selection of the charger: the inboard/TEN keys texts.
  bool chargerShortKeyTexts;
  // The Bluetooth category of family B (adapter "UO", no iAP, master/slave,
  // no virtual keyboard switch item, its own sniff mode label).
  bool bluetoothFamilyB;
};

const ReportVariant& ReportVariantOf(Family family);

}  // namespace tarnel
