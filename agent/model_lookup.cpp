/*
 * Finds a reader's row in the model list and derives from it the identification record, the
 * firmware names and the model's settings. FirstMatch takes the first row that an identification
 * text matches, while ReaderModelRow finds a row again by the id and parameter version stored in a
 * READER_INFO, so LookupModelRecord has to fill the record before that second search can succeed.
 * ModelSettings builds on ReaderModelRow and is the base of the Bluetooth functions, which run the
 * settings core over its result. Each search reads and parses the list anew; nothing is kept
 * between calls.
 */
#include "agent/model_lookup.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "agent/agent_model_rules.h"
#include "agent/agent_state.h"
#include "agent/setting_files.h"
#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/file_link_keys.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/reader_block_read.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/record/init_settings.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"

namespace voskel {
namespace {

// Short texts are returned whole because size() - 2 would wrap round for a single character and
// substr would then throw.
std::string_view LastTwo(std::string_view text) {
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

// The row's model definition where it is whole for the row's family; a
// family without a settings library here takes one that any family takes
// whole. A damaged file gives none, as a missing one does.
std::optional<plat::IniDocument> RowDefinition(const std::string& folder, const MTYPE_DATA& row) {
  const std::string path = tarnel::ModelDefinitionPath(launch::Text(row.modelName), folder);
  if (path.empty()) return std::nullopt;
  const std::string_view link = launch::Text(row.interfaceKind);
  // A family with a kit is judged by its own profile alone: when that finds the definition not
  // whole, the other kits are not tried.
  if (const tarnel::FamilyKit* kit = tarnel::KitOfLetter(launch::FamilyLetterOf(row)))
    return tarnel::WholeDefinition(path, kit->profile, link);
  // The first kit that accepts the file decides, so the order of AllKits() matters where several
  // would accept it.
  for (const tarnel::FamilyKit* kit : tarnel::AllKits())
    if (auto definition = tarnel::WholeDefinition(path, kit->profile, link)) return definition;
  return std::nullopt;
}

// Rows are tried in the order the parser leaves them, so the earlier of two matching rows is used.
// A missing list, an unreadable one and a list without a match all give the same empty result.
std::optional<MTYPE_DATA> FirstMatch(const std::string& folder, std::string_view identification) {
  std::string text;
  const std::string path = launch::ModelListPath(folder);
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text)) return std::nullopt;
  std::vector<MTYPE_DATA> rows;
  launch::ParseModelList(text, rows, launch::ModelListRules::Agent());
  for (const MTYPE_DATA& row : rows)
    if (IdentificationMatches(identification, launch::Text(row.paramVersion))) return row;
  return std::nullopt;
}

}  // namespace

// The result is a view into `rowVersion` and is valid only as long as that text. "NVB4B07" has 7
// characters and no colon, so its first 5, "NVB4B", are the model part.
std::optional<std::string_view> RowModelPart(std::string_view rowVersion) {
  // The colon form is taken at any length, and a leading colon gives an empty part, which is not
  // the same as none.
  if (const size_t colon = rowVersion.find(':'); colon != std::string_view::npos)
    return rowVersion.substr(0, colon);
  if (rowVersion.size() <= 2) return std::nullopt;
  return rowVersion.substr(0, rowVersion.size() - 2);
}

// Equality counts only for texts of more than two characters, so an empty identification does not
// match a row whose version is empty.
bool IdentificationMatches(std::string_view text, std::string_view rowVersion) {
  // A record filled from the list (or a file of its model) carries the
  // row's own text, which names that row whatever its form.
  if (text == rowVersion && text.size() > 2) return true;
  const size_t colon = text.find(':');
  const std::optional<std::string_view> rowPart = RowModelPart(rowVersion);
  if (colon == std::string_view::npos || !rowPart) return false;
  // For example "NVB4B:1.07" matches the row "NVB4B07": both parts are "NVB4B" and both texts end
  // in "07". The row "NVB4B08" fails on the last two characters; what stands between the colon and
  // those two is not compared.
  return text.substr(0, colon) == *rowPart && LastTwo(text) == LastTwo(rowVersion);
}

int ModelConfigLines(const std::string& programFolder, const READER_INFO& reader) {
  const tarnel::SettingFileFormat& format = ConfigFileFormatOf(reader);
  const std::string path =
      tarnel::DefaultFilePath(programFolder, FieldView(reader.modelName), ".dat");
  tarnel::SETTING_FILE_INFO info;
  // The image is read only to get at the line count; its bytes are dropped on return.
  std::vector<uint8_t> defaults(format.ImageBytes());
  // A file that is there but cannot be read falls back to the family's maximum just as a missing
  // one does.
  if (path.empty() || !tarnel::ReadDatFile(path, info, defaults, true, format))
    return format.maxLines;
  return info.lineCount;
}

