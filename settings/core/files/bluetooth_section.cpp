/*
 * Maps CONNECT keywords to their index in kConnectKeywords and back, and reads a parsed file's
 * connection through that lookup.
 */
#include "settings/core/files/bluetooth_section.h"

#include <iterator>

namespace tarnel {

int ConnectKindOfKeyword(std::string_view keyword) {
  for (size_t i = 0; i < std::size(kConnectKeywords); ++i)
    if (keyword == kConnectKeywords[i]) return static_cast<int>(i);
  return -1;
}

const char* KeywordOfConnectKind(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kConnectKeywords)) ? kConnectKeywords[kind]
                                                                           : "";
}

BluetoothFileRead ReadBluetoothSection(const plat::IniDocument& doc) {
  BluetoothFileRead read;
  // A file without CONNECT reads as ADDR, kind 1, while a keyword outside the list gives -1.
  read.connectKind = ConnectKindOfKeyword(doc.GetString("BLUETOOTH", "CONNECT", "ADDR"));
  read.connectData = doc.GetString("BLUETOOTH", "DATA");
  return read;
}

}  // namespace tarnel
