#include "settings/core/files/image_completion.h"

#include <algorithm>
#include <cstring>

#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel {
namespace {

// Lines up to this count are the oldest layout, which had no trailing line.
constexpr int kShortFileLines = 22;

// Both ends are included, so first > last copies nothing; the caller keeps `last` inside both
// images.
void CopyLines(std::span<uint8_t> to, std::span<const uint8_t> from, int first, int last) {
  for (int k = first; k <= last; ++k)
    std::memcpy(to.data() + k * kImageLineBytes, from.data() + k * kImageLineBytes,
                kImageLineBytes);
}

}  // namespace

bool CompleteImageFromFile(const SETTING_FILE_INFO& fileInfo, std::span<uint8_t> fileImage,
                           std::span<const uint8_t> currentImage, int modelLines,
                           std::string_view rowParamVersion, const ModelRules& rules) {
  const int imageLines =
      static_cast<int>(std::min(fileImage.size(), currentImage.size()) / kImageLineBytes);
  const int m = std::min(modelLines, imageLines);
  const int l = std::max(fileInfo.lineCount, 0);
  if (l < m) {
    if (l <= kShortFileLines) {
      CopyLines(fileImage, currentImage, l, m - 1);
    } else {
      std::memcpy(fileImage.data() + (m - 1) * kImageLineBytes,
                  fileImage.data() + (l - 1) * kImageLineBytes, kImageLineBytes);
      CopyLines(fileImage, currentImage, l - 1, m - 2);
    }
  }

  if (rules.line2Label && imageLines > 2) {
    const size_t colon = rowParamVersion.find(':');
    // Cut without the colon, unlike LabelOf, to match how line2Label is stored.
    const std::string_view label =
        colon == std::string_view::npos ? std::string_view() : rowParamVersion.substr(0, colon);
    if (label == rules.line2Label && VersionOf(rowParamVersion) >= rules.line2Version &&
        VersionOf(fileInfo.modelPart) < rules.line2Version)
      CopyLines(fileImage, currentImage, 2, 2);
  }
  return true;
}

}  // namespace tarnel
