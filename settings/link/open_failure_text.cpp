/*
 * Chooses the message id for a failed open by the link's mode.
 */
#include "settings/link/open_failure_text.h"

#include "settings/core/strings/protocol_ids.h"

namespace tarnel {

int OpenFailureText(const CSerialComm& link) {
  return link.HidMode() ? ids::kScannerNotFound : ids::kInvalidPort;
}

}  // namespace tarnel
