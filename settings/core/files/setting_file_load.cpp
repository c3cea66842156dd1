/*
 * Loads parameter (.dat) and script (.adf) files into the information record, the image or buffer
 * and the settings. A user's file always starts from the model's default file: the default is
 * loaded first, then the user's file is read into temporaries and converted on top of it.
 * Parameter files also pass the model check, which may ask for their image to be completed from
 * the default's. Each step works on a copy of the settings, which is assigned back only after its
 * reads and conversions have succeeded.
 */
#include "settings/core/files/setting_file_load.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/file_link_keys.h"
#include "settings/core/files/files_strings.h"
#include "settings/core/files/image_completion.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

// A Bluetooth model's files hold its link keys, with values its pages
// offer; without them the file was cut, with others damaged.
BluetoothKeys KeysRequiredBy(const SettingFileContext& context, const SETTINGS& s) {
  return BluetoothKeysRequiredBy(*context.family.profile, s);
}

// The keyboard type that matches the user interface language.
constexpr int32_t kKeyboardJapanese106 = 6;
constexpr int32_t kKeyboardEnglish = 0;

// Zero-fills the whole field first so that no bytes of a longer old text remain, then copies at
// most N - 1 characters to keep a terminator. In a field of 4, "ABCDE" becomes "ABC" and a zero.
template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
  std::fill(std::begin(field), std::end(field), '\0');
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field);
}

// Touches the keyboard type only when availKey is 1; other settings keep the type they were loaded
// with.
void ApplyKeyboardLanguage(SETTINGS& s) {
  if (s.Head.availKey == 1)
    s.Keyboard.keyboardType = IsEnglish() ? kKeyboardEnglish : kKeyboardJapanese106;
}

void ApplyPresetAndAffixes(const SETTING_FILE_INFO& info, SETTINGS& s) {
  SetText(s.Datacmp.presetFile, info.presetFile);
  s.Psfix.prefixCount = info.prefixCount;
  s.Psfix.suffixCount = info.suffixCount;
}

// An empty imageToSettings would throw when called, so it is tested first and counts as a failed
// conversion.
bool Convert(const SettingFileContext& context, std::span<const uint8_t> image, int modelLines,
             SETTINGS& s) {
  return context.imageToSettings && context.imageToSettings(image, modelLines, s);
}

// Each kind of file owns its fields of the information record; loading one
// kind never clears what describes the other (its name, its line count, its
// preset file), so a later save of that kind loses nothing. The date and the
// model identification are shared.
void TakeSharedInfo(SETTING_FILE_INFO& info, const SETTING_FILE_INFO& loaded) {
  info.date = loaded.date;
  info.identPart1 = loaded.identPart1;
  info.identPart2 = loaded.identPart2;
  info.modelPart = loaded.modelPart;
}

void TakeDatInfo(SETTING_FILE_INFO& info, const SETTING_FILE_INFO& loaded) {
  TakeSharedInfo(info, loaded);
  info.datName = loaded.datName;
  info.datVersion = loaded.datVersion;
  info.datComment = loaded.datComment;
  info.datPath = loaded.datPath;
  info.lineCount = loaded.lineCount;
  info.presetFile = loaded.presetFile;
  info.prefixCount = loaded.prefixCount;
  info.suffixCount = loaded.suffixCount;
  info.connectMethod = loaded.connectMethod;
  info.security = loaded.security;
}

void TakeAdfInfo(SETTING_FILE_INFO& info, const SETTING_FILE_INFO& loaded) {
  TakeSharedInfo(info, loaded);
  info.adfName = loaded.adfName;
  info.adfVersion = loaded.adfVersion;
  info.adfComment = loaded.adfComment;
  info.adfPath = loaded.adfPath;
}

}  // namespace

std::string DefaultFilePath(const std::string& dataFolder, std::string_view modelName,
                            std::string_view extension) {
  // The name is checked after the extension is added, since that is the component joined to the
  // folder. An empty model name is refused separately because it would leave just the extension.
  // Callers must treat the empty result as a failure.
  std::string name = std::string(modelName) + std::string(extension);
  if (modelName.empty() || !plat::IsSafePathComponent(name)) return {};
  const std::string base = dataFolder.empty() ? plat::ProgramFolder() : dataFolder;
  return plat::JoinPath(plat::JoinPath(base, "DefaultFiles"), name);
}

std::string DefaultFilePath(const SettingFileContext& context, std::string_view modelName,
                            std::string_view extension) {
  return DefaultFilePath(context.dataFolder, modelName, extension);
}

