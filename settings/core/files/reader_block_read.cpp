/*
 * Converts a reader's block into the settings, then checks the Bluetooth connection it brought. A
 * connection that fails the check is replaced by the "no change" keyword with zeroed data, and the
 * read still counts as successful.
 */
#include "settings/core/files/reader_block_read.h"

#include <cstring>
#include <string_view>

#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/bluetooth_section.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel {

bool ReaderBlockToSettings(std::span<const uint8_t> block, SETTINGS& s, const ParamImageEnv& env,
                           const FamilyProfile& family) {
  if (!ParamImageToSettings(block, s, env)) return false;
  const BluetoothKeys keys = BluetoothKeysRequiredBy(family, s);
  if (!keys.required || !keys.connectionSent) return true;
  // A reference to the array keeps its full size for sizeof; a plain pointer would make strnlen
  // and memset cover only a pointer's size.
  char(&data)[sizeof s.Bluetooth.connectData] = s.Bluetooth.connectData;
  const std::string_view text(data, strnlen(data, sizeof data));
  if (TakesConnectionKeys(KeywordOfConnectKind(s.Bluetooth.connectKind), text, keys)) return true;
  s.Bluetooth.connectKind = ConnectKindOfKeyword(kNoChangeKeyword);
  std::memset(data, 0, sizeof data);
  return true;
}

}  // namespace tarnel
