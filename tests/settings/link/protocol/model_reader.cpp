/*
 * Builds a simulated reader from one row of the model list and the files that belong to it.
 * LoadModelReader has to succeed first: it fills the row, settings, default image and line count
 * that the other functions read. BecomeModel then copies them onto a device, replacing its image.
 * ListenAt and MoveToTheBlocksLine work on the serial line in opposite directions: the first
 * writes a given line into the device's image, the second takes the line out of each committed
 * image. ListenAt builds on the image the device already holds, so it belongs after BecomeModel.
 */
#include "tests/settings/link/protocol/model_reader.h"

#include <memory>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/init_settings.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/family_a/firmware_tables_a.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/reply_fields.h"
#include "tests/support/kit_of.h"

namespace sim {

namespace {

// Every letter other than 'A' and 'B' counts as family D, so an unknown letter is not reported as
// an error.
tarnel::Family FamilyOfLetter(char letter) {
  return letter == 'A' ? tarnel::Family::A : letter == 'B' ? tarnel::Family::B : tarnel::Family::D;
}

}  // namespace

// The steps fill `model` as they go, so after a false return it may hold a new row or
// half-prepared settings; `lineCount` is set only on success, and `error` is written only on
// failure.
bool LoadModelReader(const std::string& folder, const std::string& name, ModelReader& model,
                     std::string& error) {
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(folder), rows)) {
    error = "no model list in " + folder;
    return false;
  }
  const MTYPE_DATA* row = nullptr;
  // The loop has no break, so the last of several rows with the same name wins. `row` points into
  // `rows`, which is why the row is copied into the model below.
  for (const MTYPE_DATA& r : rows)
    if (name == launch::Str(r.modelName)) row = &r;
  if (!row) {
    error = "model " + name + " is not in the model list";
    return false;
  }
  model.row = *row;
  const tarnel::Family family = FamilyOfLetter(row->family[0]);
  const tarnel::FamilyProfile& profile = tarnel::KitOf(family).profile;
  const std::string definition = plat::JoinPath(plat::JoinPath(folder, "ini"), name + ".ini");
  if (!plat::IsRegularFile(definition)) {
    error = "no model definition " + definition;
    return false;
  }
  tarnel::SETTINGS& settings = *model.settings;
  // The order matters: the record is initialised, then the model's definition is applied, and the
  // default file's image is decoded into the same record last.
  tarnel::InitSettings(settings, profile);
  tarnel::ModelWideValues wide;
  tarnel::ApplyModelDefinition({}, plat::IniDocument::Load(definition), settings, wide, profile);

  const tarnel::SettingFileFormat& format = tarnel::KitOf(family).fileFormat;
  model.image.assign(format.ImageBytes(), 0);
  const std::string dat = plat::JoinPath(plat::JoinPath(folder, "DefaultFiles"), name + ".dat");
  tarnel::SETTING_FILE_INFO info;
  // The right side of || runs only after ReadDatFile returned true, so `info.lineCount` is the
  // count of the file just read when the image is decoded.
  if (!tarnel::ReadDatFile(dat, info, model.image, false, format) ||
      !tarnel::ParamImageToSettings(
          model.image, settings,
          tarnel::ParamImageEnv(tarnel::KitOf(family).image, info.lineCount))) {
    error = "no readable default setting file " + dat;
    return false;
  }
  model.lineCount = info.lineCount;
  return true;
}

