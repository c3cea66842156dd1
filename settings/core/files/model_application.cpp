#include "settings/core/files/model_application.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/default_files.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/record/sound_list.h"

namespace tarnel {
namespace {

// A definition that says no more than the model list does: the row's link,
// and no keyboard interface on a link where the family's tree has no name
// for one.
struct LinkDefinition {
  std::string_view kind;
  const char* word;
  bool (*keyboard)(const FamilyProfile&);  // the keyboard interface is named there
};
bool Never(const FamilyProfile&) { return false; }
bool Always(const FamilyProfile&) { return true; }
bool WhereOffered(const FamilyProfile& family) { return family.keyboardOnBluetoothLink; }
constexpr LinkDefinition kLinkDefinitions[] = {
    {"R", "RS-232C", Never},
    {"U", "USB", Always},
    {"B", "BLUETOOTH", WhereOffered},
};

plat::IniDocument LinkOnlyDefinition(const ModelRow& row, const FamilyProfile& family) {
  const LinkDefinition* link = &kLinkDefinitions[0];
  for (const LinkDefinition& d : kLinkDefinitions)
    if (d.kind == row.interfaceKind) link = &d;
  return plat::IniDocument::Parse(std::string("[SERIALTYPE]\nTYPE=") + link->word + "\n" +
                                  (link->keyboard(family) ? "" : "[FUNCTION]\nKEY=OFF\n"));
}

}  // namespace

ModelApplyResult ApplyModelData(const SettingFileContext& context, ModelState& state) {
  const FamilyProfile& family = *context.family.profile;
  InitSettings(*state.current, family);
  InitSettings(*state.reference, family);
  ClearSoundFileList();
  std::fill(state.currentImage.begin(), state.currentImage.end(), 0);
  std::fill(state.lastReadImage.begin(), state.lastReadImage.end(), 0);
  state.currentAdf->fill(0);
  state.lastReadAdf->fill(0);

  if (!context.row || context.row->modelLabel.empty()) return ModelApplyResult::NoModel;
  const ModelRow& row = *context.row;
  const std::string modelName = row.modelName;

  // A definition that is missing or damaged (each reported where the family
  // says so) says no more than the model list does: every default on the
  // row's link, so the default file and the pages are that link's. It stops
  // the model only for a caller that requires one.
  *state.wide = ModelWideValues{};
  const bool read = LoadModelDefinition(context.ui, *state.current, *state.wide, modelName, family,
                                        nullptr, context.dataFolder);
  if (!read)
    ApplyModelDefinition(context.ui, LinkOnlyDefinition(row, family), *state.current, *state.wide,
                         family);
  state.wide->seriesName = row.productName;
  if (!read && state.definitionRequired) return ModelApplyResult::Failed;
  // What the default file cannot carry keeps the reader's factory value.
  ApplyFamilyFactoryValues(*state.current, family);

  // A model that starts without its definition starts on every default,
  // script support included: one that has no default script file (its
  // definition would have said it takes no script) keeps the record's
  // initial script settings, with an empty script.
  const bool scriptFileOptional =
      !read && !plat::IsRegularFile(DefaultFilePath(context, modelName, ".adf"));
  if (state.current->Head.availPellux == 1) {
    int scriptLines = 0;
    if (!scriptFileOptional && !LoadDefaultAdfFile(context, modelName, *state.info,
                                                   *state.currentAdf, *state.current, &scriptLines))
      return ModelApplyResult::Failed;
    state.adfLength = static_cast<int>(kAdfRuleLines + scriptLines) * kImageLineBytes;
  }
  if (!LoadDefaultDatFile(context, modelName, *state.info, state.currentImage, *state.current))
    return ModelApplyResult::Failed;
  state.paramLength = state.info->lineCount * kImageLineBytes;

  *state.reference = *state.current;
  std::copy(state.currentImage.begin(), state.currentImage.end(), state.lastReadImage.begin());

  state.info->identPart1 = row.identCode1;
  state.info->identPart2 = row.identCode2;
  state.info->modelPart = row.paramVersion;
  state.info->modelLabel = row.modelLabel;
  return ModelApplyResult::Applied;
}

int ReadScannerCommMode(std::string_view modelName, const FamilyProfile& family,
                        std::string_view folder) {
  const std::string path = ModelDefinitionPath(modelName, folder);
  if (modelName.empty() || path.empty()) return 0;
  const std::optional<plat::IniDocument> definition = WholeDefinition(path, family);
  return definition ? definition->GetInt("SCANNER_COMM", "MODE", 0) : 0;
}

}  // namespace tarnel