bool LoadDefaultDatFile(const SettingFileContext& context, std::string_view modelName,
                        SETTING_FILE_INFO& info, std::span<uint8_t> image, SETTINGS& settings) {
  const SettingFileFormat& format = *context.family.fileFormat;
  const std::string path = DefaultFilePath(context, modelName, ".dat");
  SETTING_FILE_INFO temp;
  std::vector<uint8_t> tempImage(format.ImageBytes());
  BluetoothFileRead bt;
  auto working = std::make_unique<SETTINGS>(settings);
  // The caller's image must hold the family's full image, because the copy at the end writes all
  // of tempImage whatever the file's own line count. An empty path or a short image stops here,
  // before the file is read.
  if (path.empty() || image.size() < tempImage.size() ||
      !ReadDatFile(path, temp, tempImage, true, format, &bt, 0,
                   KeysRequiredBy(context, settings))) {
    ShowFilesMessage(context.ui, ids::kDefaultFileLoadFailed);
    return false;
  }
  // A negative connectKind means the file gave none, so the current one stays.
  if (bt.connectKind >= 0) working->Bluetooth.connectKind = bt.connectKind;
  ApplyPresetAndAffixes(temp, *working);
  if (!Convert(context, tempImage, temp.lineCount, *working)) {
    ShowFilesMessage(context.ui, ids::kDefaultFileLoadFailed);
    return false;
  }
  // Done after the conversion, so that the language's keyboard type is not overwritten by the one
  // the image holds.
  ApplyKeyboardLanguage(*working);
  ApplyLinkNumbers(*context.family.profile, temp, *working);

  // A default file does not count as the user's file.
  temp.datName.clear();
  temp.datPath.clear();
  // TakeDatInfo copies empty fields as well, so the name and path just cleared also remove those
  // of a file opened earlier. Version, comment and line count do come from the default file.
  TakeDatInfo(info, temp);
  std::copy(tempImage.begin(), tempImage.end(), image.begin());
  settings = *working;
  return true;
}

bool LoadDatFile(const SettingFileContext& context, const std::string& path,
                 SETTING_FILE_INFO& info, std::span<uint8_t> image, SETTINGS& settings) {
  // Without a selected model there is neither a default file to start from nor a row to check
  // against, so the load ends without a message.
  if (!context.row) return false;
  const ModelRow& row = *context.row;
  // This must come first: it leaves the model's line count in info.lineCount, the default image in
  // `image` and the default's values in `settings`, and the steps below use all three.
  if (!LoadDefaultDatFile(context, row.modelName, info, image, settings)) return false;

  const SettingFileFormat& format = *context.family.fileFormat;
  SETTING_FILE_INFO temp;
  std::vector<uint8_t> tempImage(format.ImageBytes());
  // Keys found in the user's file wait here until the model check and the conversion have passed.
  BluetoothFileRead bt;
  // A file with more lines than the model's block was not made for it.
  if (!ReadDatFile(path, temp, tempImage, false, format, &bt, info.lineCount,
                   KeysRequiredBy(context, settings))) {
    ShowFilesMessage(context.ui, ids::kConfigFileLoadFailed);
    return false;
  }

  const std::string identCode1 = row.identCode1;
  const std::string identCode2 = row.identCode2;
  const std::string paramVersion = row.paramVersion;
  const ModelRules& rules = *context.family.modelRules;
  const FileModelCheck check =
      CheckFileForRow({temp.identPart1, temp.identPart2, temp.modelPart}, row, rules);
  // Refused before any conversion, so an image made for another model never reaches the working
  // settings. The box names the product and the last two characters of its parameter version.
  if (check == FileModelCheck::Refuse) {
    ShowFilesMessage(context.ui, ids::kFileNotForThisModel,
                     {row.productName + " " + std::string(VersionOf(paramVersion))});
    return false;
  }
  // `image` still holds the default file's image at this point, and it serves as the source for
  // completing the older file.
  if (check == FileModelCheck::AcceptWithCompletion)
    CompleteImageFromFile(temp, tempImage, image, info.lineCount, paramVersion, rules);

  auto working = std::make_unique<SETTINGS>(settings);
  ApplyPresetAndAffixes(temp, *working);
  // Converts with the default file's line count, not the user's. If the default has 100 lines and
  // an accepted file 80, the conversion still runs with 100, and the record keeps 100.
  if (!Convert(context, tempImage, info.lineCount, *working)) {
    ShowFilesMessage(context.ui, ids::kConfigFileLoadFailed);
    return false;
  }
  // Applied after the conversion, so that the connection stated in the file's own keys wins over
  // what the image put into the settings.
  ApplyConnectionKeys(bt, *working);
  ApplyLinkNumbers(*context.family.profile, temp, *working);

  temp.lineCount = info.lineCount;  // the model's line count stays
  // The record takes the identification of the model in use instead of the file's, so an older
  // file accepted with completion is from now on described by the current parameter version.
  temp.identPart1 = identCode1;
  temp.identPart2 = identCode2;
  temp.modelPart = paramVersion;
  TakeDatInfo(info, temp);
  // Set on its own because TakeDatInfo does not copy modelLabel.
  info.modelLabel = row.modelLabel;
  std::copy(tempImage.begin(), tempImage.end(), image.begin());
  settings = *working;
  return true;
}

