#pragma once
// The [BLUETOOTH] section of a setting file: the connection keywords of
// CONNECT and what a reader finds there.
#include <string>
#include <string_view>

#include "platform/ini_profile.h"

namespace tarnel {

// The adapter keywords of [BLUETOOTH] CONNECT, by Bluetooth.connectKind.
inline constexpr const char* kConnectKeywords[] = {"UO41", "ADDR", "NAME", "SLAVE", "NOCHG"};
// The keyword of a file that asks for no connection change.
inline constexpr const char* kNoChangeKeyword = kConnectKeywords[4];
// Index of a keyword (exact match), -1 for any other text.
int ConnectKindOfKeyword(std::string_view keyword);
// The keyword of a connection kind, "" for a kind outside the list.
const char* KeywordOfConnectKind(int kind);

// What a reader found under [BLUETOOTH].
struct BluetoothFileRead {
  int connectKind = -1;  // -1: keyword outside the list (setting unchanged)
  std::string connectData;
};
BluetoothFileRead ReadBluetoothSection(const plat::IniDocument& doc);

}  // namespace tarnel
