#pragma once
// What the reader session does differently in each family's library beyond
// its waits: how it writes the exchanges answered by one byte, how much a
// reply may hold, which models wait the long "PARA" wait and which readers
// take the step after the identification queries. The defaults are the
// reference protocol's; each family's folder holds its values.
#include <string_view>

#include "settings/link/protocol/reader_identity.h"

namespace tarnel {

struct ProtocolRules {
  // While the session's one-write flag is set, the exchanges answered by one
  // byte go out in one write on the Bluetooth link; without this, byte by byte.
  bool oneWriteOnBluetooth = true;
  // Bytes a reply, and any text a wait collects, may hold; more fails it.
  int replyBufferBytes = 8000;
  // The product rule of the models that wait the long "PARA" wait; the
  // others wait for "PARA" as for any command. Empty: every model.
  std::string_view longParaWaitRule;
  // Whether a reader, by its identification replies, takes the step after
  // them (the parameter image or the serial number); null: every reader.
  bool (*takesIdentityStep)(const ReaderIdentity& identity) = nullptr;
  // The same two for the sound download's own session.
  std::string_view soundLongParaWaitRule;
  bool (*takesSoundIdentityStep)(const ReaderIdentity& identity) = nullptr;
};

}  // namespace tarnel