void BecomeModel(const ModelReader& model, ReaderDevice& device) {
  // The assignment below replaces the whole identity, so the device's own serial number is saved
  // here and put back after it.
  const std::string serial = device.identity.serial;
  device.identity =
      IdentityOfRow(model.row.identCode1, model.row.identCode2, model.row.paramVersion);
  device.identity.serial = serial;
  // After a rewrite it reports the next firmware version.
  device.newVersion = device.identity.version;
  // Only the first occurrence is replaced; a version without that text keeps `newVersion` equal to
  // the current version.
  if (const size_t at = device.newVersion.find(kRowFirmware); at != std::string::npos)
    device.newVersion.replace(at, kRowFirmware.size(), kRewrittenFirmware);
  // It holds the model's defaults, so what is read back lies in the pages' ranges.
  device.image = model.image;
  // ListenAt later replaces only `image`, so this copy keeps the model's defaults.
  device.factoryImage = model.image;
  const tarnel::Family family = FamilyOfLetter(model.row.family[0]);
  // Families A and B check their 1,040-byte image once per 1,024 bytes.
  if (family != tarnel::Family::D) device.paraChecks.secondCheck = false;
  if (family == tarnel::Family::A) {
    // Its version information: a unit of the series that can be converted
    // carries that part number; the model text is the one its version reply
    // begins with.
    const std::string series(tarnel::FieldText(model.row.productName));
    // The model text is the part before the colon, padded and cut to seven characters: "AB12:X"
    // gives "AB12" and three spaces. Without a colon the whole version is taken before the cut.
    const std::string version(tarnel::FieldText(model.row.paramVersion));
    AssemblyInfo info;
    if (series.rfind("LM5", 0) != 0) info.partNumber = "582011-0001";
    info.modelText = (version.substr(0, version.find(':')) + "       ").substr(0, 7);
    device.assembly = info;
  }
  const tarnel::SETTINGS& s = *model.settings;
  device.rewriteName = tarnel::FieldText(s.Head.rewriteName);
  // Family A's definitions name no rewrite: its boot program answers the
  // series' command on the model's link.
  if (FamilyOfLetter(model.row.family[0]) == tarnel::Family::A) {
    const std::string command =
        tarnel::FamilyARewriteCommand(tarnel::FieldText(model.row.productName),
                                      s.Head.interfaceType, 0)
            .text;
    // The name lies between the prefix and "_+". In "REWRITE_PROGRAM_QX50RW_+B115200" the prefix
    // is 16 long and "_+" is at 22, so six characters, "QX50RW", are taken. Without "_+" the count
    // becomes huge and substr takes the rest; a command no longer than the prefix leaves the name
    // from the settings.
    constexpr std::string_view kPrefix = "REWRITE_PROGRAM_";
    if (command.size() > kPrefix.size())
      device.rewriteName = command.substr(kPrefix.size(), command.find("_+") - kPrefix.size());
  }
  device.imageSizeType = s.Head.imageSizeType;
  // A family-B camera marks its VGA JPEG thumbnails its own way; a family-A
  // camera its thumbnails and test pictures by its series.
  if (family == tarnel::Family::B) device.vgaJpegThumbnailMark = "41X_T";
  if (family == tarnel::Family::A) {
    const std::string series(tarnel::FieldText(model.row.productName));
    device.vgaJpegThumbnailMark =
        tarnel::FamilyAThumbnailMark(tarnel::FamilyAModelRules(), series, 0);
    device.vgaScanTestMark = tarnel::FamilyAScanTestMark(tarnel::FamilyAModelRules(), series, 0);
    device.verReply = tarnel::FamilyAModelRules().Answer(tarnel::a_rule::kVersionReply, series);
  }
  // RS-232C clears `anyLine` and sets `soundAtFastLine`; every other interface does the reverse.
  // Bluetooth alone also clears `takesWorkingLine`.
  const bool serialLine = s.Head.interfaceType == tarnel::kInterfaceRs232c;
  device.anyLine = !serialLine;
  device.soundAtFastLine = serialLine;
  device.takesWorkingLine = s.Head.interfaceType != tarnel::kInterfaceBluetooth;
  // The loader of a serial reader without firmware talks at 115200 8N1.
  if (serialLine) device.loaderLine = tarnel::LineSetting{"115200", "8", "1", "NONE"};
}

// Works on a copy of the settings, so the model keeps its default line and can be used for another
// device.
void ListenAt(const ModelReader& model, ReaderDevice& device, const tarnel::LineSetting& line) {
  device.SetOwnLine(line);
  auto s = std::make_unique<tarnel::SETTINGS>(*model.settings);
  auto index = [](const auto& list, const std::string& text) {
    return static_cast<uint8_t>(tarnel::IndexOfText(list, text));
  };
  // The record stores positions in these lists, not texts. MoveToTheBlocksLine turns them back
  // with the same four lists, so both functions must change together.
  s->Serial.baudIndex = index(tarnel::kBaudRates8, line.baud);
  s->Serial.dataBitsIndex = index(tarnel::kLineDataBits, line.dataBits);
  s->Serial.stopBitsIndex = index(tarnel::kLineStopBits, line.stopBits);
  s->Serial.parityIndex = index(tarnel::kLineParities, line.parity);
  const tarnel::ParamImageEnv env = tarnel::ParamImageEnv(
      tarnel::KitOf(FamilyOfLetter(model.row.family[0])).image, model.lineCount);
  // The result goes to a second buffer, so a failed encoding leaves the device's image as it was.
  std::vector<uint8_t> image(device.image.size(), 0);
  if (tarnel::WriteParamImageFromBase(device.image, image, *s, env)) device.image = image;
}

// Only installs the callback: the line stays as it is until an image is committed.
void MoveToTheBlocksLine(const ModelReader& model, ReaderDevice& device) {
  // The callback owns its copy of the settings, so it stays valid after `model` is gone.
  auto base = std::make_shared<const tarnel::SETTINGS>(*model.settings);
  const tarnel::ParamImageEnv env = tarnel::ParamImageEnv(
      tarnel::KitOf(FamilyOfLetter(model.row.family[0])).image, model.lineCount);
  device.onImageCommitted = [base, env](ReaderDevice& d) {
    // Each commit decodes into a new copy, so nothing carries over from an earlier one. An image
    // that cannot be decoded leaves the device on its current line.
    auto s = std::make_unique<tarnel::SETTINGS>(*base);
    if (!tarnel::ParamImageToSettings(d.image, *s, env)) return;
    d.SetOwnLine({tarnel::TextAt(tarnel::kBaudRates8, s->Serial.baudIndex),
                  tarnel::TextAt(tarnel::kLineDataBits, s->Serial.dataBitsIndex),
                  tarnel::TextAt(tarnel::kLineStopBits, s->Serial.stopBitsIndex),
                  tarnel::TextAt(tarnel::kLineParities, s->Serial.parityIndex)});
  };
}

}  // namespace sim
