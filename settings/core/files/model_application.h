#pragma once
// The data part of applying a model: both settings records start afresh, the
// model definition fills the availability bytes, and the model's default
// setting files give every setting its factory value. The main window then
// rebuilds its pages, tree, menus, tool bar and title for the model.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/core/files/setting_file_load.h"
#include "settings/core/model/model_wide_values.h"

namespace tarnel {

// The main window's members that applying a model resets and fills.
struct ModelState {
  SETTINGS* current = nullptr;
  SETTINGS* reference = nullptr;  // the state last read from the reader or a file
  std::span<uint8_t> currentImage;
  std::span<uint8_t> lastReadImage;
  ADF_FILE_IMAGE* currentAdf = nullptr;
  ADF_FILE_IMAGE* lastReadAdf = nullptr;
  SETTING_FILE_INFO* info = nullptr;
  int paramLength = 0;  // bytes of the parameter block the model uses
  int adfLength = 0;    // bytes of the default ADF file's data lines
  // The model definition's values outside the record; the context's image
  // reader must convert with these.
  ModelWideValues* wide = nullptr;
  // A caller without a window has no one to tell that the definition is
  // missing: the model then fails rather than standing on its defaults.
  bool definitionRequired = false;
};

enum class ModelApplyResult {
  NoModel,  // the launch record names no model: records left fresh
  Applied,
  Failed,  // a default setting file could not be loaded (already reported)
};

// context.row is the launch record's model row.
ModelApplyResult ApplyModelData(const SettingFileContext& context, ModelState& state);

// [SCANNER_COMM] MODE of <folder>/ini/<model>.ini (empty `folder`: the
// program's), 0 when the key or the file is missing, and when the file is
// no whole definition for `family` (WholeDefinition, against the model
// list's link letter `listedLink`): a damaged file says no more than a
// missing one. 1 asks for the serial line detection before identifying.
int ReadScannerCommMode(std::string_view modelName, const FamilyProfile& family,
                        std::string_view folder = {}, std::string_view listedLink = {});

}  // namespace tarnel
