#include "settings/report/settings_report.h"

#include "settings/core/record/char_cell_text.h"

namespace tarnel {

int SettingsReport::ReportLine(std::string_view text, int x, int y, ReportContext& context) {
  return target_.Line(text, x, y, context);
}

int SettingsReport::ReportItem(std::string_view label, std::string_view value, int x, int y,
                               ReportContext& context) {
  return target_.Item(label, value, x, y, context);
}

int SettingsReport::ReportMultiLineItem(std::string_view label, std::string_view text, int x, int y,
                                        ReportContext& context) {
  return target_.MultiLineItem(label, text, x, y, context);
}

int SettingsReport::ReportRows(std::span<const ReportRow> rows, const SETTINGS& cur,
                               const SETTINGS& ref, ReportContext& context, int x, int y) {
  const ReportScope scope{cur, ref, flags_, variant_};
  for (const ReportRow& row : rows) {
    if (row.shown && !row.shown(scope)) continue;
    std::string mark;
    if (row.markHook)
      mark = row.markHook(scope);
    else if (row.text)
      mark = MarkIfTextChanged(row.text(cur), row.text(ref));
    else if (row.field)
      mark = MarkIfChanged(row.field.get(cur), row.field.get(ref));
    else
      mark = MarkIfChanged(0, 0);
    const std::string label = row.labelHook ? row.labelHook(scope) : TextOf(row.label);
    y = ReportItem(mark + label, RenderValue(row, scope, cur), x, y, context);
  }
  return y;
}

int SettingsReport::ReportAllSettings(const SETTINGS& cur, const SETTINGS& ref,
                                      ReportContext& context, int x, int y) {
  // Exactly one interface category, or none.
  Formatter interface = nullptr;
  if (cur.Head.attachedCradle != 0) {
    const bool keyboard = cur.Bluetooth.profile == 1;
    if (cur.Head.viaCradle != 0)
      interface = keyboard ? &SettingsReport::ReportChargerUsbKeyboard
                           : &SettingsReport::ReportChargerUsbCom;
    else
      interface = keyboard ? &SettingsReport::ReportBluetoothKeyboard
                           : &SettingsReport::ReportBluetoothBuffer;
  } else {
    switch (cur.Head.interfaceType) {
      case 0:
        interface = &SettingsReport::ReportInterface;
        break;
      case 1:
        interface = &SettingsReport::ReportSerial;
        break;
      case 2:
        interface = &SettingsReport::ReportBluetooth;
        break;
      default:
        break;
    }
  }
  if (interface) y = (this->*interface)(cur, ref, context, x, y);

  for (const ReportCategory& category : ReportCategoriesOf(variant_)) {
    if (!category.formatter || !category.shown(cur, flags_)) continue;
    y = (this->*category.formatter)(cur, ref, context, x, y);
  }
  return y;
}

}  // namespace tarnel
