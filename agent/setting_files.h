#pragma once
// The setting files as the agent writes and reads them: configuration files
// (the parameter image, 16 bytes a Data line) and ADF setting files (the ADF
// block in file order). Same profile layout and Model scrambling as the
// settings libraries, so files pass both ways.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "agent/reader_info.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/file_link_keys.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel {
struct FamilyKit;
}

namespace voskel {

// The agent holds the largest family's parameter image; a file holds as many
// Data lines as its reader's family image has (that family's file format).
inline constexpr int kConfigMaxLines = tarnel::kParamImageLinesD;
inline constexpr int kDataLineBytes = tarnel::kParamLineBytes;
inline constexpr int kConfigImageBytes = kConfigMaxLines * kDataLineBytes;
// What a configuration write of the cradle's auto-reflect adds: a mark on the
// last line of family D's image (the cradle's family).
inline constexpr int kAutoReflectLine = kConfigMaxLines;
inline constexpr std::string_view kAutoReflectData = "00400000000000000000000000000000";

enum FileReadResult : int { kFileRead = 0, kFileMissing = 1, kFileRefused = 2 };

// The kit of the reader's family; null for a family without a library here.
const tarnel::FamilyKit* KitOfReader(const READER_INFO& reader);
// The setting-file format of the reader's family (the one its settings library
// writes); a family without a library here gets the largest image's.
const tarnel::SettingFileFormat& ConfigFileFormatOf(const READER_INFO& reader);

// The plain Model text of a file the agent writes for `reader`: "XXXXXXXX",
// the reader's label, ":X.XX." and the version's two digits.
std::string AgentModelText(const READER_INFO& reader);
// Characters 1-4 to the code, 5-8 to column 8, the rest to the parameter
// version; false when the rest does not fit the record.
bool SplitModelText(std::string_view plain, READER_INFO& record);

// The Bluetooth keys of a Bluetooth model's file: the security, the
// [BLUETOOTH] connection and the connection method its reader's image holds.
struct BluetoothFileValues {
  int security = 0;
  std::string connectKeyword;
  std::string connectData;
  int connectMethod = 0;
};

// A file for a Bluetooth model (its row's letter "B") or read over a
// Bluetooth link (`interfaceKind` 2) carries the Bluetooth keys.
bool IsBluetoothFile(const READER_INFO& reader, int interfaceKind);

// Writes Data1..DataN (N = length / 16, at most the lines of the reader's
// family image and, when above 0, `modelLines`) from `image`, the
// interface-"B" marker line while the file has a line left for it, Count and
// the header keys, and for a Bluetooth file (IsBluetoothFile) ConnectMethod,
// Security and the [BLUETOOTH] keys: `bluetooth`'s (ImageBluetoothValues),
// else method 0, security 0 and "NOCHG" with no DATA (the reader keeps its
// connection); other keys of an existing file stay. Written whole or not at
// all: false leaves the old file.
bool WriteConfigDat(const std::string& path, std::span<const uint8_t> image, int length,
                    const READER_INFO& reader, int interfaceKind, int modelLines = 0,
                    const BluetoothFileValues* bluetooth = nullptr);
// Fills `image` (cleared first, at least kConfigImageBytes), `length` (Count x 16)
// and the record's code, column 8 and parameter version. The file is refused
// where the reader's settings library refuses it: its lines as
// tarnel::ReadParameterLines reads them for `format` (the connected reader's
// family) and `modelLines` (the lines its model uses, ModelConfigLines; 0:
// the family's image), and Bluetooth keys that `keys` (the reader's,
// ReaderBluetoothKeys) does not take. `link` (optional) receives the
// file's link keys.
int ReadConfigDat(const std::string& path, std::span<uint8_t> image, int* length,
                  READER_INFO& record, const tarnel::SettingFileFormat& format,
                  const tarnel::BluetoothKeys& keys = {}, tarnel::FileLinkKeys* link = nullptr,
                  int modelLines = 0);

// The ADF block the reader sent (its order), written in file order; a
// Bluetooth file (IsBluetoothFile) also gets the [BLUETOOTH] keys, "NOCHG"
// with no DATA: the ADF block tells no connection.
bool WriteAdfDat(const std::string& path, std::span<const uint8_t> readerBlock,
                 const READER_INFO& reader, int interfaceKind);
// Fills `block` in file order (cleared first) and `length` (144 + script
// bytes); script lines beyond the block or with a bad digit refuse the file.
int ReadAdfDat(const std::string& path, tarnel::ADF_FILE_IMAGE& block, size_t* length,
               READER_INFO& record);

// The Model value of either file kind; false when missing, empty or too long.
bool ReadModelValue(const std::string& path, READER_INFO& record);

// The reader's block and the file's differ in the byte order of their
// 16-bit entries (bytes 2 to 21 and 32 to 131): swaps them in place.
void SwapAdfEntryBytes(std::span<uint8_t> block);

// The cradle's auto-reflect mark on the last line of an image read from a file
// whose Count reaches that line; the caller's file is never changed.
void MarkAutoReflect(std::span<uint8_t> image, int length);

}  // namespace voskel
