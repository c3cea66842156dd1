#include "settings/core/files/default_files.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "settings/core/checks/trigger_modes.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_save.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/definition_damage.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/vocab/comm_lists.h"

namespace tarnel {
namespace {

constexpr int32_t kConnectByAddress = 1;  // "ADDR"

// Fixed, so that a rebuild writes the same files.
constexpr const char* kDefaultFileDate = "2026/01/01";
constexpr const char* kDefaultFileVersion = "1.00";

template <size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

SETTING_FILE_INFO DefaultInfo(const ModelRow& row, const SETTINGS& s, int lines) {
  SETTING_FILE_INFO info;
  const std::string& model = row.modelName;
  info.datName = model + ".dat";
  info.adfName = model + ".adf";
  info.datVersion = info.adfVersion = kDefaultFileVersion;
  info.datComment = info.adfComment = "Default settings of " + row.modelLabel;
  info.date = kDefaultFileDate;
  SetFileModelParts(info, BuildModelIdentText({row.identCode1, row.identCode2, row.paramVersion}));
  info.lineCount = lines;
  info.presetFile = Text(s.Datacmp.presetFile);
  info.prefixCount = s.Psfix.prefixCount;
  info.suffixCount = s.Psfix.suffixCount;
  info.connectMethod = s.Bluetooth.connectMethod;
  info.security = s.Bluetooth.security;
  return info;
}

// A fresh record is not a state a reader reports (cell strings without their
// end codes, block numbers 0 rather than -1, cradle fields not yet derived),
// so the file holds what a reader would: the image that loading and writing
// back leaves as it is. Only the model's lines count; the rest is not stored.
bool SettleImage(std::vector<uint8_t>& image, SETTINGS& settings, const ParamImageEnv& env,
                 int lines) {
  const auto stored = static_cast<std::ptrdiff_t>(lines) * kImageLineBytes;
  std::fill(image.begin() + stored, image.end(), 0);
  const auto base = std::make_unique<SETTINGS>(settings);
  std::vector<uint8_t> next(image.size(), 0);
  for (int pass = 0; pass < 4; ++pass) {
    settings = *base;
    if (!ParamImageToSettings(image, settings, env) ||
        !WriteParamImageFromBase(image, next, settings, env))
      return false;
    std::fill(next.begin() + stored, next.end(), 0);
    if (next == image) return true;
    image.swap(next);
  }
  return false;
}

// A default file names no device to connect to, so it never connects by
// address: it starts in the connection its family's pages accept without one.
void StartWithoutAnAddress(SETTINGS& s, const FamilyProfile& profile) {
  if (s.Bluetooth.connectKind == kConnectByAddress && s.Bluetooth.connectData[0] == 0)
    s.Bluetooth.connectKind = profile.defaultConnectKind;
}

}  // namespace

void ApplyFactoryValues(SETTINGS& s) {
  s.Serial.ctsTime = 10;  // 1 s
  s.Serial.ackNakTime = 10;
  s.Bluetooth.ackNakTime = 10;
  s.Triger.shutterTime = 10;  // 1 ms
  // Connect by address, the keyword a reader assumes where a file gives
  // none: the adapter's mode needs a device text the defaults do not have.
  s.Bluetooth.connectKind = kConnectByAddress;
  // Readable ranges as wide as the reader allows: the setting pages check
  // their boxes against these defaults.
  s.QrCode.minVersion = 1, s.QrCode.maxVersion = 40;
  s.QrCode.microMinVersion = 1, s.QrCode.microMaxVersion = 4;
  s.oLV.squareMinVersion = 1, s.oLV.squareMaxVersion = 61;
  s.oLV.rectMinVersion = 1, s.oLV.rectMaxVersion = 15;
  s.DataMatrix.squareMinCode = 1, s.DataMatrix.squareMaxCode = 24;
  s.DataMatrix.rectMinCode = 1, s.DataMatrix.rectMaxCode = 6;
  s.Aztec.fullMinLayer = 1, s.Aztec.fullMaxLayer = 32;
  s.Aztec.compactMinLayer = 1, s.Aztec.compactMaxLayer = 4;
  s.rMQR.vMinVersion = 1, s.rMQR.vMaxVersion = 6;
  s.rMQR.hMinVersion = 1, s.rMQR.hMaxVersion = 6;
  s.Interleaved.minDigits = 4, s.Interleaved.maxDigits = 99;
  s.Standard.minDigits = 3, s.Standard.maxDigits = 99;
  s.Codabar.minDigits = 3, s.Codabar.maxDigits = 99;
  s.Code39.minDigits = 1, s.Code39.maxDigits = 99;
  s.Code128.minDigits = 1, s.Code128.maxDigits = 99;
  s.Ean128.minDigits = 1, s.Ean128.maxDigits = 99;
  s.ISBT128.minDigits = 1, s.ISBT128.maxDigits = 99;
  if (s.OutPut.time == 0) s.OutPut.time = 100;  // ms; the page takes 10 to 2550
  // Automatic illumination. The reading subject shares its bits and is
  // written first, so "off" would leave the subject at a choice the page of
  // a model without an LCD cannot show.
  s.Light.led = 1;
  if (!TriggerModeOffered(s, s.Triger.mode)) s.Triger.mode = FirstOfferedTriggerMode(s);
  // The manual brightness level within the slider's range (1 to 255): at 0
  // the brightness page, merely shown, would store the slider's end.
  s.Expctrl.level = 1;
}

void ApplyReaderLine(SETTINGS& s) {
  constexpr int kBaud = RowIn(kBaudRates8, "38400"), kDataBits = RowIn(kLineDataBits, "8"),
                kStopBits = RowIn(kLineStopBits, "1"), kParity = RowIn(kLineParities, "NONE");
  static_assert(kBaud >= 0 && kDataBits >= 0 && kStopBits >= 0 && kParity >= 0);
  s.Serial.baudIndex = kBaud;
  s.Serial.dataBitsIndex = kDataBits;
  s.Serial.stopBitsIndex = kStopBits;
  s.Serial.parityIndex = kParity;
}

void ApplyFamilyFactoryValues(SETTINGS& s, const FamilyProfile& family) {
  ApplyReaderLine(s);
  if (family.factoryValues) family.factoryValues(s);
}

int DefaultFileLineCount(const FileFamily& family, const ModelRow& row) {
  return family.modelRules->ParamLinesOf(row.modelName, family.fileFormat->maxLines);
}

std::string BuildModelDefaults(const FileFamily& family, const ModelRow& row,
                               const plat::IniDocument& definition, ModelDefaults& out) {
  const std::string& model = row.modelName;
  const FamilyProfile& profile = *family.profile;
  // The window would refuse a damaged definition, or one that says another
  // link than the model list: its defaults are no model's.
  if (const std::string damage = DefinitionDamage(definition, profile, row.interfaceKind);
      !damage.empty())
    return "the definition of " + model + " is damaged: " + damage;
  out.lines = DefaultFileLineCount(family, row);
  out.settings = std::make_unique<SETTINGS>();
  SETTINGS& settings = *out.settings;
  InitSettings(settings, profile);
  out.wide = ModelWideValues{};
  ApplyModelDefinition({}, definition, settings, out.wide, profile);
  out.wide.seriesName = row.productName;
  ApplyFactoryValues(settings);
  StartWithoutAnAddress(settings, profile);
  ApplyFamilyFactoryValues(settings, profile);

  out.image.assign(family.fileFormat->ImageBytes(), 0);
  const ParamImageEnv env = DefaultsImageEnv(family, out);
  if (!SettingsToParamImage(out.image, settings, env))
    return "the parameter image of " + model + " does not convert";
  if (!SettleImage(out.image, settings, env, out.lines))
    return "the parameter image of " + model + " changes on every read and write";
  return {};
}

ParamImageEnv DefaultsImageEnv(const FileFamily& family, const ModelDefaults& defaults) {
  ParamImageEnv env(*family.image, defaults.lines);
  env.py62CsMode = defaults.wide.Py62CsMode;
  env.seriesName = defaults.wide.seriesName;
  return env;
}

DefaultFilesResult WriteDefaultFiles(const FileFamily& family, const ModelRow& row,
                                     const plat::IniDocument& definition,
                                     const std::string& outFolder) {
  DefaultFilesResult result;
  const std::string& model = row.modelName;
  if (!plat::IsSafePathComponent(model + ".dat")) {
    result.error = "model name cannot name a file: " + model;
    return result;
  }
  ModelDefaults defaults;
  result.error = BuildModelDefaults(family, row, definition, defaults);
  if (!result.error.empty()) return result;
  const SettingFileFormat& format = *family.fileFormat;
  const int lines = defaults.lines;
  std::unique_ptr<SETTINGS>& settings = defaults.settings;
  const std::vector<uint8_t>& image = defaults.image;
  const SETTING_FILE_INFO info = DefaultInfo(row, *settings, lines);
  // A Bluetooth model's file carries its link keys, as a save writes them.
  const std::unique_ptr<BluetoothFileKeys> bt = BluetoothKeysOf(*settings);
  if (!WriteDatFile(plat::JoinPath(outFolder, info.datName), info, image, format, bt.get())) {
    result.error = "cannot write " + info.datName;
    return result;
  }
  result.written.push_back(info.datName);

  if (settings->Head.availPellux == 1) {
    auto form = std::make_unique<ADF_FILE_IMAGE>();
    // A record without the ADF script group gives the empty block a fresh
    // record stands for.
    if (!SettingsToAdfFileImage({}, *settings, *form)) form->fill(0);
    if (!WriteAdfFile(plat::JoinPath(outFolder, info.adfName), info, *form, format, bt.get())) {
      result.error = "cannot write " + info.adfName;
      return result;
    }
    result.written.push_back(info.adfName);
  }
  result.ok = true;
  return result;
}

}  // namespace tarnel
