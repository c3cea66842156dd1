/*
 * Declares the object that carries out the charger commands on a session, settings and state owned
 * by its creator.
 */
#pragma once
// The charger (cradle) commands: information, firmware and Bluetooth-module
// updates, Ni-MH charging mode.
#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/firmware_rewrite.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

class ChargerCommands {
 public:
  ChargerCommands(ReaderSession& session, const SETTINGS& settings, const START_DATA& launch,
                  ReaderState& state, ICommandUi& ui);

  Status OnChargerInformation();
  Status OnUpdateChargerFirmware();
  // The update without the final disconnect, for a caller that looks after the link itself.
  Status UpdateChargerFirmware();
  Status OnUpdateChargerBtModule();
  Status OnChargerNiMhMode();

 private:
  Status OpenCharger(int failureId);
  Status WakeOrReport();
  void EndChargerUpdate();

  // The references are kept, not copied, so what they refer to must outlive this object and
  // firmware_, which is built from the same ones.
  ReaderSession& session_;
  const SETTINGS& settings_;
  const START_DATA& launch_;
  ReaderState& state_;
  ICommandUi& ui_;
  FirmwareRewrite firmware_;
};

}  // namespace tarnel
