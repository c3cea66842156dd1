/*
 * Turns setting file content into text and back: the header, comments, hexadecimal data lines and
 * Bluetooth keys. For a save, ProfileTextWriter gathers the sections in the order of the calls,
 * and WriteSettingFileText takes the complete text and replaces the target in one step. For a
 * load, the readers take parsed keys and return false at the first one they cannot accept. Comment
 * breaks and the model text are converted here in both directions, so SettingFileHeader holds
 * their plain forms.
 */
#include "settings/core/files/setting_file_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>

#include "platform/files.h"
#include "settings/core/files/model_scramble.h"

namespace tarnel {

std::string ConvertCommentLineEnds(std::string_view text, bool toFile) {
  std::string out;
  out.reserve(text.size() + 8);
  if (!toFile) {
    // A lone CR (a file edited elsewhere) is a line break as the writer
    // takes it: read as CR LF, the comment saves and reads back the same.
    for (size_t i = 0; i < text.size(); ++i) {
      // A CR followed by its LF passes through unchanged, so an existing CR LF is not doubled.
      const bool loneCr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
      if (text[i] == '\x10' || loneCr)
        out += "\r\n";
      else
        out += text[i];
    }
    return out;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\x10';
      // The LF of a CR LF pair is skipped so that the pair yields one 0x10: CR LF LF is two breaks
      // and gives two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += '\x10';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string HexLine(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Empty text passes too, so a caller that needs digits has to check the length itself.
bool IsHexText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return HexDigit(c) >= 0; });
}

uint8_t HexPairValue(char high, char low) {
  int h = HexDigit(high);
  if (h < 0) return 0;
  int l = HexDigit(low);
  return static_cast<uint8_t>(l < 0 ? h : h * 16 + l);
}

std::string TodayText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y/%m/%d", &local);
  return buf;
}

void ProfileTextWriter::Section(std::string_view name) {
  text_ += '[';
  text_ += name;
  text_ += "]\r\n";
}

void ProfileTextWriter::Key(std::string_view key, std::string_view value) {
  text_ += key;
  text_ += '=';
  for (char c : value) text_ += (c == '\r' || c == '\n') ? ' ' : c;
  text_ += "\r\n";
}

void ProfileTextWriter::Key(std::string_view key, int value) { Key(key, std::to_string(value)); }

namespace {
// A file without any write permission is read-only for every user, the
// administrator too, as a read-only file attribute would be.
bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}
}  // namespace

bool WriteSettingFileText(const std::string& path, std::string_view text) {
  if (path.empty()) return false;
  // A rename needs write access to the directory, not to the file it replaces, so a protected
  // target has to be refused here. A path where nothing exists yet skips these tests.
  if (plat::FileExists(path) &&
      (!plat::IsRegularFile(path) || !plat::IsWritableFile(path) || IsReadOnlyFile(path)))
    return false;
  return plat::WriteFileAtomically(path, text);
}

void WriteSettingFileHeader(ProfileTextWriter& out, const char* formatVersion,
                            const SettingFileHeader& header) {
  out.Section("QUORELL_2D");
  out.Key("Version", formatVersion);
  out.Section("FILEINFO");
  out.Key("Name", header.name);
  out.Key("Version", header.version);
  out.Key("Date", header.date);
  // Converted before Key sees it, since Key would turn the CR LF of a break into two spaces and
  // the break would be lost.
  out.Key("Comment", ConvertCommentLineEnds(header.comment, true));
  out.Section("SCANNERINFO");
  out.Key("Model", ScrambleModelText(header.modelText));
}

// Fields are filled in as they are read, so after a false return the header may hold part of the
// new file.
bool ReadSettingFileHeader(const plat::IniDocument& doc, std::string_view path, bool checkName,
                           SettingFileHeader& header) {
  header.name = doc.GetString("FILEINFO", "Name");
  // The name has to match the end of the path. Its length is tested first because the subtraction
  // would wrap for a name longer than the path; an empty name matches any path.
  if (checkName && (header.name.size() > path.size() ||
                    path.substr(path.size() - header.name.size()) != header.name))
    return false;
  header.version = doc.GetString("FILEINFO", "Version");
  if (header.version.empty()) return false;
  header.date = doc.GetString("FILEINFO", "Date", TodayText());
  if (header.date.empty()) return false;
  header.comment = ConvertCommentLineEnds(doc.GetString("FILEINFO", "Comment"), false);
  std::string model = doc.GetString("SCANNERINFO", "Model");
  if (model.empty()) return false;
  header.modelText = UnscrambleModelText(model);
  return true;
}

bool ReadDataLine(const plat::IniSectionIndex& parameters, std::string_view key,
                  std::span<uint8_t, 16> out) {
  // A missing line or a digit that is not hexadecimal means a damaged file,
  // not a value: bytes made up for it would reach the reader.
  const std::optional<std::string> value = parameters.Find(key);
  return value && ReadDataLineValue(*value, out);
}

bool ReadDataLineValue(std::string_view value, std::span<uint8_t, 16> out) {
  // Halving lets 32 or 33 characters through, and a 33rd is ignored. Both tests come before the
  // first store, so a refused value leaves the output as it was.
  if (value.size() / 2 != 16 || !IsHexText(value.substr(0, 32))) return false;
  for (size_t i = 0; i < 16; ++i) out[i] = HexPairValue(value[2 * i], value[2 * i + 1]);
  return true;
}

void WriteBluetoothSection(ProfileTextWriter& out, const BluetoothFileKeys& keys) {
  out.Section("BLUETOOTH");
  out.Key("CONNECT", keys.connectKeyword);
  out.Key("DATA", keys.connectData);
}

}  // namespace tarnel
