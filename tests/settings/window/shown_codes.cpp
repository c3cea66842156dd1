/*
 * Checks a dialog the way a user's scanner meets it, on the rendered pixels and not on the data
 * behind them. A table pairs each asking text with the code it promises; a dialog is tested only
 * for the texts its visible labels show. For each such text the whole dialog is grabbed and
 * decoded, then each visible picture label is cut out of the dialog and measured dot by dot.
 * Problems come back as sentences, so an empty list means that nothing was found or nothing was
 * asked.
 */
#include "tests/settings/window/shown_codes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <regex>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/report/setting_code_frames.h"
#include "tests/settings/window/pdf_support.h"

namespace tarnel::testing {
namespace {

constexpr ShownCode kShownCodes[] = {{ids::kReflectMenuText, kChargerMenuCode}};

constexpr int kQuietModules = 4;
// A module of fewer device pixels is lost to a camera held before a screen.
constexpr int kMinModulePixels = 4;

// Drops word joiners (U+2060) from a label's text, which would otherwise defeat the exact
// comparison with the loaded string.
QString Unjoined(QString text) { return text.remove(QChar(u'\u2060')); }

// The modules of the one code in `picture`: every dot black or white (no
// smoothing between modules), the top-left finder's run of seven modules in
// whole dots, and a white quiet zone of four modules on every side.
std::vector<std::string> ScreenProblems(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) {
      const uint8_t v = grey.constScanLine(y)[x];
      // Values 0 to 32 count as black and 224 to 255 as white; one dot between them ends the
      // check, since smoothed edges give no exact bounds to measure.
      if (v > 32 && v < 224) return {"a dot neither black nor white: modules are smoothed"};
      if (v > 32) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (right < 0) return {"no code drawn"};
  // The top row of dark dots starts with the finder's upper edge, seven modules wide: a run of 28
  // means modules of 4 dots, while 30 is no multiple of 7 and is reported.
  int run = 0;
  while (left + run <= right && grey.constScanLine(top)[left + run] <= 32) ++run;
  std::vector<std::string> problems;
  if (run % 7 != 0 || run / 7 < kMinModulePixels)
    problems.push_back("a finder run of " + std::to_string(run) +
                       " dots: modules are no whole number of at least " +
                       std::to_string(kMinModulePixels) + " dots");
  // At least 1, or a run under seven dots would make the required quiet zone zero.
  const int module = std::max(run / 7, 1);
  const int quiet = std::min({left, top, grey.width() - 1 - right, grey.height() - 1 - bottom});
  if (quiet < kQuietModules * module)
    problems.push_back("a quiet zone of " + std::to_string(quiet) + " dots for modules of " +
                       std::to_string(module));
  return problems;
}

}  // namespace

std::span<const ShownCode> ShownCodes() { return kShownCodes; }

bool AsksForAShownCode(std::string_view englishText) {
  // `[^.]*` keeps both words in one sentence: "Scan the code below" matches, "Read the manual. See
  // below" does not.
  static const std::regex asks(R"(\b(scan|read)\b[^.]*\b(following|below)\b)", std::regex::icase);
  return std::regex_search(englishText.begin(), englishText.end(), asks);
}

std::vector<std::string> ShownCodeProblems(QWidget& dialog) {
  std::vector<std::string> problems;
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  for (const ShownCode& shown : kShownCodes) {
    const QString asked = QString::fromStdString(LoadResString(shown.textId));
    bool asks = false;
    for (const QLabel* label : labels)
      asks |= label->isVisible() && Unjoined(label->text()) == asked;
    if (!asks) continue;
    const std::string what = "asks \"" + asked.toStdString() + "\": ";
    // What the user sees, read as a reader would read it.
    const auto file = std::filesystem::path(::testing::TempDir()) /
                      ("shown_code_" + std::to_string(getpid()) + ".png");
    dialog.grab().save(QString::fromStdString(file.string()));
    const std::string read = PictureCodes(file);
    std::filesystem::remove(file);
    if (read != shown.code)
      problems.push_back(what + "the dialog reads as \"" + read + "\", not \"" +
                         std::string(shown.code) + "\"");
    bool drawn = false;
    for (QLabel* label : labels) {
      if (!label->isVisible() || label->pixmap().isNull()) continue;
      drawn = true;
      // Cut from the dialog, not taken from the label's pixmap, so scaling and the margin inside
      // the label are measured as drawn.
      const QRect at(label->mapTo(&dialog, QPoint()), label->size());
      for (const std::string& p : ScreenProblems(dialog.grab(at).toImage()))
        problems.push_back(what + p);
    }
    if (!drawn) problems.push_back(what + "no picture shown");
  }
  return problems;
}

}  // namespace tarnel::testing
