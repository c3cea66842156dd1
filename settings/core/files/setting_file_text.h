#pragma once
// Helpers shared by the .dat and .adf setting files: the header sections, the
// hexadecimal data lines, the comment line ends and a writer that produces a
// complete file text in write order.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ini_profile.h"
#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/bluetooth_section.h"
#include "settings/core/files/setting_file_info.h"

namespace tarnel {

// Comments hold CR LF line breaks in memory and the byte 0x10 per break in
// the file. Writing turns every line break (CR LF, and a lone LF or CR too,
// so no break can split the value) into 0x10; reading turns 0x10, and a lone
// CR, into CR LF.
std::string ConvertCommentLineEnds(std::string_view text, bool toFile);

// "%02X" per byte.
std::string HexLine(std::span<const uint8_t> bytes);
// Each pair of characters read as a hexadecimal number as far as its
// characters are hexadecimal digits ("1G" -> 0x01, "G1" -> 0x00).
uint8_t HexPairValue(char high, char low);

// Today as "%Y/%m/%d" (local time).
std::string TodayText();

// Builds a profile file in the order the keys are given, with CR LF ends.
class ProfileTextWriter {
 public:
  void Section(std::string_view name);
  // Line breaks in a one-line value would start new keys: they become spaces.
  void Key(std::string_view key, std::string_view value);
  void Key(std::string_view key, int value);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Refuses targets that are not plain files or are read-only; else writes the
// whole text to a temporary file beside the target and renames it over it.
bool WriteSettingFileText(const std::string& path, std::string_view text);

// The header both file kinds share.
struct SettingFileHeader {
  std::string name;
  std::string version;
  std::string comment;  // CR LF line ends
  std::string date;
  std::string modelText;  // plain identification text
};
void WriteSettingFileHeader(ProfileTextWriter& out, const char* formatVersion,
                            const SettingFileHeader& header);
// Steps shared by both readers: name check, Version, Date, Comment and Model;
// false on the first failure.
bool ReadSettingFileHeader(const plat::IniDocument& doc, std::string_view path, bool checkName,
                           SettingFileHeader& header);

// True when every character is a hexadecimal digit.
bool IsHexText(std::string_view text);

// Reads one 16-byte data line of the [PARAMETERS] values; false when it is
// missing (a file that lost lines), its length halved is not 16 or its 32
// digits are not all hexadecimal.
bool ReadDataLine(const plat::IniSectionIndex& parameters, std::string_view key,
                  std::span<uint8_t, 16> out);
// The same for one value of a data line.
bool ReadDataLineValue(std::string_view value, std::span<uint8_t, 16> out);

// [BLUETOOTH] keys that a save writes for a Bluetooth link.
struct BluetoothFileKeys {
  std::string connectKeyword;
  std::string connectData;
};
void WriteBluetoothSection(ProfileTextWriter& out, const BluetoothFileKeys& keys);

}  // namespace tarnel
