/*
 * Builds the bytes a setting file sends, in three steps that share one record, one image and one
 * SETTING_FILE_INFO. ApplyModelData fills them with the model's defaults, LoadDatFile lays the
 * file over them, and BuildOutputImage writes the resulting settings out. The order matters, since
 * each step starts from what the one before left behind.
 */
#include "settings/core/files/file_send_block.h"

#include <algorithm>
#include <memory>

#include "platform/window_services.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/image_family.h"

namespace tarnel {

FileSendResult BuildFileSendBlock(const FileFamily& family, const ModelRow& row,
                                  const std::string& dataFolder, const std::string& path,
                                  const char* defaultPin, FileSendBlock& out) {
  const size_t imageBytes = static_cast<size_t>(family.image->ImageSize());
  auto current = std::make_unique<SETTINGS>();
  auto reference = std::make_unique<SETTINGS>();
  auto currentAdf = std::make_unique<ADF_FILE_IMAGE>();
  auto lastReadAdf = std::make_unique<ADF_FILE_IMAGE>();
  std::vector<uint8_t> image(imageBytes), lastRead(imageBytes);
  SETTING_FILE_INFO info;
  // Both image readers below point at this, so they convert with the values that applying the
  // model puts here.
  ModelWideValues wide;
  // Nobody to tell: what a window would show goes nowhere.
  plat::RecordingMessageBox silent;
  plat::UiServices ui;
  ui.messages = &silent;

  ModelState state{current.get(),    reference.get(),   image, lastRead,
                   currentAdf.get(), lastReadAdf.get(), &info};
  state.wide = &wide;
  SettingFileContext applying{row, family, ParamImageReaderFor(*family.image, &wide, nullptr), ui};
  applying.dataFolder = dataFolder;
  if (ApplyModelData(applying, state) != ModelApplyResult::Applied) return FileSendResult::NoModel;
  // The length comes from the applied model, not from the opened file: 23 default lines give 368
  // bytes, even if the file has fewer lines. The clamp keeps it inside the image buffer.
  const int length = std::clamp(state.paramLength, 0, static_cast<int>(imageBytes));

  // The file is opened over the applied model, converted as the library
  // converts it with its record as it stood before the file.
  SettingFileContext opening{row, family, ParamImageReaderFor(*family.image, &wide, current.get()),
                             ui};
  opening.dataFolder = dataFolder;
  if (!LoadDatFile(opening, path, info, image, *current)) return FileSendResult::Refused;

  std::vector<uint8_t> built = image;
  auto written = std::make_unique<SETTINGS>(*current);
  if (!BuildOutputImage(*family.image, length / kImageLineBytes, wide, image, built, *written,
                        defaultPin))
    return FileSendResult::Refused;
  // `out` changes only on success; after NoModel or Refused it still holds what the caller had in
  // it.
  out.image = std::move(built);
  out.length = length;
  return FileSendResult::Built;
}

}  // namespace tarnel
