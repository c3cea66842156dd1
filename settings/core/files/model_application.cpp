#include "settings/core/files/model_application.h"

#include <algorithm>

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
// and no keyboard interface on a serial line, where the tree has no name
// for one.
struct LinkDefinition {
  std::string_view kind;
  const char* text;
};
constexpr LinkDefinition kLinkDefinitions[] = {
    {"R", "[SERIALTYPE]\nTYPE=RS-232C\n[FUNCTION]\nKEY=OFF\n"},
    {"U", "[SERIALTYPE]\nTYPE=USB\n"},
    {"B", "[SERIALTYPE]\nTYPE=BLUETOOTH\n"},
};

plat::IniDocument LinkOnlyDefinition(const ModelRow& row) {
  for (const LinkDefinition& d : kLinkDefinitions)
    if (d.kind == row.interfaceKind) return plat::IniDocument::Parse(d.text);
  return plat::IniDocument::Parse(kLinkDefinitions[0].text);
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

  // A missing definition (reported where the family says so) leaves its
  // defaults; it does not stop the model unless the caller requires one. A
  // file that is not a definition stops it where the family says so (already
  // reported): its defaults would only lead to default files that do not fit.
  bool unreadable = false;
  *state.wide = ModelWideValues{};
  const bool read = LoadModelDefinition(context.ui, *state.current, *state.wide, modelName, family,
                                        &unreadable, context.dataFolder);
  // A family that goes on without a damaged definition keeps the link the
  // model list names: the model's default file and its pages are that link's.
  if (!read && !family.damagedDefinitionStopsModel)
    ApplyModelDefinition(context.ui, LinkOnlyDefinition(row), *state.current, *state.wide, family);
  state.wide->seriesName = row.productName;
  if ((unreadable && family.damagedDefinitionStopsModel) || (!read && state.definitionRequired))
    return ModelApplyResult::Failed;
  // What the default file cannot carry keeps the reader's factory value.
  ApplyFamilyFactoryValues(*state.current, family);

  // A family that goes on without a missing or damaged definition starts
  // the model on every default, script support included: a model
  // that has no default script file (its definition would have said it
  // takes no script) keeps the record's initial script settings, with an
  // empty script.
  const bool scriptFileOptional = !read && !family.damagedDefinitionStopsModel &&
                                  !plat::IsRegularFile(DefaultFilePath(context, modelName, ".adf"));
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

int ReadScannerCommMode(std::string_view modelName) {
  const std::string name = std::string(modelName) + ".ini";
  if (modelName.empty() || !plat::IsSafePathComponent(name)) return 0;
  return plat::ReadProfileInt(plat::JoinPath(plat::JoinPath(plat::ProgramFolder(), "ini"), name),
                              "SCANNER_COMM", "MODE", 0);
}

}  // namespace tarnel
