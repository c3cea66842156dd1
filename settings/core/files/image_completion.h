#pragma once
// Completion of an older .dat file's parameter image from the model's default
// image: the lines the older file lacks are taken from the default.
#include <cstdint>
#include <span>
#include <string_view>

#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

// fileInfo.lineCount is the file's line count L, modelLines the model's M.
// L <= 22 and L < M: lines L..M-1 from the current image. L > 22 and L < M:
// the file's last line moves to line M-1 and lines L-1..M-2 come from the
// current image. Then the row's product rule may take line 2 from it too.
bool CompleteImageFromFile(const SETTING_FILE_INFO& fileInfo, std::span<uint8_t> fileImage,
                           std::span<const uint8_t> currentImage, int modelLines,
                           std::string_view rowParamVersion, const ModelRules& rules);

}  // namespace tarnel
