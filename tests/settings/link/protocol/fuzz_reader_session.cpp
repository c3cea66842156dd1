// The reader session against a reader that answers arbitrary bytes: the
// exchanges, the identification with its PARA read, the commit and the
// charger's replies must end with a result, never a fault. The first byte
// sets the link; the rest are the reader's replies, a piece a read.
#include <cstddef>
#include <cstdint>

#include "tests/settings/link/protocol/reader_session_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  sim::ScriptedReplyLink link(data + 1, size - 1);
  sim::DriveReaderSession(link, data[0]);
  return 0;
}
