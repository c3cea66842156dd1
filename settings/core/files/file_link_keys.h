#pragma once
// What a Bluetooth model's setting file states of the link beside its image:
// ConnectMethod, Security and the [BLUETOOTH] connection. Open puts these
// over what the image gives, and the next send writes them: a file whose
// keys and Data lines disagree sends its keys. The settings libraries open
// files by this rule and the agent sends a file's block by it, so both
// roads give the reader the same link.
#include <cstdint>
#include <span>

#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/bluetooth_section.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

struct ImageFamily;

// [BLUETOOTH] CONNECT and DATA over the settings: the keyword's connection
// (a keyword outside the list keeps the settings') with DATA as its text,
// an adapter's as AdapterTextOf gives it.
void ApplyConnectionKeys(const BluetoothFileRead& keys, SETTINGS& s);

// ConnectMethod and Security (`info`'s, as read from the file) over the
// settings. Where the family says so, a model with the SSP security keeps
// the image's security, and `info` takes it.
void ApplyLinkNumbers(const FamilyProfile& family, SETTING_FILE_INFO& info, SETTINGS& s);

// The link keys of a parameter file.
struct FileLinkKeys {
  int32_t connectMethod = 0;
  int32_t security = 0;
  BluetoothFileRead connection;
};

// ConnectMethod and Security of [PARAMETERS] (0 where missing) and the
// [BLUETOOTH] section, as a parameter file's readers read them.
FileLinkKeys LinkKeysOf(const plat::IniDocument& doc);

// The model a block is converted for, as its library converts it.
struct BlockModel {
  const FamilyProfile& family;
  const ImageFamily& image;
  int modelLines;  // 0: the family's whole image
  const ModelWideValues& wide;
  const SETTINGS& defaults;  // the model's settings before any block
  // The configured PIN a reader gets while its security is off
  // (LoadDefaultBluetoothPin); null: the documented default.
  const char* defaultPin = nullptr;
};

// Puts a parameter file's link keys over its block as Open and the next
// send do: the block read into the model's settings, the keys applied, and
// every byte that the keys change in the block written from them taken
// over, the destination too as that write gives it (an address in
// capitals, whatever case the file holds). The rest of the block stays as
// the file holds it. False when the block does not convert or the keys'
// settings do not write; the library would not send such a file either.
bool PutLinkKeysOverBlock(const BlockModel& model, const FileLinkKeys& keys,
                          std::span<uint8_t> block);

}  // namespace tarnel
