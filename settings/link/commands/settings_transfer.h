#pragma once
// "Update set data" and "Load set data" on the reader session: the steps of
// a send (connect, identity check, setting mode, blocks, commit) and of a
// read, with what the user is told at each. The caller has validated and
// stored the page and built the images; it refreshes the pages afterwards.
#include <cstdint>
#include <span>
#include <vector>

#include "launch_data/launch_records.h"
#include "settings/core/family_profile.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/model_source.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

// What a send writes, as the caller built it.
struct SendRequest {
  std::span<const uint8_t> paramImage;
  int paramLength = 0;  // the model's lines times 16
  // The adapter interface page is in the tree and the adapter pages are shown.
  bool adapterHint = false;
  // A send that is a step of a longer command leaves the end to it.
  bool announceCompletion = true;
  // The record as the image carries it (the fields the family settles for
  // the block); null where that is the settings themselves.
  const SETTINGS* written = nullptr;
};

class SettingsTransfer {
 public:
  SettingsTransfer(ReaderSession& session, const SETTINGS& settings, START_DATA& launch,
                   ReaderState& state, ICommandUi& ui, ModelSource models);

  // The menu command: opens the link, asks what to send when an ADF script
  // is in use, sends, and releases the link as the settings ask.
  Status UpdateSetData(const SendRequest& request);
  // The ADF script page's Transmit: the ADF script alone, on a link opened
  // and released as for the menu command.
  Status UpdateAdf();
  // One half of a send; `combined` 1 for the halves of a send of both.
  Status TransmitParameters(int combined, const SendRequest& request);
  Status TransmitAdf(int combined);

  // The reader's parameter image into `loaded`: `image` holds the output
  // image and receives what the reader sent (nothing when the model does not
  // read it); `loaded` starts as the current settings and takes what the
  // block gives as `family` reads a reader's block (ReaderBlockToSettings).
  // `readFailureLast`: a failed conversion also ends with "Failed in the
  // acquisition of the parameter" (the read-then-Word command).
  Status LoadSetData(std::vector<uint8_t>& image, SETTINGS& loaded, const ParamImageEnv& env,
                     const FamilyProfile& family, bool readFailureLast = false);

  // The ADF block the last TransmitAdf wrote.
  const std::vector<uint8_t>& AdfImage() const { return adfImage_; }

 private:
  struct WriteRun;
  using StepFn = Status (SettingsTransfer::*)(WriteRun&);
  struct WriteStep {
    int waitStep;  // the wait window's step shown when it starts; 0 keeps it
    StepFn run;
  };
  static const WriteStep kWriteSteps[];

  // Connect, check the identity, enter setting mode, write and commit.
  Status ConnectAndWrite(bool adf, int combined, std::span<const uint8_t> image, int length,
                         MTYPE_DATA* identified, bool announceCompletion = true);
  Status ConnectStep(WriteRun& run);
  Status ModelCheckStep(WriteRun& run);
  Status EnterModeStep(WriteRun& run);
  Status WriteBlocksStep(WriteRun& run);
  Status CommitStep(WriteRun& run);
  void ShowStep(const WriteRun& run, int step);
  void AfterSend(const MTYPE_DATA& identified, const Status& result);
  void EndTransfer();
  void UpdateLaunchBaudFromSettings();
  const SETTINGS& Sent(const SendRequest& request) const;
  void ReleaseLink(const SETTINGS& sent);

  ReaderSession& session_;
  const SETTINGS& settings_;
  START_DATA& launch_;
  ReaderState& state_;
  ICommandUi& ui_;
  ModelSource models_;
  std::vector<uint8_t> adfImage_;
};

}  // namespace tarnel
