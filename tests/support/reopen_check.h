#pragma once
// Every file a settings library opens saves to a file that opens again with
// the same settings: one model's Open and Save As of setting files, as the
// window runs them without a window, and the check over one file. The
// family tests run it over every sample's files and the damaged-file cases,
// and the setting-file fuzz target over whatever it makes up.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "platform/window_services.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/default_files.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/kit/family_kit.h"

namespace tarnel::testing {

enum class SettingFileKind { Parameters, Script };

// What an Open leaves the window holding.
struct OpenedFile {
  std::unique_ptr<SETTINGS> settings;
  SETTING_FILE_INFO info;
  std::vector<uint8_t> image;              // the parameter image
  std::unique_ptr<ADF_FILE_IMAGE> script;  // the script file's form
};

class ModelFileRoad {
 public:
  // The model's default files go to <folder>/DefaultFiles, where its Open
  // finds them.
  ModelFileRoad(const FamilyKit& kit, const ModelRow& row, const plat::IniDocument& definition,
                const std::string& folder);
  // Empty when the model is ready, else what went wrong.
  const std::string& Fault() const { return fault_; }
  const ModelRow& Row() const { return row_; }
  std::string DefaultFile(SettingFileKind kind) const;

  // Open over the model's defaults; the messages shown go to `shown`.
  bool Open(SettingFileKind kind, const std::string& path, OpenedFile& out,
            std::vector<std::string>* shown = nullptr);
  // Save As of what `opened` holds: the parameter image built from the
  // settings over the opened image, and the information record, as the
  // window's save does. False when the save reports anything but
  // "Completed".
  bool SaveAs(SettingFileKind kind, OpenedFile& opened, const std::string& path);
  // The text that Save As writes of `opened`, its parameter image built over
  // `base`, with a fixed name and date; "" when the settings do not convert.
  std::string SavedText(SettingFileKind kind, const OpenedFile& opened,
                        std::span<const uint8_t> base);

 private:
  SettingFileContext Context(plat::IMessageBox* box);

  const FamilyKit& kit_;
  ModelRow row_;
  std::string folder_;
  ModelDefaults defaults_;
  std::string fault_;
};

// Empty when the file does not open, or when it opens, saves (Save As to
// <path>.saved) and opens again with the same settings: the record opened
// again saves the very file the first one saves (over the same image), so
// that nothing the file holds was lost or changed on the way, while a value
// no file holds (a position its mode does not use) may settle. Else what
// went wrong, for the report.
std::string ReopenFault(ModelFileRoad& road, SettingFileKind kind, const std::string& path);

}  // namespace tarnel::testing
