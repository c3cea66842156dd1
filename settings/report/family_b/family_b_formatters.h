#pragma once
// Family B's own category formatters, in the convention of the shared ones.
#include "settings/report/settings_report.h"

namespace tarnel {

int ReportReverseCodesB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y);
int ReportReadingSubjectB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y);
// The heading stands alone when the model has no specific interface: no
// "Not Changed." under it.
int ReportSpecialUsbB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y);
// Family B's forms of shared categories: no Codabar separator item; point
// scanning on or off only; the Bluetooth link to the communications adapter.
int ReportBluetoothB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y);
int ReportCodabarB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y);
int ReportPointScanningB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);
// Family B's forms of family A's categories: the trigger's Bluetooth
// disconnection rows; pre-processing named by size.
int ReportScanModeB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y);
int ReportPreProcessingB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);
// The caution block that closes the adapter's categories.
int ReportAdapterCaution(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y);

}  // namespace tarnel