namespace {

// The reader's model as the settings libraries apply it: its definition, its
// series and its default files over the family's defaults.
struct ModelState {
  // The tarnel type of the same name is a different one: ModelSettings gives it the addresses of
  // these two members to fill.
  tarnel::SETTINGS settings;
  tarnel::ModelWideValues wide;
};

// Null without the family, the model's row, its whole definition or its
// default files: a damaged definition says no more than a missing one.
std::unique_ptr<ModelState> ModelSettings(const std::string& programFolder,
                                          const READER_INFO& reader) {
  const tarnel::FamilyKit* kit = KitOfReader(reader);
  const std::optional<tarnel::ModelRow> row = ReaderModelRow(programFolder, reader);
  if (!kit || !row) return nullptr;
  // Only this object outlives the call. The reference settings, the ADF images, the two parameter
  // images and the file information are work areas for ApplyModelData and are released on return.
  auto model = std::make_unique<ModelState>();
  auto reference = std::make_unique<tarnel::SETTINGS>();
  auto adf = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  auto lastReadAdf = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  std::vector<uint8_t> image(kit->ParamImageSize()), lastRead(kit->ParamImageSize());
  tarnel::SETTING_FILE_INFO info;
  tarnel::ModelState state{&model->settings, reference.get(),   image, lastRead,
                           adf.get(),        lastReadAdf.get(), &info};
  // The image reader built below gets the same address, so both work on one set of model-wide
  // values.
  state.wide = &model->wide;
  state.definitionRequired = true;
  tarnel::SettingFileContext context{
      *row, kit->Files(), tarnel::ParamImageReaderFor(kit->image, &model->wide, nullptr), {}};
  context.dataFolder = programFolder;
  // Any other result drops the model, so callers do not see settings that were filled only in
  // part.
  if (tarnel::ApplyModelData(context, state) != tarnel::ModelApplyResult::Applied) return nullptr;
  return model;
}

tarnel::BlockModel BlockModelOf(const tarnel::FamilyKit& kit, const ModelState& model,
                                int modelLines) {
  return {kit.profile, kit.image, modelLines, model.wide, model.settings};
}

// The part of an image the family's block takes.
template <typename Byte>
std::span<Byte> FamilyBlock(const tarnel::FamilyKit& kit, std::span<Byte> image) {
  // The smaller size is taken because first() must not be asked for more than the span holds. With
  // a block of 1,024 bytes, an image of 800 is passed whole and one of 2,000 is cut to its first
  // 1,024.
  return image.first(std::min(image.size(), static_cast<size_t>(kit.profile.ParamImageSize())));
}

}  // namespace

bool ImageBluetoothValues(const std::string& programFolder, const READER_INFO& reader,
                          std::span<const uint8_t> image, int modelLines,
                          BluetoothFileValues& out) {
  const std::unique_ptr<ModelState> model = ModelSettings(programFolder, reader);
  if (!model) return false;
  // The kit can be dereferenced without a test because ModelSettings has already returned null for
  // a reader that has none.
  const tarnel::FamilyKit& kit = *KitOfReader(reader);
  tarnel::SETTINGS& s = model->settings;
  // Read as the family's library reads it from the reader.
  if (!tarnel::ReaderBlockToSettings(
          FamilyBlock(kit, image), s,
          tarnel::ModelImageEnv(kit.image, modelLines, model->wide, nullptr), kit.profile))
    return false;
  // The keys are worked out after the image has been read into `s`, so they follow what the reader
  // holds and not just the model's defaults.
  const tarnel::BluetoothKeys keys = tarnel::BluetoothKeysRequiredBy(kit.profile, s);
  // These two are stored before the check that may still fail, so `out` is meaningful only when
  // the function returns true.
  out.connectMethod = s.Bluetooth.connectMethod;
  out.security = s.Bluetooth.security;
  if (!tarnel::TakesLinkNumbers(out.connectMethod, out.security, keys)) return false;
  // Where the family's block holds no connection the file asks for no
  // change: the reader keeps its own.
  if (!keys.connectionSent) {
    out.connectKeyword = tarnel::kNoChangeKeyword;
    out.connectData.clear();
    return true;
  }
  out.connectKeyword = tarnel::KeywordOfConnectKind(s.Bluetooth.connectKind);
  // The length is bounded by the array, since data that fills it completely has no terminating
  // NUL.
  out.connectData.assign(s.Bluetooth.connectData,
                         strnlen(s.Bluetooth.connectData, sizeof s.Bluetooth.connectData));
  return true;
}

bool PutFileLinkOverImage(const std::string& programFolder, const READER_INFO& reader,
                          int modelLines, const tarnel::FileLinkKeys& keys,
                          const std::string& defaultPin, std::span<uint8_t> image) {
  const tarnel::FamilyKit* kit = KitOfReader(reader);
  if (!kit) return false;
  // Without the model's definition its library starts on the family's
  // defaults, and so does this.
  std::unique_ptr<ModelState> model = ModelSettings(programFolder, reader);
  if (!model) {
    model = std::make_unique<ModelState>();
    // Only the settings are initialised here; the model-wide values keep their default-constructed
    // state.
    if (!tarnel::InitSettings(model->settings, kit->profile)) return false;
  }
  tarnel::BlockModel block = BlockModelOf(*kit, *model, modelLines);
  // The pointer refers to the caller's string, which stays alive through the call below.
  block.defaultPin = defaultPin.c_str();
  // FamilyBlock returns a view into `image`, so the keys land directly in the caller's buffer and
  // bytes beyond the family's block are not touched.
  return tarnel::PutLinkKeysOverBlock(block, keys, FamilyBlock(*kit, image));
}

