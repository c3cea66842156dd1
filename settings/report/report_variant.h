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
  // The categories after the interface, in the driver's order; the printed,
  // the text and the Word listing each list these.
  std::span<const ReportCategory> categories = {};
  // The interface category for the record, or none; written before the others.
  ReportFormatter (*interfaceOf)(const ReportScope& scope) = nullptr;
  // The same categories in the Word document's order where it differs (none:
  // the driver's order).
  std::span<const ReportCategory> wordCategories = {};
  // Questions about the listing's form. Each default is the reference
  // listing's answer; families A and B answer otherwise in their variants.

  // Is the list-all switch honoured, so that without it only changed items
  // are written and a heading with none under it gets "Not Changed."?
  // Default no: every item is listed.
  bool changesOnlyWhenAsked = false;
  // Does the text file write every line of a multi-line item as an item
  // line of its own? Default no: the label on a line of its own, the item's
  // lines under it.
  bool multiLineItemPerLine = false;
  // Models outside the named product rule read the verification modes as
  // scan-lock modes, and no model gets the scan lock item (empty: every model
  // reads the point modes).
  std::string_view verificationModesRule = {};
  // Models outside the named product rule have the delimited-text and
  // character conversion modes and no block sorting (empty: every model
  // reads the rule's modes).
  std::string_view dataEditModesRule = {};
  // Family A's interface category and its data output and code ID formatter
  // ask the questions below; the defaults are family A's answers, and
  // family B, which lists those categories through family A's formatters,
  // answers otherwise.

  // Does the interface leave out the Bluetooth profile, security and local
  // device rows, list its keyboard section for USB only and offer no Czech
  // layout? Default no; family B answers yes.
  bool interfaceWithoutBluetoothExtras = false;
  // The product rule that gives the printed setting codes' cell size when
  // none is chosen (empty, or no answer: the printed size).
  std::string_view settingCodeCellRule = {};

  // Does the header/terminator list the serial side always and the keyboard
  // side on any Bluetooth link? Default no: the serial side unless a
  // Bluetooth link with SPP and HID is on its keyboard side, the keyboard
  // side for a USB keyboard or that link. Family B answers yes. The
  // Bluetooth sides are named by these texts.
  bool dataOutputBothSides = false;
  int dataOutputSerialBluetoothName = 11726;    // "Bluetooth-SPP"
  int dataOutputKeyboardBluetoothName = 11725;  // "Bluetooth-HID"
  // Code information: heading, rotation-angle and position labels (family
  // A's own ids: family D's table reads them otherwise).
  int codeInformationIds[3] = {61762, 61761, 61760};
  // Does the code ID mark list end with its rMQR slot? Default yes; family
  // B, whose readers have no rMQR, answers no.
  bool codeMarkRmqrSlot = true;
  // The product rule that names the code ID mark types' model group ("1",
  // "2", otherwise the plain texts); empty: group 1 for every model.
  std::string_view codeMarkTypeRule = {};
};

}  // namespace tarnel
