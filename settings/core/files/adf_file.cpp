#include "settings/core/files/adf_file.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"

namespace tarnel {
namespace {

// One script line is read up to 39,999 characters, the longest line a script file holds.
constexpr size_t kAdfLineReadChars = 39999;

size_t ScriptLength(const ADF_FILE_IMAGE& form) {
  auto begin = form.begin() + kAdfScriptOffset;
  return static_cast<size_t>(std::find(begin, form.end(), uint8_t{0}) - begin);
}

}  // namespace

int AdfScriptLineCount(const ADF_FILE_IMAGE& fileForm) {
  size_t length = ScriptLength(fileForm);
  return length == 0 ? 1 : static_cast<int>((length + kAdfFileLineBytes - 1) / kAdfFileLineBytes);
}

std::string AdfFileText(const SETTING_FILE_INFO& info, const ADF_FILE_IMAGE& fileForm,
                        const SettingFileFormat& format, const BluetoothFileKeys* bluetooth) {
  ProfileTextWriter out;
  WriteSettingFileHeader(
      out, format.formatVersion,
      {info.adfName, info.adfVersion, info.adfComment, info.date, ModelTextOf(info)});
  out.Section("PARAMETERS");
  const std::span<const uint8_t> form(fileForm);
  for (size_t k = 0; k < kAdfRuleLines; ++k)
    out.Key("Data" + std::to_string(k + 1), HexLine(form.subspan(k * 16, 16)));
  const std::span<const uint8_t> script = form.subspan(kAdfScriptOffset, ScriptLength(fileForm));
  const int lines = AdfScriptLineCount(fileForm);
  for (int i = 0; i < lines; ++i) {
    size_t from = static_cast<size_t>(i) * kAdfFileLineBytes;
    size_t count = std::min(kAdfFileLineBytes, script.size() - std::min(from, script.size()));
    out.Key("Data" + std::to_string(kAdfRuleLines + 1 + i), HexLine(script.subspan(from, count)));
  }
  out.Key("ADFCount", lines);
  if (bluetooth) WriteBluetoothSection(out, *bluetooth);
  return out.Text();
}

bool WriteAdfFile(const std::string& path, const SETTING_FILE_INFO& info,
                  const ADF_FILE_IMAGE& fileForm, const SettingFileFormat& format,
                  const BluetoothFileKeys* bluetooth) {
  return WriteSettingFileText(path, AdfFileText(info, fileForm, format, bluetooth));
}

bool ReadAdfText(std::string_view text, std::string_view path, SETTING_FILE_INFO& info,
                 ADF_FILE_IMAGE& buffer, bool checkName, BluetoothFileRead* bluetooth,
                 int* scriptLines, const BluetoothKeys& keys) {
  buffer.fill(0);
  const plat::IniDocument doc = plat::IniDocument::Parse(text);

  SettingFileHeader header;
  const bool headerOk = ReadSettingFileHeader(doc, path, checkName, header);
  info.adfName = header.name;
  info.adfPath = std::string(path);
  if (!headerOk) return false;
  info.adfVersion = header.version;
  info.date = header.date;
  info.adfComment = header.comment;
  SetFileModelParts(info, header.modelText);

  // The section is indexed once: a script of many lines must not rescan
  // the whole file per line.
  const plat::IniSectionIndex parameters = doc.Section("PARAMETERS");
  for (size_t k = 0; k < kAdfRuleLines; ++k) {
    std::span<uint8_t, 16> line(buffer.data() + k * 16, 16);
    if (!ReadDataLine(parameters, "DATA" + std::to_string(k + 1), line)) return false;
  }
  // Every file written holds at least one script line; a count below that, a
  // missing line or one that is not hexadecimal is a damaged file, whose
  // script must not be replaced by an empty or invented one.
  const int count = parameters.GetInt("ADFCount", 0);
  if (count < 1) return false;
  if (scriptLines) *scriptLines = count;
  size_t at = kAdfScriptOffset;
  const size_t end = kAdfScriptOffset + kAdfFileScriptMaxBytes;
  for (int i = 0; i < count; ++i) {
    std::optional<std::string> value =
        parameters.Find("DATA" + std::to_string(kAdfRuleLines + 1 + i));
    if (!value) return false;
    if (value->size() > kAdfLineReadChars) value->resize(kAdfLineReadChars);
    if (!IsHexText(*value)) return false;
    const size_t bytes = value->size() / 2;
    // A script larger than the buffer is refused, never written past its end.
    if (bytes > end - at) return false;
    for (size_t b = 0; b < bytes; ++b)
      buffer[at++] = HexPairValue((*value)[2 * b], (*value)[2 * b + 1]);
  }
  if (!TakesBluetoothKeys(doc, text, false, keys)) return false;
  if (bluetooth) *bluetooth = ReadBluetoothSection(doc);
  return true;
}

bool ReadAdfFile(const std::string& path, SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer,
                 bool checkName, BluetoothFileRead* bluetooth, int* scriptLines,
                 const BluetoothKeys& keys) {
  std::string text;
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text)) {
    buffer.fill(0);
    return false;
  }
  return ReadAdfText(text, path, info, buffer, checkName, bluetooth, scriptLines, keys);
}

}  // namespace tarnel