namespace {

// The model's default script file into the record: the start of a model and
// of a user's script file alike.
bool ReadDefaultAdf(const SettingFileContext& context, std::string_view modelName,
                    SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer, SETTINGS& settings,
                    int* scriptLines) {
  const std::string path = DefaultFilePath(context, modelName, ".adf");
  SETTING_FILE_INFO temp;
  // The script image and the settings record are held on the heap here, as in the other loaders,
  // not on the stack.
  auto tempBuffer = std::make_unique<ADF_FILE_IMAGE>();
  auto working = std::make_unique<SETTINGS>(settings);
  int lines = 0;
  if (path.empty() ||
      !ReadAdfFile(path, temp, *tempBuffer, true, nullptr, &lines,
                   KeysRequiredBy(context, settings)) ||
      !AdfImageToSettings(*tempBuffer, *working)) {
    ShowFilesMessage(context.ui, ids::kDefaultFileLoadFailed);
    return false;
  }

  temp.adfName.clear();
  temp.adfPath.clear();
  TakeAdfInfo(info, temp);
  buffer = *tempBuffer;
  settings = *working;
  // The line count is handed out only on success; a caller that passes null does not want it.
  if (scriptLines) *scriptLines = lines;
  return true;
}

}  // namespace

// Adds the language's keyboard type to what ReadDefaultAdf loads. LoadAdfFile calls ReadDefaultAdf
// directly to go without this step, so moving it into the shared function would change how user
// files open.
bool LoadDefaultAdfFile(const SettingFileContext& context, std::string_view modelName,
                        SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer, SETTINGS& settings,
                        int* scriptLines) {
  if (!ReadDefaultAdf(context, modelName, info, buffer, settings, scriptLines)) return false;
  ApplyKeyboardLanguage(settings);
  return true;
}

bool LoadAdfFile(const SettingFileContext& context, const std::string& path,
                 SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer, SETTINGS& settings) {
  if (!context.row) return false;
  const ModelRow& row = *context.row;
  // The keyboard type is the parameters' (opened first), not the language's.
  if (!ReadDefaultAdf(context, row.modelName, info, buffer, settings, nullptr)) return false;

  SETTING_FILE_INFO temp;
  auto tempBuffer = std::make_unique<ADF_FILE_IMAGE>();
  BluetoothFileRead bt;
  // Copied after the default script was loaded, so whatever the user's file does not set keeps the
  // default's value.
  auto working = std::make_unique<SETTINGS>(settings);
  // ADF files get no model check; rule values out of range are refused here
  // rather than at the next save or send.
  if (!ReadAdfFile(path, temp, *tempBuffer, false, &bt, nullptr,
                   KeysRequiredBy(context, settings)) ||
      !AdfFileFormRulesInRange(*tempBuffer) || !AdfImageToSettings(*tempBuffer, *working)) {
    ShowFilesMessage(context.ui, ids::kConfigFileLoadFailed);
    return false;
  }
  // As for parameter files, the file's connection keys go in last, over the converted script
  // image.
  ApplyConnectionKeys(bt, *working);

  temp.identPart1 = row.identCode1;
  temp.identPart2 = row.identCode2;
  temp.modelPart = row.paramVersion;
  // Only the script fields and the shared date and identification are taken, so the name, line
  // count and preset of an open parameter file survive.
  TakeAdfInfo(info, temp);
  info.modelLabel = row.modelLabel;
  buffer = *tempBuffer;
  settings = *working;
  return true;
}

}  // namespace tarnel
