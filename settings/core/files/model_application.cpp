#include "settings/core/files/model_application.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "platform/window_services.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/default_files.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_row.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/record/sound_list.h"

namespace tarnel {
namespace {

// A definition that says no more than the model list does: the row's link,
// with the interface pages each family's tree shows on it, as its shipped
// definitions of that link name them.
struct LinkDefinition {
  uint8_t families;
  std::string_view kind;  // the model list's link letter
  const char* keys;       // beside [SERIALTYPE] TYPE
};
constexpr uint8_t kFamiliesAB = kFamilyA | kFamilyB;
constexpr LinkDefinition kLinkDefinitions[] = {
    // Families A and B: no keyboard interface on RS-232C.
    {kFamiliesAB, "R", "[FUNCTION]\nKEY=OFF\n"},
    {kFamiliesAB, "U", ""},
    {kFamiliesAB, "B", ""},
    // Family D names its serial and keyboard pages by the host connections;
    // its Bluetooth reader without a charger shows its Bluetooth page and
    // types through its HID page, not a keyboard item.
    {kFamilyD, "R", "[HOST_CONNECTION]\nVIA_CRADLE_USB_COM=ON\n"},
    {kFamilyD, "U", "[HOST_CONNECTION]\nVIA_CRADLE_USB_COM=ON\nVIA_CRADLE_USB_HID=ON\n"},
    {kFamilyD, "B", "[FUNCTION]\nKEY=OFF\n"},
};

plat::IniDocument LinkOnlyDefinition(const ModelRow& row, const FamilyProfile& family) {
  const std::string_view kind = ListedLinkKind(row.interfaceKind);
  const char* keys = "";
  for (const LinkDefinition& d : kLinkDefinitions)
    if ((d.families & family.bit) && d.kind == kind) keys = d.keys;
  return plat::IniDocument::Parse(std::string("[SERIALTYPE]\nTYPE=") +
                                  LinkWordOf(row.interfaceKind) + "\n" + keys);
}

// Both records, the buffers and the sound list start afresh.
void StartAfresh(ModelState& state, const FamilyProfile& family) {
  InitSettings(*state.current, family);
  InitSettings(*state.reference, family);
  ClearSoundFileList();
  std::fill(state.currentImage.begin(), state.currentImage.end(), 0);
  std::fill(state.lastReadImage.begin(), state.lastReadImage.end(), 0);
  state.currentAdf->fill(0);
  state.lastReadAdf->fill(0);
  *state.wide = ModelWideValues{};
}

// The model's default files over the definition's record. A model that
// starts without its definition starts on every default, script support
// included: one that has no default script file (its definition would have
// said it takes no script) keeps the record's initial script settings, with
// an empty script.
bool LoadDefaultFiles(const SettingFileContext& context, ModelState& state, bool definitionRead) {
  const std::string& modelName = context.row->modelName;
  const bool scriptFileOptional =
      !definitionRead && !plat::IsRegularFile(DefaultFilePath(context, modelName, ".adf"));
  if (state.current->Head.availPellux == 1) {
    int scriptLines = 0;
    if (!scriptFileOptional && !LoadDefaultAdfFile(context, modelName, *state.info,
                                                   *state.currentAdf, *state.current, &scriptLines))
      return false;
    state.adfLength = static_cast<int>(kAdfRuleLines + scriptLines) * kImageLineBytes;
  }
  return LoadDefaultDatFile(context, modelName, *state.info, state.currentImage, *state.current);
}

// The definition the record holds (or, where none was read, the row's link)
// with the family's factory values over it, then the default files.
bool ApplyDefinitionAndDefaults(const SettingFileContext& context, ModelState& state,
                                bool definitionRead) {
  const FamilyProfile& family = *context.family.profile;
  const ModelRow& row = *context.row;
  if (!definitionRead)
    ApplyModelDefinition(context.ui, LinkOnlyDefinition(row, family), *state.current, *state.wide,
                         family);
  state.wide->seriesName = row.productName;
  // What the default file cannot carry keeps the reader's factory value.
  ApplyFamilyFactoryValues(*state.current, family);
  return LoadDefaultFiles(context, state, definitionRead);
}

void Tell(const plat::UiServices& ui, const std::vector<plat::MessageRequest>& told) {
  if (ui.messages)
    for (const plat::MessageRequest& request : told) ui.messages->Show(request);
}

enum class Start { OnDefinition, OnRowsLink, Failed };

// The build makes the default files from the definition. A definition read
// whole that they do not fit, where they fit the row's link alone, is no
// longer the one they were made from (a cut file says less than it did):
// damaged, told as such, and the model stands on the link as on any damaged
// definition. Where they fit neither, the default files are at fault.
Start StartOnReadDefinition(const SettingFileContext& context, ModelState& state) {
  plat::RecordingMessageBox held;
  SettingFileContext quiet = context;
  quiet.ui.messages = &held;
  const SETTING_FILE_INFO info = *state.info;
  const int adfLength = state.adfLength;
  if (ApplyDefinitionAndDefaults(quiet, state, true)) {
    Tell(context.ui, held.shown);
    return Start::OnDefinition;
  }
  const std::vector<plat::MessageRequest> told = std::move(held.shown);
  held.shown.clear();
  StartAfresh(state, *context.family.profile);
  *state.info = info;
  state.adfLength = adfLength;
  if (!ApplyDefinitionAndDefaults(quiet, state, false)) {
    Tell(context.ui, told);
    return Start::Failed;
  }
  ReportDamagedDefinition(context.ui, context.row->modelName, context.dataFolder);
  Tell(context.ui, held.shown);
  return Start::OnRowsLink;
}

}  // namespace

ModelApplyResult ApplyModelData(const SettingFileContext& context, ModelState& state) {
  const FamilyProfile& family = *context.family.profile;
  StartAfresh(state, family);
  if (!context.row || context.row->modelLabel.empty()) return ModelApplyResult::NoModel;
  const ModelRow& row = *context.row;

  // A definition that is missing or damaged (each reported where the family
  // says so) says no more than the model list does: every default on the
  // row's link, so the default file and the pages are that link's. It stops
  // the model only for a caller that requires one.
  const bool read = LoadModelDefinition(context.ui, *state.current, *state.wide, row.modelName,
                                        family, nullptr, context.dataFolder, row.interfaceKind);
  Start start = Start::Failed;
  if (read)
    start = StartOnReadDefinition(context, state);
  else if (!state.definitionRequired && ApplyDefinitionAndDefaults(context, state, false))
    start = Start::OnRowsLink;
  if (start == Start::Failed || (start == Start::OnRowsLink && state.definitionRequired))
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
                        std::string_view folder, std::string_view listedLink) {
  const std::string path = ModelDefinitionPath(modelName, folder);
  if (modelName.empty() || path.empty()) return 0;
  const std::optional<plat::IniDocument> definition = WholeDefinition(path, family, listedLink);
  return definition ? definition->GetInt("SCANNER_COMM", "MODE", 0) : 0;
}

}  // namespace tarnel
