#pragma once
// Family A's forms of the reader tools that go by series.
#include <string>
#include <string_view>

#include "settings/link/commands/picture_tool_forms.h"

namespace tarnel {

struct ModelRules;

// The scan test asks for its pictures in the larger form on the series of
// the family's rule.
bool FamilyAScanTestLargerForm(const ModelRules& rules, std::string_view series);

// The capture dialog by series and the model row's parameter version: JPEG
// thumbnails only on JPEG-capable models, thumbnails at their own size (a
// JPEG one at a quarter), the soft trigger on its series only, the series'
// reply to "VER".
CaptureDialogForm FamilyACaptureForm(const ModelRules& rules, std::string_view series,
                                     std::string_view paramVersion);
// The mark of a JPEG thumbnail: a WVGA camera's "THUMB", a VGA camera's by
// series ("41X_T", "J78_T", "P52_T").
std::string FamilyAThumbnailMark(const ModelRules& rules, std::string_view series,
                                 int imageSizeType);
// The mark of a scan-test JPEG picture: a WVGA camera's "THUMB", a VGA
// camera's by series ("41X_T", "P52_T").
std::string FamilyAScanTestMark(const ModelRules& rules, std::string_view series,
                                int imageSizeType);
// The scan test's window: the larger one on the series with a taller picture.
ScanTestLayout FamilyAScanTestLayout(const ModelRules& rules, std::string_view series,
                                     int imageSizeType);

}  // namespace tarnel
