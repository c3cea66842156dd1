#include "agent/setting_files.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "agent/agent_state.h"
#include "launch_data/family_letter.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/model_scramble.h"
#include "settings/core/files/parameter_lines.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/hex_text.h"

namespace voskel {
namespace {

constexpr std::string_view kParameters = "PARAMETERS";
constexpr std::string_view kScannerInfo = "SCANNERINFO";
constexpr std::string_view kFileInfo = "FILEINFO";
constexpr size_t kModelValueChars = 255;
constexpr std::string_view kMissingLine = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
constexpr std::string_view kMissingScriptLine = "5B315D3B";  // "[1];"
constexpr size_t kScriptLineChars = 39999;
constexpr std::string_view kBluetoothMarker = "00800000000000000000000000000000";

// The 16-bit entries of the ADF rule area: separators and field lengths.
struct ByteSpan {
  size_t first, end;
};
constexpr ByteSpan kAdfEntrySpans[] = {{tarnel::kAdfSeparatorOffset, tarnel::kAdfSeparatorEnd},
                                       {tarnel::kAdfFieldCountOffset, tarnel::kAdfFieldCountEnd}};

std::string DataKey(int line) { return "Data" + std::to_string(line); }

// N of a key "DataN" (any case), else 0.
int DataLineNumber(std::string_view key) {
  if (key.size() <= 4 || key.size() > 8 || !plat::EqualsNoCase(key.substr(0, 4), "Data")) return 0;
  int n = 0;
  for (char c : key.substr(4)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string HexLine(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(2 * bytes.size());
  for (uint8_t b : bytes) tarnel::AppendHexByte(out, b);
  return out;
}

// A Data line of 16 bytes: 32 digits, a 33rd character ignored.
bool ReadDataLine(std::string_view value, uint8_t* out) {
  if (value.size() / 2 != kDataLineBytes) return false;
  for (int i = 0; i < kDataLineBytes; ++i) {
    const int byte = tarnel::HexPairValue(value[2 * i], value[2 * i + 1]);
    if (byte < 0) return false;
    out[i] = static_cast<uint8_t>(byte);
  }
  return true;
}

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%4d/%2d/%2d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

void SetHeader(plat::IniDocument& doc, const std::string& path) {
  doc.Set("QUORELL_2D", "Version", tarnel::kAgentFileFormatVersion);
  doc.Set(kFileInfo, "Name", plat::FileNameOf(path));
  doc.Set(kFileInfo, "Version", "1.00");
  doc.Set(kFileInfo, "Date", LocalDate());
  doc.Set(kFileInfo, "Comment", "");
}

// What a Bluetooth file says of the link where the reader's image was not
// read: no connection asked for (the reader keeps its own), security off.
BluetoothFileValues NoConnectionChange() { return {0, tarnel::kNoChangeKeyword, "", 0}; }

void SetConnection(plat::IniDocument& doc, const BluetoothFileValues& values) {
  doc.Set("BLUETOOTH", "CONNECT", values.connectKeyword);
  doc.Set("BLUETOOTH", "DATA", values.connectData);
}

bool ModelFrom(const plat::IniDocument& doc, READER_INFO& record) {
  std::string value = doc.GetString(kScannerInfo, "Model");
  if (value.size() > kModelValueChars) value.resize(kModelValueChars);
  if (value.empty()) return false;
  return SplitModelText(tarnel::UnscrambleModelText(value), record);
}

}  // namespace

const tarnel::FamilyKit* KitOfReader(const READER_INFO& reader) {
  return tarnel::KitOfLetter(launch::FamilyLetterOf(FieldView(reader.familyLetter)));
}

const tarnel::SettingFileFormat& ConfigFileFormatOf(const READER_INFO& reader) {
  if (const tarnel::FamilyKit* kit = KitOfReader(reader)) return kit->fileFormat;
  const tarnel::SettingFileFormat* largest = nullptr;
  for (const tarnel::FamilyKit* kit : tarnel::AllKits())
    if (!largest || kit->fileFormat.maxLines > largest->maxLines) largest = &kit->fileFormat;
  return *largest;
}

std::string AgentModelText(const READER_INFO& reader) {
  // The reader's label as its model-list row carries it, so that the model
  // look-ups of both libraries find the file's row; without one, the label
  // is built from the reported name and the interface letter.
  const std::string_view row = FieldView(reader.paramVersion);
  // A row in the short form names no label: the file carries the row's
  // identification as the settings libraries write it, which their model
  // check of a file asks for.
  if (!row.empty() && row.size() <= tarnel::kShortParamVersionMax &&
      row.find(':') == std::string_view::npos)
    return tarnel::BuildModelIdentText({FieldView(reader.code), FieldView(reader.column8), row});
  std::string label;
  if (const size_t colon = row.find(':'); colon != std::string_view::npos) {
    label = std::string(row.substr(0, colon));
  } else {
    label = std::string(FieldView(reader.reportedModel));
    if (label.size() < 7) label.resize(7, ' ');
    label += FieldView(reader.interfaceLetter);
  }
  std::string text = "XXXXXXXX" + label + ":X.XX." + std::string(FieldView(reader.lastTwo));
  if (text.size() > kModelValueChars) text.resize(kModelValueChars);
  return text;
}

bool SplitModelText(std::string_view plain, READER_INFO& record) {
  const auto part = [&](size_t at, size_t n) {
    return at < plain.size() ? plain.substr(at, n) : std::string_view();
  };
  const std::string_view rest = part(8, std::string_view::npos);
  if (rest.size() >= sizeof record.paramVersion) return false;
  CopyField(record.code, part(0, 4));
  CopyField(record.column8, part(4, 4));
  CopyField(record.paramVersion, rest);
  return true;
}

bool IsBluetoothFile(const READER_INFO& reader, int interfaceKind) {
  return interfaceKind == 2 || FieldView(reader.interfaceLetter) == "B";
}

bool WriteConfigDat(const std::string& path, std::span<const uint8_t> image, int length,
                    const READER_INFO& reader, int interfaceKind, int modelLines,
                    const BluetoothFileValues* bluetooth) {
  plat::IniDocument doc = plat::IniDocument::Load(path);
  SetHeader(doc, path);
  doc.Set(kScannerInfo, "Model", tarnel::ScrambleModelText(AgentModelText(reader)));
  doc.Set(kScannerInfo, "ResourceName", FieldView(reader.modelName));
  doc.Set(kParameters, "PresetFile", "");
  doc.Set(kParameters, "PrefixCnt", "0");
  doc.Set(kParameters, "SuffixCnt", "0");
  // The family's settings library reads no more lines than its image has,
  // nor than the model uses.
  const tarnel::SettingFileFormat& format = ConfigFileFormatOf(reader);
  const int fileLines = modelLines > 0 ? std::min(modelLines, format.maxLines) : format.maxLines;
  const int lines =
      std::min({std::max(length, 0), static_cast<int>(image.size()), fileLines * kDataLineBytes}) /
      kDataLineBytes;
  for (int n = 0; n < lines; ++n)
    doc.Set(kParameters, DataKey(n + 1),
            HexLine(image.subspan(static_cast<size_t>(n) * kDataLineBytes, kDataLineBytes)));
  int count = lines;
  // The marker line never makes the file longer than its model's image.
  if (FieldView(reader.interfaceLetter) == "B" && lines < fileLines)
    doc.Set(kParameters, DataKey(++count), kBluetoothMarker);
  doc.SetInt(kParameters, "Count", count);
  // Data lines of a longer file written over would make a Count short of its
  // lines, which every reader of the file refuses.
  for (const std::string& key : doc.KeyNames(kParameters))
    if (DataLineNumber(key) > count) doc.RemoveKey(kParameters, key);
  // The family's library reads these keys of a Bluetooth model's file and
  // takes its Security over the image's.
  if (IsBluetoothFile(reader, interfaceKind)) {
    const BluetoothFileValues values = bluetooth ? *bluetooth : NoConnectionChange();
    doc.SetInt(kParameters, "ConnectMethod", values.connectMethod);
    doc.SetInt(kParameters, "Security", values.security);
    SetConnection(doc, values);
  }
  return doc.Save(path);
}

int ReadConfigDat(const std::string& path, std::span<uint8_t> image, int* length,
                  READER_INFO& record, const tarnel::SettingFileFormat& format,
                  const tarnel::BluetoothKeys& keys, tarnel::FileLinkKeys* link, int modelLines) {
  std::fill(image.begin(), image.end(), 0);
  if (!plat::IsRegularFile(path)) return kFileMissing;
  std::string text;
  if (!plat::ReadWholeFile(path, text)) return kFileRefused;
  const plat::IniDocument doc = plat::IniDocument::Parse(text);
  if (!ModelFrom(doc, record)) return kFileRefused;
  if (!tarnel::TakesBluetoothKeys(doc, text, true, keys)) return kFileRefused;
  if (link) *link = tarnel::LinkKeysOf(doc);
  // The settings libraries' own check: a file they refuse is not sent.
  const int count = tarnel::ReadParameterLines(doc.Section(kParameters), format, modelLines, image);
  if (count == 0) return kFileRefused;
  *length = count * kDataLineBytes;
  return kFileRead;
}

void MarkAutoReflect(std::span<uint8_t> image, int length) {
  const size_t at = static_cast<size_t>(kAutoReflectLine - 1) * kDataLineBytes;
  if (length < static_cast<int>(at + kDataLineBytes) || image.size() < at + kDataLineBytes) return;
  (void)ReadDataLine(kAutoReflectData, image.data() + at);
}

void SwapAdfEntryBytes(std::span<uint8_t> block) {
  for (const ByteSpan& s : kAdfEntrySpans)
    for (size_t i = s.first; i + 1 < s.end && i + 1 < block.size(); i += 2)
      std::swap(block[i], block[i + 1]);
}

bool WriteAdfDat(const std::string& path, std::span<const uint8_t> readerBlock,
                 const READER_INFO& reader, int interfaceKind) {
  std::vector<uint8_t> fileOrder(readerBlock.begin(), readerBlock.end());
  SwapAdfEntryBytes(fileOrder);
  plat::IniDocument doc = plat::IniDocument::Load(path);
  const int lines = static_cast<int>(fileOrder.size()) / kDataLineBytes;
  for (int n = 0; n < lines; ++n)
    doc.Set(kParameters, DataKey(n + 1),
            HexLine(std::span<const uint8_t>(fileOrder).subspan(
                static_cast<size_t>(n) * kDataLineBytes, kDataLineBytes)));
  SetHeader(doc, path);
  doc.SetInt(kParameters, "ADFCount", std::max(0, lines - static_cast<int>(tarnel::kAdfRuleLines)));
  doc.Set(kScannerInfo, "Model", tarnel::ScrambleModelText(AgentModelText(reader)));
  if (IsBluetoothFile(reader, interfaceKind)) SetConnection(doc, NoConnectionChange());
  return doc.Save(path);
}

int ReadAdfDat(const std::string& path, tarnel::ADF_FILE_IMAGE& block, size_t* length,
               READER_INFO& record) {
  if (!plat::IsRegularFile(path)) return kFileMissing;
  block.fill(0);
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  if (!ModelFrom(doc, record)) return kFileRefused;
  const plat::IniSectionIndex params = doc.Section(kParameters);
  for (size_t n = 0; n < tarnel::kAdfRuleLines; ++n) {
    const std::string value = params.GetString(DataKey(static_cast<int>(n + 1)), kMissingLine);
    if (value.size() != 32 && value.size() != 33) return kFileRefused;
    if (!ReadDataLine(value, block.data() + n * kDataLineBytes)) return kFileRefused;
  }
  const int lines = params.GetInt("ADFCount", 0);
  if (lines <= 0) return kFileRefused;
  size_t at = tarnel::kAdfRuleAreaBytes;
  for (int n = 0; n < lines; ++n) {
    std::string value = params.GetString(DataKey(static_cast<int>(tarnel::kAdfRuleLines) + 1 + n),
                                         kMissingScriptLine);
    if (value.size() > kScriptLineChars) value.resize(kScriptLineChars);
    const size_t bytes = value.size() / 2;
    // Script bytes the block cannot hold refuse the file, never overrun it.
    if (bytes > block.size() - at) return kFileRefused;
    for (size_t i = 0; i < bytes; ++i) {
      const int byte = tarnel::HexPairValue(value[2 * i], value[2 * i + 1]);
      if (byte < 0) return kFileRefused;
      block[at++] = static_cast<uint8_t>(byte);
    }
  }
  *length = at;
  return kFileRead;
}

bool ReadModelValue(const std::string& path, READER_INFO& record) {
  if (!plat::IsRegularFile(path)) return false;
  return ModelFrom(plat::IniDocument::Load(path), record);
}

}  // namespace voskel
