/*
 * Defines two process-wide atomic flags, both false at startup.
 */
#include "settings/link/xmodem_progress.h"

namespace tarnel {

std::atomic<bool> softTriggerArmed{false};
std::atomic<bool> g_SoundDownloadCancelled{false};

}  // namespace tarnel
