/*
 * Prepares settings records and turns listings into lines that tests can compare. A record comes
 * either fresh from the initialiser or from a sample model, found by name in the model list of the
 * binaries' folder and applied with its image buffers. A formatter then runs against a text
 * target, and the resulting text is split at its CR LF ends. The folders for binaries and sources
 * can be set through the environment. Applying a model sets the program folder for the whole
 * process, so later code in the same test sees it too.
 */
#include "tests/settings/report/listing_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/record/init_settings.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/report/text_report_target.h"
#include "tests/support/kit_of.h"

namespace tarnel_test {

using namespace tarnel;

std::unique_ptr<SETTINGS> FreshRecord() {
  auto s = std::make_unique<SETTINGS>();
  InitSettings(*s, FamilyDProfile());
  return s;
}

// Clears the listed availability bytes and nothing else, so the values and the other keys of the
// record stay as they were. Call it before a case switches on its own gates, or those are lost
// again.
void TurnCategoryGatesOff(SETTINGS& r) {
  for (uint8_t* avail : {&r.QrCode.availRead,
                         &r.QrCode.availReadMicro,
                         &r.Pdf.availRead,
                         &r.Pdf.availMicropdf,
                         &r.DataMatrix.availReadSquare,
                         &r.DataMatrix.availReadRect,
                         &r.MaxiCode.availRead,
                         &r.Upcean.availReadEan8,
                         &r.Upcean.availReadUpcean,
                         &r.Upcean.availReadUpce,
                         &r.Code128.availRead,
                         &r.Ean128.availRead,
                         &r.Codabar.availRead,
                         &r.Code39.availRead,
                         &r.Interleaved.availRead,
                         &r.Standard.availRead,
                         &r.Stacked.availRead,
                         &r.WbReversal.availRead,
                         &r.FrReversal.availRead,
                         &r.MarkerPos.availRead,
                         &r.ReadTarget.availRead,
                         &r.Read2prevent.availCardResetTime,
                         &r.Filter.availRead,
                         &r.ADChange.availRead,
                         &r.Datacmp.availMode,
                         &r.Adf.availMode,
                         &r.HighSpeed.availRead,
                         &r.Head.availCode93Plus,
                         &r.Head.availOcr,
                         &r.Rss.availRss14,
                         &r.Rss.availRss14Stacked,
                         &r.Composite.availRead,
                         &r.oLV.availSquareRead,
                         &r.oLV.availRectRead,
                         &r.Aztec.availFullRead,
                         &r.Aztec.availCompactRead})
    *avail = 0;
}

// Family D leaves the switch and takes the last return, which also answers for a value outside the
// enumeration.
const ReportVariant& ReportVariantFor(Family family) {
  switch (family) {
    case Family::A:
      return FamilyAReport();
    case Family::B:
      return FamilyBReport();
    case Family::D:
      break;
  }
  return FamilyDReport();
}

std::string FormatterText(ReportFormatter formatter, const SETTINGS& cur, const SETTINGS& ref,
                          const ReportFlags& flags, Family family) {
  const ReportVariant& variant = ReportVariantFor(family);
  TextReportTarget target(variant);
  SettingsReport report(target, KitOf(family).profile, variant, flags);
  ReportContext context;
  // The 7 is just a recognisable starting height. Text has no page position to move, so the
  // formatter must hand back the same number.
  EXPECT_EQ(formatter(report, cur, ref, context, 0, 7), 7) << "the text target keeps y";
  return target.Text();
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // For "a\r\nb\r\n" the ends are found at 1 and 4, giving "a" and "b", and start finishes at 6,
  // the size of the text. An unfinished last line would leave start short of the size and fail the
  // check below. Empty text gives no lines and passes.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

std::vector<std::string> ListingLines(ReportFormatter formatter, const SETTINGS& cur,
                                      const SETTINGS& ref, const ReportFlags& flags) {
  return CrLfLines(FormatterText(formatter, cur, ref, flags));
}

std::string BinFolder() {
  // The variable lets the tests run from another place than the build folder; unset, the folder of
  // the running program is used.
  const char* bin = std::getenv("QUORELL_BIN_DIR");
  return bin ? bin : plat::ProgramFolder();
}

std::string SourceFolder() {
  const char* source = std::getenv("QUORELL_SOURCE_DIR");
  return source ? source : ".";
}

// Read in binary so that CR LF stays as stored. A file that cannot be opened gives an empty
// string, which then shows up as a difference in the caller's comparison.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Works on family D alone, with the 3088-byte buffers that AppliedModel starts with. The first row
// of that name is applied and the rest are not looked at.
std::unique_ptr<AppliedModel> ApplySampleModel(const std::string& modelName) {
  plat::SetProgramFolderForTests(BinFolder());
  std::vector<MTYPE_DATA> rows;
  EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(BinFolder()), rows));
  auto m = std::make_unique<AppliedModel>();
  for (const MTYPE_DATA& row : rows) {
    if (launch::Str(row.modelName) != modelName) continue;
    // Takes the messages that applying the model may raise. It is declared before the context that
    // points to it, so it outlives that context.
    plat::RecordingMessageBox box;
    SettingFileContext context(FamilyDKit().Files());
    context.ui.messages = &box;
    context.row = ModelRowOf(row);
    context.imageToSettings = ParamImageReaderFor(FamilyDImage(), &m->wide, nullptr);
    // The state points into the AppliedModel, so the results land there directly and remain valid
    // after this function returns it.
    ModelState state{m->current.get(), m->reference.get(), m->image, m->lastRead, m->adf.get(),
                     m->lastAdf.get(), &m->info,           3088,     0,           0};
    state.wide = &m->wide;
    EXPECT_EQ(ApplyModelData(context, state), ModelApplyResult::Applied) << modelName;
    return m;
  }
  // The test is marked as failed, but the caller still gets a non-null model with unapplied
  // records, so it can go on without a null check.
  ADD_FAILURE() << "no sample model " << modelName;
  return m;
}

std::unique_ptr<AppliedModel> ApplyFamilySampleModel(const FamilyKit& kit,
                                                     const std::string& modelName) {
  plat::SetProgramFolderForTests(BinFolder());
  std::vector<MTYPE_DATA> rows;
  EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(BinFolder()), rows));
  auto m = std::make_unique<AppliedModel>();
  const int length = kit.ParamImageSize();
  // AppliedModel starts with buffers of 3088 bytes. Both are resized to the family's length before
  // the state refers to them, so that buffers and the length passed along agree.
  m->image.assign(static_cast<size_t>(length), 0);
  m->lastRead.assign(static_cast<size_t>(length), 0);
  for (const MTYPE_DATA& row : rows) {
    if (launch::Str(row.modelName) != modelName) continue;
    plat::RecordingMessageBox box;
    SettingFileContext context(kit.Files());
    context.ui.messages = &box;
    context.row = ModelRowOf(row);
    // The reader is given the model's wide values as well, and the state below points to the same
    // object, so both work on one set.
    context.imageToSettings = ParamImageReaderFor(kit.image, &m->wide, nullptr);
    ModelState state{m->current.get(), m->reference.get(), m->image, m->lastRead, m->adf.get(),
                     m->lastAdf.get(), &m->info,           length,   0,           0};
    state.wide = &m->wide;
    EXPECT_EQ(ApplyModelData(context, state), ModelApplyResult::Applied) << modelName;
    return m;
  }
  ADD_FAILURE() << "no sample model " << modelName;
  return m;
}

}  // namespace tarnel_test
