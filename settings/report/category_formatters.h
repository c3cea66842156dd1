#pragma once
// The category formatters the families share, each a ReportFormatter: it
// writes its category's headings and items through the report's writers and
// returns the y after its last line. A family's variant lists the ones it
// uses, beside formatters of its own.
#include "settings/report/settings_report.h"

namespace tarnel {

// Host interface.
int ReportSerial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportInterface(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y);
int ReportBluetooth(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y);
// The Bluetooth category over a family's form of its rows (those listed
// while the settings are sent).
std::span<const ReportRow> BluetoothRows();
int ReportBluetoothRows(std::span<const ReportRow> rows, SettingsReport& report,
                        const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y);
int ReportBluetoothKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y);
int ReportBluetoothBuffer(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
int ReportChargerUsbKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y);
// The charger's USB keyboard heading over a family's form of its rows.
int ReportChargerUsbKeyboardRows(std::span<const ReportRow> rows, SettingsReport& report,
                                 const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                                 int x, int y);
int ReportChargerUsbCom(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);

// Two-dimensional symbologies.
int ReportQrCode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportoLV(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y);
int ReportPdf417(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportDataMatrix(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
int ReportMaxiCode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportAztec(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                ReportContext& context, int x, int y);
int ReportTessikQr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);

// UPC/EAN, GS1 DataBar, GS1 Composite.
int ReportUpcEan(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportGs1DataBar(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
int ReportGs1Composite(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
// Code 128, GS1-128, ISBT 128.
int ReportCode128(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);
int ReportIsbt128(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);
// Codabar, Code 39, 2 of 5, Code 93, OCR.
int ReportCodabar(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);
int ReportCode39(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportItf(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y);
int ReportStandard2of5(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
int ReportCode93(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportOcr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y);
// Sound and LEDs, illumination, batteries, output, power, voltage, menu.
int ReportSoundLed(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportIlluminationLed(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
int ReportBatteries(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y);
int ReportExternalOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);
int ReportPowerSaving(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y);
int ReportStartingVoltage(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
int ReportMenuRestriction(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
// Trigger, code response level, magic key.
int ReportTrigger(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);
int ReportCodeResponseLevel(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y);
int ReportMagicKey(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
// Multi-line barcode, multiple codes.
int ReportMultiLineBarcode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y);
int ReportMultipleCodes(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
// Reading control.
int ReportReverseCodes(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
int ReportRotationAngle(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportBarcodeReaderMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y);
int ReportBlackWhiteInverted(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y);
int ReportPointScanning(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportReadingSubject(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);
int ReportHighSpeedReading(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y);
int ReportPreProcessing(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportDoubleReadPrevention(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                               ReportContext& context, int x, int y);
int ReportDecodeLevel(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y);

// What the reader adds to and does with its data; the maintenance options.
int ReportPrefixSuffix(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
int ReportHeadTerm(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportCodeMark(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
// The code ID category's parts, for families that list it their own way:
// transmission and position; number of digits, add-on output mode and BCC;
// the user's marks of consecutive mark-table rows from `firstRow`.
struct CodeMarkSlot {
  int label;
  bool (*shown)(const SETTINGS&) = nullptr;  // the model key it needs (none: always)
};
std::span<const ReportRow> CodeMarkLeadRows();
std::span<const ReportRow> CodeMarkTailRows();
std::span<const CodeMarkSlot> CodeMarkSlotsD();
int ReportUserCodeMarks(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y, std::span<const CodeMarkSlot> slots,
                        int firstRow);
int ReportScannerId(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y);
int ReportMultiLineOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
int ReportGtin(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y);
// The rows of those two categories, for families that write them without
// their heading.
std::span<const ReportRow> MultiLineOutputRows();
std::span<const ReportRow> GtinRows();
// One header or terminator item of the serial or keyboard side, labelled
// `name` (the side's name and a blank, or nothing) and the item's text; a
// keyboard code outside `keyboardTexts` (none: the shared list) is empty.
int ReportFramingItem(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y, bool keyboard, bool terminator,
                      std::string_view name, std::span<const TextRef> keyboardTexts = {});
int ReportCodeInformation(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
int ReportDataVerification(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y);
int ReportDataEdit(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportUsbAntinoise(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
int ReportTecOnly(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);

// Shared categories some families list in a form of their own: the shared
// rows (the reference readers' form), which such a family takes with its
// RowChanges, and the formatters that list a family's rows under the
// category's heading.
std::span<const ReportRow> Pdf417Rows();
std::span<const ReportRow> CompositeRows();
std::span<const ReportRow> CodabarRows();
std::span<const ReportRow> PointScanningRows();
std::span<const ReportRow> ReadingSettingsRows();
std::span<const ReportRow> ChargerKeyboardRows();

template <int HeadingId, std::span<const ReportRow> (*Rows)()>
int ReportRowsUnder(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(HeadingId)), x, y, context);
  return report.ReportRows(Rows(), cur, ref, context, x, y);
}
// The same, without the heading when the model shows none of the rows.
template <int HeadingId, std::span<const ReportRow> (*Rows)()>
int ReportRowsUnderIfAny(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  const ReportScope scope = report.ScopeOf(cur, ref);
  for (const ReportRow& row : Rows())
    if (!row.shown || row.shown(scope))
      return ReportRowsUnder<HeadingId, Rows>(report, cur, ref, context, x, y);
  return y;
}

// The ADF script listing (not a category of the driver).
int ReportScriptFields(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);

}  // namespace tarnel
