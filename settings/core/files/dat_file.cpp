/*
 * Converts between a parameter image with its info record and the profile text of a .dat file.
 * Writing builds the complete text in memory before WriteSettingFileText gets it. Reading loads
 * the text and lets ReadDatText take the header, the data lines and the Bluetooth keys in that
 * order, filling info on the way, so a false return can leave info and image partly changed.
 */
#include "settings/core/files/dat_file.h"

#include <algorithm>

#include "platform/files.h"
#include "settings/core/files/file_link_keys.h"
#include "settings/core/files/model_ident.h"

namespace tarnel {

std::string ModelTextOf(const SETTING_FILE_INFO& info) {
  return info.identPart1 + info.identPart2 + info.modelPart;
}

std::string DatFileText(const SETTING_FILE_INFO& info, std::span<const uint8_t> image,
                        const SettingFileFormat& format, const BluetoothFileKeys* bluetooth) {
  // Limited by both the span and the format, and rounded down to whole lines, so the subspan calls
  // below stay inside image.
  const int imageLines =
      static_cast<int>(std::min(image.size(), format.ImageBytes()) / kImageLineBytes);
  // With 100 image lines, a lineCount of 60 writes 60 lines, while 0, -1 or 101 writes 100.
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
                 BluetoothFileRead* bluetooth, int modelLines, const BluetoothKeys& keys) {
  // Must precede the fill, which would otherwise run past a short span; info is still untouched
  // here.
  if (image.size() < format.ImageBytes()) return false;
  // Bytes that no data line fills are then zero, not remains of an earlier read.
  std::fill(image.begin(), image.begin() + format.ImageBytes(), 0);
  const plat::IniDocument doc = plat::IniDocument::Parse(text);

  SettingFileHeader header;
  const bool headerOk = ReadSettingFileHeader(doc, path, checkName, header);
  // Name and path are set even when the header is refused; the other header fields only once it
  // passes.
  info.datName = header.name;
  info.datPath = std::string(path);
  if (!headerOk) return false;
  info.datVersion = header.version;
  info.date = header.date;
  info.datComment = header.comment;
  SetFileModelParts(info, header.modelText);

  const plat::IniSectionIndex parameters = doc.Section("PARAMETERS");
  const int count = ReadParameterLines(parameters, format, modelLines, image);
  if (count == 0) return false;
  info.lineCount = count;
  info.presetFile = parameters.GetString("PresetFile");
  info.prefixCount = parameters.GetInt("PrefixCnt", 0);
  info.suffixCount = parameters.GetInt("SuffixCnt", 0);
  // Comes before the link values are copied, so refused keys leave info's connectMethod, security
  // and the caller's bluetooth as they were.
  if (!TakesBluetoothKeys(doc, text, true, keys)) return false;
  const FileLinkKeys link = LinkKeysOf(doc);
  info.connectMethod = link.connectMethod;
  info.security = link.security;
  if (bluetooth) *bluetooth = link.connection;
  return true;
}

bool ReadDatFile(const std::string& path, SETTING_FILE_INFO& info, std::span<uint8_t> image,
                 bool checkName, const SettingFileFormat& format, BluetoothFileRead* bluetooth,
                 int modelLines, const BluetoothKeys& keys) {
  std::string text;
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text)) return false;
  return ReadDatText(text, path, info, image, checkName, format, bluetooth, modelLines, keys);
}

}  // namespace tarnel
