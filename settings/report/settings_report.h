#pragma once
// The settings report: one category formatter per settings category, run by
// the driver (ReportAllSettings), writing through the item writers to one
// target (text file, printer or Word document). The main window forwards its
// report commands here; the headless exports use it without any window.
#include <span>
#include <string_view>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/report_context.h"
#include "settings/report/report_rows.h"
#include "settings/report/report_target.h"
#include "settings/report/report_variant.h"

namespace tarnel {

class SettingsReport {
 public:
  // Every category formatter has this form and returns the y after its last line.
  using Formatter = int (SettingsReport::*)(const SETTINGS& cur, const SETTINGS& ref,
                                            ReportContext& context, int x, int y);

  SettingsReport(ReportTarget& target, const FamilyProfile& family, const ReportVariant& variant,
                 ReportFlags flags = {})
      : target_(target), family_(family), variant_(variant), flags_(flags) {}

  // The whole report: the interface category, then every category whose
  // condition holds, in the driver's order.
  int ReportAllSettings(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y);

  // The item writers.
  int ReportLine(std::string_view text, int x, int y, ReportContext& context);
  int ReportItem(std::string_view label, std::string_view value, int x, int y,
                 ReportContext& context);
  int ReportMultiLineItem(std::string_view label, std::string_view text, int x, int y,
                          ReportContext& context);

  // Lists the rows whose conditions hold, each with its change mark.
  int ReportRows(std::span<const ReportRow> rows, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);

  // Host interface.
  int ReportSerial(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportInterface(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                      int y);
  int ReportBluetooth(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                      int y);
  int ReportBluetoothKeyboard(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                              int x, int y);
  int ReportBluetoothBuffer(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  int ReportChargerUsbKeyboard(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                               int x, int y);
  int ReportChargerUsbCom(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                          int y);

  // Two-dimensional symbologies.
  int ReportQrCode(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportoLV(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportPdf417(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportDataMatrix(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                       int y);
  int ReportMaxiCode(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  int ReportAztec(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportTessikQr(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);

  // UPC/EAN, GS1 DataBar, GS1 Composite.
  int ReportUpcEan(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportGs1DataBar(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                       int y);
  int ReportGs1Composite(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);
  // Code 128, GS1-128, ISBT 128.
  int ReportCode128(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportIsbt128(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  // Codabar, Code 39, 2 of 5, Code 93, OCR.
  int ReportCodabar(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportCode39(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportItf(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportStandard2of5(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);
  int ReportCode93(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportOcr(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  // Sound and LEDs, illumination, batteries, output, power, voltage, menu.
  int ReportSoundLed(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  int ReportIlluminationLed(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  int ReportBatteries(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                      int y);
  int ReportExternalOutput(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                           int y);
  int ReportPowerSaving(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y);
  int ReportStartingVoltage(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  int ReportMenuRestriction(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  // Trigger, code response level, magic key.
  int ReportTrigger(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportCodeResponseLevel(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                              int x, int y);
  int ReportMagicKey(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  // Multi-line barcode, multiple codes.
  int ReportMultiLineBarcode(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                             int x, int y);
  int ReportMultipleCodes(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                          int y);
  // Reading control.
  int ReportReverseCodes(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);
  int ReportRotationAngle(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                          int y);
  int ReportBarcodeReaderMode(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                              int x, int y);
  int ReportBlackWhiteInverted(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                               int x, int y);
  int ReportPointScanning(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                          int y);
  int ReportReadingSubject(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                           int y);
  int ReportHighSpeedReading(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                             int x, int y);
  int ReportPreProcessing(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                          int y);
  int ReportDoubleReadPrevention(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                                 int x, int y);
  int ReportDecodeLevel(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y);

  // What the reader adds to and does with its data; the maintenance options.
  int ReportPrefixSuffix(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);
  int ReportHeadTerm(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  int ReportCodeMark(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  int ReportScannerId(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                      int y);
  int ReportMultiLineOutput(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  int ReportGtin(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);
  int ReportCodeInformation(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                            int y);
  int ReportDataVerification(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                             int x, int y);
  int ReportDataEdit(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                     int y);
  int ReportUsbAntinoise(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);
  int ReportTecOnly(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x, int y);

  // The ADF script listing (not a category of the driver).
  int ReportScriptFields(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                         int y);

  const FamilyProfile& Family() const { return family_; }
  const ReportVariant& Variant() const { return variant_; }
  const ReportFlags& Flags() const { return flags_; }

 private:
  ReportTarget& target_;
  const FamilyProfile& family_;
  const ReportVariant& variant_;
  ReportFlags flags_;
};

// One row of the driver: the category's condition and its formatter. A
// category whose formatter does not exist yet has none and is left out.
struct ReportCategory {
  bool (*shown)(const SETTINGS& cur, const ReportFlags& flags);
  SettingsReport::Formatter formatter;
  int headingId;
};

// The driver's categories after the interface, in order, for a family.
std::span<const ReportCategory> ReportCategoriesOf(const ReportVariant& variant);

}  // namespace tarnel