tarnel::BluetoothKeys ReaderBluetoothKeys(const std::string& programFolder,
                                          const READER_INFO& reader, int interfaceKind) {
  const tarnel::FamilyKit* kit = KitOfReader(reader);
  const std::unique_ptr<ModelState> model = ModelSettings(programFolder, reader);
  tarnel::BluetoothKeys keys;
  // A model implies a kit, so `kit` needs no test of its own here; further down it may be null.
  if (model) keys = tarnel::BluetoothKeysRequiredBy(kit->profile, model->settings);
  // The model's own answer stands when it requires the keys or when the file is not a Bluetooth
  // one. The family's limits below also apply where the model was applied but its rule did not
  // require the keys.
  if (keys.required || !IsBluetoothFile(reader, interfaceKind)) return keys;
  // Without the model's definition: what the family could offer at most.
  keys.required = true;
  // Without a kit this gives 1, and the next line gives no connection.
  keys.highestSecurity = kit && kit->profile.sspKeepsImageSecurity ? 2 : 1;
  keys.connectionSent = kit && kit->profile.sendsFileConnection;
  return keys;
}

std::string DerivedRewriteName(std::string_view reportedModel) {
  return std::string(tarnel::AnswerOf(RewriteNameCases(), reportedModel));
}

// The new record starts zeroed and takes over only the reported model name. Firmware version, id
// text and last two characters therefore come out empty, and the caller has to set them after this
// call, as IdentifyReader does.
bool LookupModelRecord(const std::string& programFolder, std::string_view identification,
                       READER_INFO& record) {
  const std::optional<MTYPE_DATA> row = FirstMatch(programFolder, identification);
  if (!row) return false;
  READER_INFO out{};
  out.rowId = row->id;
  std::memcpy(out.reportedModel, record.reportedModel, sizeof out.reportedModel);
  CopyField(out.secondName, launch::Text(row->modelLabel));
  CopyField(out.modelName, launch::Text(row->modelName));
  out.inUse = row->inUse ? 1 : 0;
  CopyField(out.code, launch::Text(row->identCode1));
  CopyField(out.column8, launch::Text(row->identCode2));
  CopyField(out.paramVersion, launch::Text(row->paramVersion));
  CopyField(out.familyLetter, launch::Text(row->family));
  CopyField(out.interfaceLetter, launch::Text(row->interfaceKind));

  // A model name from the list names a file only when it cannot leave the folder.
  std::string rewrite, machine;
  if (const auto definition = RowDefinition(programFolder, *row)) {
    // Cut to 63 characters so that the text and its NUL fit the record's 64-byte fields.
    rewrite = definition->GetString("SCANNERTYPE", "REWRITE").substr(0, 63);
    machine = definition->GetString("SCANNERTYPE", "MACHINENAME").substr(0, 63);
  }
  // This view points into `record`, so it must not be used once `record` is overwritten at the
  // end.
  const std::string_view reported = FieldView(record.reportedModel);
  // The machine name comes from the definition, else from the reported model; the case table may
  // then replace either. The table is asked before the padding below, so it compares the unpadded
  // name.
  if (machine.empty()) machine = std::string(reported);
  if (const std::string_view wide =
          tarnel::AnswerOf(WideMachineNameCases(), machine, identification);
      !wide.empty())
    machine = std::string(wide);
  // Brings the name to exactly 7 characters, padding or cutting: "AB12" gets three spaces,
  // "ABCDEFGHI" becomes "ABCDEFG".
  machine.resize(7, ' ');
  if (rewrite.empty()) rewrite = DerivedRewriteName(reported);
  CopyField(out.machineName, machine);
  CopyField(out.rewriteName, rewrite);
  record = out;
  return true;
}

// Uses the list alone; unlike LookupModelRecord it opens no model definition.
char LookupFamilyLetter(const std::string& programFolder, std::string_view identification) {
  const std::optional<MTYPE_DATA> row = FirstMatch(programFolder, identification);
  return row ? launch::FamilyLetterOf(*row) : '\0';
}

std::optional<tarnel::ModelRow> ReaderModelRow(const std::string& programFolder,
                                               const READER_INFO& reader) {
  std::string text;
  const std::string path = launch::ModelListPath(programFolder);
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text)) return std::nullopt;
  std::vector<MTYPE_DATA> rows;
  launch::ParseModelList(text, rows, launch::ModelListRules::Agent());
  // Both id and version must agree, so a list changed since the identification, with the id now on
  // another version, gives no row instead of a wrong one.
  for (const MTYPE_DATA& row : rows)
    if (row.id == reader.rowId && launch::Text(row.paramVersion) == FieldView(reader.paramVersion))
      return tarnel::ModelRowOf(row);
  return std::nullopt;
}

}  // namespace voskel
