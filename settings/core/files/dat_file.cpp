#include "settings/core/files/dat_file.h"

#include <algorithm>

#include "platform/files.h"
#include "settings/core/files/model_ident.h"

namespace tarnel {

std::string ModelTextOf(const SETTING_FILE_INFO& info) {
  return info.identPart1 + info.identPart2 + info.modelPart;
}

std::string DatFileText(const SETTING_FILE_INFO& info, std::span<const uint8_t> image,
                        const SettingFileFormat& format, const BluetoothFileKeys* bluetooth) {
  const int imageLines =
      static_cast<int>(std::min(image.size(), format.ImageBytes()) / kImageLineBytes);
  const int lines =
      info.lineCount > 0 && info.lineCount <= imageLines ? info.lineCount : imageLines;

  ProfileTextWriter out;
  WriteSettingFileHeader(
      out, format.formatVersion,
      {info.datName, info.datVersion, info.datComment, info.date, ModelTextOf(info)});
  out.Section("PARAMETERS");
  out.Key("PresetFile", info.presetFile);
  out.Key("PrefixCnt", info.prefixCount);
  out.Key("SuffixCnt", info.suffixCount);
  for (int k = 0; k < lines; ++k)
    out.Key("Data" + std::to_string(k + 1),
            HexLine(image.subspan(k * kImageLineBytes, kImageLineBytes)));
  out.Key("Count", lines);
  if (bluetooth) {
    out.Key("ConnectMethod", info.connectMethod);
    out.Key("Security", info.security);
    WriteBluetoothSection(out, *bluetooth);
  }
  return out.Text();
}

bool WriteDatFile(const std::string& path, const SETTING_FILE_INFO& info,
                  std::span<const uint8_t> image, const SettingFileFormat& format,
                  const BluetoothFileKeys* bluetooth) {
  return WriteSettingFileText(path, DatFileText(info, image, format, bluetooth));
}

bool ReadDatText(std::string_view text, std::string_view path, SETTING_FILE_INFO& info,
                 std::span<uint8_t> image, bool checkName, const SettingFileFormat& format,
                 BluetoothFileRead* bluetooth) {
  if (image.size() < format.ImageBytes()) return false;
  std::fill(image.begin(), image.begin() + format.ImageBytes(), 0);
  const plat::IniDocument doc = plat::IniDocument::Parse(text);

  SettingFileHeader header;
  const bool headerOk = ReadSettingFileHeader(doc, path, checkName, header);
  info.datName = header.name;
  info.datPath = std::string(path);
  if (!headerOk) return false;
  info.datVersion = header.version;
  info.date = header.date;
  info.datComment = header.comment;
  SetFileModelParts(info, header.modelText);

  const int count = doc.GetInt("PARAMETERS", "Count", format.maxLines);
  info.lineCount = count;
  if (count > format.maxLines) return false;
  info.presetFile = doc.GetString("PARAMETERS", "PresetFile");
  info.prefixCount = doc.GetInt("PARAMETERS", "PrefixCnt", 0);
  info.suffixCount = doc.GetInt("PARAMETERS", "SuffixCnt", 0);
  for (int k = 1; k <= count; ++k) {
    std::span<uint8_t, 16> line(image.data() + (k - 1) * kImageLineBytes, kImageLineBytes);
    if (!ReadDataLine(doc, "DATA" + std::to_string(k), line)) return false;
  }
  info.connectMethod = doc.GetInt("PARAMETERS", "ConnectMethod", 0);
  info.security = doc.GetInt("PARAMETERS", "Security", 0);
  if (bluetooth) *bluetooth = ReadBluetoothSection(doc);
  return true;
}

bool ReadDatFile(const std::string& path, SETTING_FILE_INFO& info, std::span<uint8_t> image,
                 bool checkName, const SettingFileFormat& format, BluetoothFileRead* bluetooth) {
  std::string text;
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text)) return false;
  return ReadDatText(text, path, info, image, checkName, format, bluetooth);
}

}  // namespace tarnel
