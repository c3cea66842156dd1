#include "settings/libraries/headless_converters.h"

#include <memory>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "launcher/start_config.h"
#include "platform/files.h"
#include "platform/window_services.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/pages/page_tree_model.h"
#include "settings/report/report_files.h"

namespace tarnel {
namespace {

// Everything one conversion owns, on the heap (the records are large).
struct Conversion {
  explicit Conversion(const FamilyKit& kit)
      : current(std::make_unique<SETTINGS>()),
        reference(std::make_unique<SETTINGS>()),
        currentImage(kit.ParamImageSize(), 0),
        lastReadImage(kit.ParamImageSize(), 0),
        currentAdf(std::make_unique<ADF_FILE_IMAGE>()),
        lastReadAdf(std::make_unique<ADF_FILE_IMAGE>()) {
    ui.messages = &silent;
  }

  plat::RecordingMessageBox silent;
  plat::UiServices ui;
  std::unique_ptr<SETTINGS> current;
  std::unique_ptr<SETTINGS> reference;
  std::vector<uint8_t> currentImage;
  std::vector<uint8_t> lastReadImage;
  std::unique_ptr<ADF_FILE_IMAGE> currentAdf;
  std::unique_ptr<ADF_FILE_IMAGE> lastReadAdf;
  SETTING_FILE_INFO info;
  ModelWideValues wide;
};

// The library's language, as the main window sets it.
void PrepareLanguage(const ConverterPlace& place) {
  const std::string dataFolder = launch::PrepareDataFolder(place.programFolder);
  SetLanguage(launch::ChooseStartLanguage(dataFolder, plat::SystemLanguageIsJapanese()));
}

// A model of another family is refused: this library's records, image and
// pages would read its files wrongly.
bool FindModel(const FamilyKit& kit, const ConverterPlace& place, std::string_view paramVersion,
               MTYPE_DATA& row) {
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(place.programFolder), rows)) return false;
  if (!FindModelByParameterVersion(paramVersion, rows, row)) return false;
  return launch::FamilyLetterOf(row) == kit.profile.letter;
}

// Both records fresh, the model's definition and default files applied; the
// reference keeps the model's defaults.
bool ApplyModel(const FamilyKit& kit, Conversion& c, const SettingFileContext& context) {
  ModelState state;
  state.current = c.current.get();
  state.reference = c.reference.get();
  state.currentImage = c.currentImage;
  state.lastReadImage = c.lastReadImage;
  state.currentAdf = c.currentAdf.get();
  state.lastReadAdf = c.lastReadAdf.get();
  state.info = &c.info;
  state.wide = &c.wide;
  state.paramLength = kit.ParamImageSize();
  // Defaults listed as if they were the model's would mislead the caller.
  state.definitionRequired = true;
  return ApplyModelData(context, state) == ModelApplyResult::Applied;
}

// No window, so no tree: a page is "in the tree" when the family's page set
// and its removal rules give it to this model.
ReportFileJob JobOf(const FamilyKit& kit, const Conversion& c) {
  ReportFlags flags;
  flags.soundDevice = c.wide.SoundDeviceWord[0];
  flags.seriesName = c.wide.seriesName;
  flags.modelRules = &kit.modelRules;
  if (kit.pages) {
    auto tree = std::make_shared<const PageTree>(
        BuildPageTree(*kit.pages, *c.current, PageNames{}, false, nullptr));
    flags.pageInTree = [tree, pages = kit.pages](int page) {
      return ShowsPage(*tree, *pages, page);
    };
  }
  return ReportFileJob{kit.profile, kit.report, flags, c.info};
}

// The script as the reader block holds it: two-byte units, a unit with a
// non-zero first byte is a double-byte character, (0, c) the single byte c,
// (0, 0) the end.
std::string UnpackBlockScript(const ADF_IMAGE& block) {
  std::string script;
  for (size_t i = kAdfScriptOffset; i + 1 < block.size(); i += 2) {
    const uint8_t first = block[i], second = block[i + 1];
    if (first != 0) {
      script += static_cast<char>(first);
      if (second == 0) break;  // the text ends at the NUL the unit carries
      script += static_cast<char>(second);
    } else if (second != 0) {
      script += static_cast<char>(second);
    } else {
      break;
    }
  }
  return script;
}

}  // namespace

