#pragma once
// Whether a Bluetooth model's setting file still holds its link keys: the
// check both the settings libraries and the agent library make before they
// take a file.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini_profile.h"

namespace tarnel {

struct FamilyProfile;
struct SETTINGS;

// What a reader requires of a file's Bluetooth keys. A Bluetooth model's
// files always hold them, each with a value its pages could have set: any
// other was damaged or made up and would reach the reader as a link the user
// never chose.
struct BluetoothKeys {
  bool required = false;
  // The highest Security: 2 where the pages offer the third choice.
  int highestSecurity = 1;
  // Whether the reader takes the file's [BLUETOOTH] connection. Where it
  // does, DATA is always what its CONNECT keyword sends (an address of 12
  // hexadecimal digits, a local name, an adapter's number); elsewhere it may
  // also be empty, as the family's own files write it.
  bool connectionSent = false;
};

// What a model's files must hold, by its family and its settings (the
// model's definition applied): a Bluetooth model's keys; none for another.
BluetoothKeys BluetoothKeysRequiredBy(const FamilyProfile& family, const SETTINGS& s);

// A Bluetooth model's file is whole, whatever format version it names: a
// parameter file holds ConnectMethod and Security as numbers, and every file
// holds [BLUETOOTH] CONNECT and DATA and a whole last line: one that ends
// with a line break or, without it, still holds its value (a cut right
// after DATA's '=' leaves no other trace), or is the empty DATA the file
// reads: the line the family's own files end with, whole where the
// connection takes an empty DATA (TakesBluetoothKeys asks). A file that
// lacks one of them was cut or damaged: read with defaults it would send a
// link that the user never set (method 0, no target, security off).
bool HoldsBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile);

// The device text an adapter's DATA gives the settings: "UO41--" and the
// last six characters of its number. DATA without a number (empty, or the
// bare "UO41--" that earlier saves wrote for an empty one) names no
// adapter: the text stays empty.
std::string AdapterTextOf(std::string_view data);

// Whether `keys` take a [BLUETOOTH] connection: a listed CONNECT keyword
// with a DATA of at most 16 characters that fits it (or, where the
// connection is not sent, one that names no target).
bool TakesConnectionKeys(std::string_view keyword, std::string_view data,
                         const BluetoothKeys& keys);
// Whether `keys` take ConnectMethod and Security: 0 or 1, and 0 to
// `keys.highestSecurity`.
bool TakesLinkNumbers(int64_t connectMethod, int64_t security, const BluetoothKeys& keys);

// A file the settings libraries take: without `keys.required` any; else
// whole (HoldsBluetoothKeys) with ConnectMethod 0 or 1, Security 0 to
// `keys.highestSecurity` and a connection TakesConnectionKeys takes.
bool TakesBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile,
                        const BluetoothKeys& keys);

}  // namespace tarnel
