#pragma once
// The load paths of setting files: a model's default files and the user's
// files, with the model check and the completion of older parameter files.
// They change the information record, the image or buffer and the settings
// only on success, and report failures with an ERROR box. A load of one kind
// of file keeps the information record's fields of the other kind.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/window_services.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/file_family.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_row.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Reads a parameter image into the settings (the image codec); modelLines is
// the model's line count (the default file's Count).
using ImageToSettingsFn =
    std::function<bool(std::span<const uint8_t> image, int modelLines, SETTINGS& settings)>;

struct SettingFileContext {
  // No family is assumed: every caller names the one whose files it reads.
  explicit SettingFileContext(const FileFamily& family) : family(family) {}
  SettingFileContext(std::optional<ModelRow> row, const FileFamily& family,
                     ImageToSettingsFn imageToSettings, plat::UiServices ui)
      : row(std::move(row)), family(family), imageToSettings(std::move(imageToSettings)), ui(ui) {}

  std::optional<ModelRow> row;  // the selected model; none before one is chosen
  FileFamily family;
  ImageToSettingsFn imageToSettings;
  // Where failures are reported (no box: not shown).
  plat::UiServices ui;
  // Holds ini/ and DefaultFiles/ (empty: the program's folder); a library
  // loaded by another program finds them beside itself.
  std::string dataFolder;
};

// <program folder>/DefaultFiles/<model name><extension>; "" when the model
// name cannot name a file inside that folder.
std::string DefaultFilePath(const SettingFileContext& context, std::string_view modelName,
                            std::string_view extension);
// The same in a data folder of its own (empty: the program's folder).
std::string DefaultFilePath(const std::string& dataFolder, std::string_view modelName,
                            std::string_view extension);

bool LoadDefaultDatFile(const SettingFileContext& context, std::string_view modelName,
                        SETTING_FILE_INFO& info, std::span<uint8_t> image, SETTINGS& settings);
bool LoadDatFile(const SettingFileContext& context, const std::string& path,
                 SETTING_FILE_INFO& info, std::span<uint8_t> image, SETTINGS& settings);

// `scriptLines` (optional) receives the default file's ADFCount.
bool LoadDefaultAdfFile(const SettingFileContext& context, std::string_view modelName,
                        SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer, SETTINGS& settings,
                        int* scriptLines = nullptr);
bool LoadAdfFile(const SettingFileContext& context, const std::string& path,
                 SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer, SETTINGS& settings);

}  // namespace tarnel