ConverterPlace LibraryConverterPlace() {
  return {plat::ModuleFolder(reinterpret_cast<const void*>(&LibraryConverterPlace))};
}

bool FindModelByParameterVersion(std::string_view paramVersion, const std::vector<MTYPE_DATA>& rows,
                                 MTYPE_DATA& found) {
  const size_t colon = paramVersion.find(':');
  if (colon == std::string_view::npos || paramVersion.size() < 2) return false;
  const std::string_view prefix = paramVersion.substr(0, colon);
  const std::string_view version = paramVersion.substr(paramVersion.size() - 2);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const std::string rowVersion = launch::Str(it->paramVersion);
    if (rowVersion.size() < 2 || rowVersion.size() < colon) continue;
    if (std::string_view(rowVersion).substr(0, colon) != prefix) continue;
    if (std::string_view(rowVersion).substr(rowVersion.size() - 2) != version) continue;
    found = *it;
    return true;
  }
  return false;
}

bool ConvertSettingFileToText(const FamilyKit& kit, const ConverterPlace& place,
                              const std::string& settingFile, const std::string& textFile,
                              bool changesOnly) {
  const ScopedLibraryTexts texts(kit.stringRows);
  PrepareLanguage(place);
  auto c = std::make_unique<Conversion>(kit);
  SETTING_FILE_INFO fileInfo;
  std::vector<uint8_t> fileImage(kit.fileFormat.ImageBytes(), 0);
  if (!ReadDatFile(settingFile, fileInfo, fileImage, false, kit.fileFormat)) return false;

  MTYPE_DATA row{};
  if (!FindModel(kit, place, fileInfo.modelPart, row)) return false;
  SettingFileContext context{ModelRowOf(row), kit.Files(),
                             ParamImageReaderFor(kit.image, &c->wide, c->current.get()), c->ui};
  context.dataFolder = place.programFolder;
  if (!ApplyModel(kit, *c, context)) return false;
  // The user's file over the model's defaults, with the checks and the
  // completion of older files that opening it in the window has.
  if (!LoadDatFile(context, settingFile, c->info, c->currentImage, *c->current)) return false;
  ReportFileJob job = JobOf(kit, *c);
  job.listAll = changesOnly ? 0 : 1;
  return WriteSettingsReportFile(textFile, job, *c->current, *c->reference);
}

bool ConvertAdfFileToText(const FamilyKit& kit, const ConverterPlace& place,
                          const std::string& adfFile, const std::string& textFile) {
  const ScopedLibraryTexts texts(kit.stringRows);
  PrepareLanguage(place);
  auto c = std::make_unique<Conversion>(kit);
  auto fileForm = std::make_unique<ADF_FILE_IMAGE>();
  if (!ReadAdfFile(adfFile, c->info, *fileForm, false)) return false;

  MTYPE_DATA row{};
  if (!FindModel(kit, place, c->info.modelPart, row)) return false;
  SettingFileContext context{ModelRowOf(row), kit.Files(),
                             ParamImageReaderFor(kit.image, &c->wide, c->current.get()), c->ui};
  context.dataFolder = place.programFolder;
  if (!ApplyModel(kit, *c, context)) return false;
  SETTING_FILE_INFO defaults;
  if (!LoadDefaultAdfFile(context, launch::Str(row.modelName), defaults, *c->lastReadAdf,
                          *c->reference))
    return false;

  auto block = std::make_unique<ADF_IMAGE>();
  if (!AdfImageToSettings(*fileForm, *c->current) ||
      !SettingsToAdfImage(c->ui, *c->current, *block))
    return false;
  const std::string script = UnpackBlockScript(*block);
  auto& field = c->current->Pellux.script;
  std::fill(std::begin(field), std::end(field), '\0');
  std::copy_n(script.begin(), std::min(script.size(), sizeof(field) - 1), field);
  return WriteScriptReportFile(textFile, JobOf(kit, *c), *c->current, *c->reference);
}

}  // namespace tarnel
