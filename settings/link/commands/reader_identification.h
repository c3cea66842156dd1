#pragma once
// Which reader is on the link: the identification of the online start, of
// Reconnect and of the tools (`IdentifyConnectedReader`). It finds the
// reader's row of the model list and probes its line; what follows in the
// window (applying the model, handing over to another family's library,
// closing) is named by the outcome and done by the caller.
#include <string>

#include "launch_data/launch_records.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/model_source.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

struct IdentifiedReader {
  MTYPE_DATA row{};        // the reader's row of the model list
  std::string version;     // the reader's own parameter-version text
  std::string identCode2;  // its second identification text
  std::string serial;      // its serial-number text
  bool lineFound = false;  // the line probe ran and succeeded
  COMM_DATA line;
};

enum class NextStep {
  None,         // nothing changes in the window
  ApplyModel,   // the working model changed: apply it
  HandOver,     // another family's library takes the reader
  CloseWindow,  // the window cannot go on
};

struct IdentifyOutcome {
  Status status;
  NextStep next = NextStep::None;
  IdentifiedReader reader;
};

class ReaderIdentification {
 public:
  // `ownFamily`: the family letter of this settings library.
  ReaderIdentification(ReaderSession& session, START_DATA& launch, ReaderState& state,
                       ICommandUi& ui, ModelSource models, char ownFamily);

  // Identify only: line search, identification, SETN, with the wait window's
  // three steps.
  Status ConnectReader(MTYPE_DATA* identified);
  // The reader, its row and the line probe; the port is closed afterwards.
  Status IdentifyReaderRow(IdentifiedReader* out);

  // The online start, after the port was opened for it.
  IdentifyOutcome StartOnline();
  // "Reconnect".
  IdentifyOutcome Reconnect();
  // Before a tool or a firmware write; `forTool` makes another model an error.
  IdentifyOutcome IdentifyConnectedReader(bool forTool);

  // Whether a row belongs to another family's library.
  bool HandsOver(const MTYPE_DATA& row) const;

 private:
  // The identified reader becomes the window's model and the connected one.
  void TakeReader(const IdentifiedReader& reader);

  ReaderSession& session_;
  START_DATA& launch_;
  ReaderState& state_;
  ICommandUi& ui_;
  ModelSource models_;
  char ownFamily_;
};

}  // namespace tarnel
