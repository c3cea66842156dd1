#include "settings/core/files/file_link_keys.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/bluetooth_address.h"

namespace tarnel {

void ApplyConnectionKeys(const BluetoothFileRead& keys, SETTINGS& s) {
  if (keys.connectKind >= 0) s.Bluetooth.connectKind = keys.connectKind;
  const std::string data =
      s.Bluetooth.connectKind == 0 ? AdapterTextOf(keys.connectData) : keys.connectData;
  char(&field)[sizeof s.Bluetooth.connectData] = s.Bluetooth.connectData;
  std::fill(std::begin(field), std::end(field), '\0');
  std::copy_n(data.begin(), std::min(data.size(), sizeof field - 1), field);
}

void ApplyLinkNumbers(const FamilyProfile& family, SETTING_FILE_INFO& info, SETTINGS& s) {
  s.Bluetooth.connectMethod = info.connectMethod;
  if (family.sspKeepsImageSecurity && s.Serial.availBluetoothSecurityssp == 1)
    info.security = s.Bluetooth.security;
  else
    s.Bluetooth.security = info.security;
}

FileLinkKeys LinkKeysOf(const plat::IniDocument& doc) {
  return {doc.GetInt("PARAMETERS", "ConnectMethod", 0), doc.GetInt("PARAMETERS", "Security", 0),
          ReadBluetoothSection(doc)};
}

bool PutLinkKeysOverBlock(const BlockModel& model, const FileLinkKeys& keys,
                          std::span<uint8_t> block) {
  auto read = std::make_unique<SETTINGS>(model.defaults);
  if (!ParamImageToSettings(block, *read,
                            ModelImageEnv(model.image, model.modelLines, model.wide, nullptr)))
    return false;
  auto keyed = std::make_unique<SETTINGS>(*read);
  ApplyConnectionKeys(keys.connection, *keyed);
  SETTING_FILE_INFO numbers;
  numbers.connectMethod = keys.connectMethod;
  numbers.security = keys.security;
  ApplyLinkNumbers(model.family, numbers, *keyed);

  // The block written from what it holds (a row that cannot write keeps
  // the file's bytes) against the block written with the keys over it:
  // where they differ, the keys decide.
  std::vector<uint8_t> asRead(block.size()), asKeyed(block.size());
  (void)BuildOutputImage(model.image, model.modelLines, model.wide, block, asRead, *read,
                         model.defaultPin);
  if (!BuildOutputImage(model.image, model.modelLines, model.wide, block, asKeyed, *keyed,
                        model.defaultPin))
    return false;
  for (size_t i = 0; i < block.size(); ++i)
    if (asRead[i] != asKeyed[i]) block[i] = asKeyed[i];
  // The destination goes as every send writes it (an address in capitals),
  // not in the form the file holds it.
  const size_t end = std::min(block.size(), kBlockDestinationOffset + kBlockDestinationBytes);
  for (size_t i = kBlockDestinationOffset; i < end; ++i) block[i] = asKeyed[i];
  return true;
}

}  // namespace tarnel
