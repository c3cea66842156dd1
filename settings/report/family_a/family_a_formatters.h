#pragma once
// Family A's own category formatters (the shared ones are in
// category_formatters.h). Each is a ReportFormatter in the convention of the
// shared ones; under the changes-only listing each writes only its changed
// items and "Not Changed." under a heading with none.
#include "settings/report/settings_report.h"

namespace tarnel {

// The host interface (the first category).
int ReportInterfaceA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);

// The communications adapter (the end of the report).
int ReportUoSerial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportUoUsbserial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y);
int ReportUoBluetooth(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y);
int ReportUoHeadTerm(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
// The adapter's USB keyboard: the shared charger form under the adapter's heading.
int ReportUoUsbKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);

// How the reader is operated: scan mode, trigger, magic key, beeper,
// illumination, LED lighting, output terminals.
int ReportScanMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
// The same over another form of the trigger's rows, for a family whose
// trigger rows are family A's with its changes.
std::span<const ReportRow> TriggerRowsA();
int ReportScanModeWith(std::span<const ReportRow> triggerRows, SettingsReport& report,
                       const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                       int y);

// What the reader sends: output timing, prefix/suffix, header/terminator,
// code ID, scanner ID, multi-line format, GTIN, code information.
int ReportDataOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
// Code ID marks, number of digits and BCC (the fourth of those).
int ReportCodeIdA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);

// Image filter and AD conversion.
int ReportFilter(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
int ReportAdChange(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);

// Reading categories.
int ReportRmqr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y);
int ReportOcrA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y);
int ReportReverseCodesA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportHighResolutionMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y);
int ReportBarcodeReaderModeA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y);
int ReportWbReversal(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
int ReportPreProcessingA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);
// Its rows, and their text where the size names the filter whatever the
// model's filter keys say.
std::span<const ReportRow> PreProcessingRowsA();
std::string PreProcessingBySize(const ReportScope& s, int use);
int ReportReadingSubjectA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);

// Family A's forms of shared categories (the shared rows with its changes):
// no LoftPDF switch, the CC switches under the reading switch alone, the
// Codabar separator label without its trailing blank, no small-margin
// switch; and the charger's keyboard rows with the inboard/TEN key texts.
int ReportPdf417A(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y);
int ReportGs1CompositeA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportCodabarA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportDecodeLevelA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y);
std::span<const ReportRow> ChargerKeyboardRowsA();

// A shared formatter as families A and B list it: "Not Changed." under its
// heading when the changes-only listing wrote none of its items.
template <ReportFormatter Shared>
int WithNotChanged(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  const int items = report.ItemsWritten();
  y = Shared(report, cur, ref, context, x, y);
  return report.ReportNotChanged(items, x, y, context);
}

// A heading, the rows under it and the not-changed check after them.
int ReportHeadedRows(SettingsReport& report, std::string_view heading,
                     std::span<const ReportRow> rows, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);

}  // namespace tarnel
