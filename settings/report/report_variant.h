#pragma once
// What the report does differently per family library: its categories in
// the driver's order, the choice of its interface category, and the few
// shared rows that read otherwise. Each library's kit holds its variant; the
// report takes it from there, never from a global. A family's report is a
// variant value (with formatters of its own where it needs them); adding one
// edits no shared report code. Texts that only read differently (the
// adapter's name in place of "Charger") are the kit's own string rows.
#include <span>
#include <string_view>

#include "platform/string_table.h"
#include "settings/core/by_difference.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/report_context.h"

namespace tarnel {

class SettingsReport;
struct ReportScope;

// A category formatter: lists its category of `cur` against `ref` through
// the report's item writers and returns the y after its last line.
using ReportFormatter = int (*)(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                                ReportContext& context, int x, int y);

// One row of the driver: the category's gate, its formatter and the id of its
// heading text (0: the formatter writes headings of its own).
struct ReportCategory {
  bool (*shown)(const ReportScope& scope);  // none: always
  ReportFormatter formatter;
  int headingId;
};

constexpr int HeadingOf(const ReportCategory& category) { return category.headingId; }
// A family's categories as another family's with its changes, by heading.
using CategoryChanges = ByDifference<ReportCategory, &HeadingOf>;

struct ReportVariant {
  // The listing's wording of numbers the family's pages read otherwise,
  // read before the library's table while a report is written.
  std::span<const plat::StringEntry> texts = {};
  // The categories after the interface, in the driver's order.
  std::span<const ReportCategory> categories = {};
  // The interface category for the record, or none; written before the others.
  ReportFormatter (*interfaceOf)(const ReportScope& scope) = nullptr;
  // The Word document's categories where they differ from the others (none:
  // the same).
  std::span<const ReportCategory> wordCategories = {};
  // The list-all switch is honoured: without it only changed items are
  // written, and a heading with none under it gets "Not Changed.".
  bool changesOnlyWhenAsked = false;

  // Text file: every line of a multi-line item becomes an item line of its own.
  bool multiLineItemPerLine = false;
  // Numerical key selection of the charger: the inboard/TEN keys texts.
  bool chargerShortKeyTexts = false;
  // The Bluetooth category with the communications adapter (adapter "UO", no
  // iAP, master/slave, no virtual keyboard switch item, its own sniff mode label).
  bool bluetoothUoAdapter = false;
  // The GS1 Composite CC switches are listed under their symbology's switch
  // (otherwise under the reading switch alone).
  bool compositeCcUnderSymbology = false;
  // Point scanning offers its two modes where the model has them (otherwise on/off).
  bool pointScanningModes = false;
  // The reading settings list the small-margin EAN switch where the model has it.
  bool decodeSmallMargin = false;
  // PDF417 lists the extra LoftPDF switch where the model has it.
  bool loftPdfItem = false;
  // Codabar lists its separator item where the model has it.
  bool codabarSeparatorItem = false;
  // The Codabar separator label is written without its trailing blank.
  bool codabarSeparatorLabelTrimmed = false;
  // Models outside the named product rule read the verification modes as
  // scan-lock modes, and no model gets the scan lock item (empty: every model
  // reads the point modes).
  std::string_view verificationModesRule = {};
  // Models outside the named product rule have the delimited-text and
  // character conversion modes and no block sorting (empty: every model
  // reads the rule's modes).
  std::string_view dataEditModesRule = {};
  // Family A's scan mode names a Bluetooth reader's interface switching
  // "Bluetooth disconnection" (by its own key) and lists the operation after
  // a disconnection under it.
  bool scanModeBluetoothDisconnection = false;
  // Family A's interface without the Bluetooth profile, security and local
  // device rows, its keyboard section for USB only and no Czech layout.
  bool interfaceWithoutBluetoothExtras = false;
  // Family A's pre-processing names the size whatever the model's filter
  // keys say (the family's table names them as filters).
  bool preProcessingSizeAlways = false;
  // The product rule that gives the printed setting codes' cell size when
  // none is chosen (empty, or no answer: the printed size).
  std::string_view settingCodeCellRule = {};

  // Data output and code ID (family A's merged formatter; the defaults are
  // family A's). Header/terminator: family A lists the serial side unless a
  // Bluetooth link with SPP and HID is on its keyboard side, and the keyboard
  // side for a USB keyboard or that link; both sides switches to the serial
  // side always and the keyboard side on any Bluetooth link. The Bluetooth
  // sides are named by these texts.
  bool dataOutputBothSides = false;
  int dataOutputSerialBluetoothName = 11726;    // "Bluetooth-SPP"
  int dataOutputKeyboardBluetoothName = 11725;  // "Bluetooth-HID"
  // Code information: heading, rotation-angle and position labels (family
  // A's own ids: family D's table reads them otherwise).
  int codeInformationIds[3] = {61762, 61761, 61760};
  // The code ID mark list ends with its rMQR slot.
  bool codeMarkRmqrSlot = true;
  // The product rule that names the code ID mark types' model group ("1",
  // "2", otherwise the plain texts); empty: group 1 for every model.
  std::string_view codeMarkTypeRule = {};
};

}  // namespace tarnel
