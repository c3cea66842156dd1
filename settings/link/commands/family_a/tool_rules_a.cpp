/*
 * Answers what the capture dialog and the scan test need to know about a series by asking the
 * model rules passed in, and holds no state of its own. The image size type takes precedence over
 * the series: type 1, the WVGA camera, gets fixed marks and the shared scan-test layout.
 */
#include "settings/link/commands/family_a/tool_rules_a.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

bool FamilyAScanTestLargerForm(const ModelRules& rules, std::string_view series) {
  return rules.In(a_rule::kScanTestLargerForm, series);
}

CaptureDialogForm FamilyACaptureForm(const ModelRules& rules, std::string_view series,
                                     std::string_view paramVersion) {
  // One rule answer drives both the thumbnail offer and the quality control, so the two cannot
  // disagree for a model.
  const bool jpeg = rules.In(a_rule::kJpegCapable, series, paramVersion);
  return {.jpegThumbnailOffered = jpeg,
          .qualityFollowsType = jpeg,
          .softTriggerShown = rules.In(a_rule::kCaptureSoftTrigger, series),
          .thumbnailScale = 1.0f,
          .jpegThumbnailScale = 0.25f,
          .versionReply = std::string(rules.Answer(a_rule::kVersionReply, series))};
}

std::string FamilyAThumbnailMark(const ModelRules& rules, std::string_view series,
                                 int imageSizeType) {
  constexpr int kWvga = 1;
  if (imageSizeType == kWvga) return "THUMB";
  return std::string(rules.Answer(a_rule::kThumbnailMark, series));
}

std::string FamilyAScanTestMark(const ModelRules& rules, std::string_view series,
                                int imageSizeType) {
  constexpr int kWvga = 1;
  if (imageSizeType == kWvga) return "THUMB";
  return std::string(rules.Answer(a_rule::kScanTestMark, series));
}

ScanTestLayout FamilyAScanTestLayout(const ModelRules& rules, std::string_view series,
                                     int imageSizeType) {
  ScanTestLayout layout = SharedScanTestLayout(imageSizeType);
  // A series without a height of its own gets 0 here and so keeps the shared layout.
  const int tallPicture = rules.Number(a_rule::kScanTestPictureHeight, series, 0);
  // A WVGA camera keeps the shared form.
  if (tallPicture <= 0 || imageSizeType == 1) return layout;
  // Only these fields are replaced; the others keep the values of the shared layout. The picture's
  // height comes from the rule while the window's size is fixed, so a new height in the rule has
  // to fit into 600.
  layout.width = 750;
  layout.height = 600;
  layout.pictureWidth = 514;
  layout.pictureHeight = tallPicture;
  layout.groupX = 131;
  layout.groupY = 458;
  layout.resultTextX = 414;
  return layout;
}

}  // namespace tarnel
