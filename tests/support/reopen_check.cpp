/*
 * Checks that a setting file survives a round trip: it is opened into a settings record, saved
 * under a new name, opened again, and the texts the two records would save are compared. The
 * constructor prepares the model's defaults and must leave no fault, since opening starts from a
 * copy of them and building an image uses their wide part. Open and SaveAs work on real files and
 * collect the messages shown in a recording box, while SavedText builds its text in memory.
 * ReopenFault runs these steps in order and words the first failure for the report.
 */
#include "tests/support/reopen_check.h"

#include <filesystem>

#include "platform/files.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_save.h"

namespace tarnel::testing {
namespace {

std::vector<std::string> Texts(const plat::RecordingMessageBox& box) {
  std::vector<std::string> texts;
  for (const auto& m : box.shown) texts.push_back(m.text);
  return texts;
}

// The first line in which two texts differ, both ways.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // The search for the line's start begins one before the difference, so a difference at a newline
  // still reports the line it ends. For "A=1\r\nB=2\r\n" against "A=1\r\nB=3\r\n" the texts part
  // at index 7, the newline before is at 4, and the lines given are "B=2" and "B=3".
  const auto lineAt = [at](const std::string& text) {
    const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    // Without a carriage return the count is larger than what is left, and substr stops at the end
    // of the text.
    return text.substr(from, text.find('\r', from) - from);
  };
  return "\"" + lineAt(a) + "\" -> \"" + lineAt(b) + "\"";
}

}  // namespace

ModelFileRoad::ModelFileRoad(const FamilyKit& kit, const ModelRow& row,
                             const plat::IniDocument& definition, const std::string& folder)
    : kit_(kit), row_(row), folder_(folder) {
  fault_ = BuildModelDefaults(kit.Files(), row, definition, defaults_);
  // No default files are written from defaults that could not be built; the fault text stays for
  // Fault().
  if (!fault_.empty()) return;
  const std::string defaults = plat::JoinPath(folder, "DefaultFiles");
  std::filesystem::create_directories(defaults);
  const DefaultFilesResult written = WriteDefaultFiles(kit.Files(), row, definition, defaults);
  if (!written.ok) fault_ = "default files: " + written.error;
}

std::string ModelFileRoad::DefaultFile(SettingFileKind kind) const {
  return DefaultFilePath(folder_, row_.modelName,
                         kind == SettingFileKind::Parameters ? ".dat" : ".adf");
}

// Each Open and SaveAs makes its own context around a local box, so messages of one call do not
// mix with another's. The box is declared before the context that points to it and so outlives it.
SettingFileContext ModelFileRoad::Context(plat::IMessageBox* box) {
  plat::UiServices ui;
  ui.messages = box;
  SettingFileContext context(row_, kit_.Files(),
                             ParamImageReaderFor(kit_.image, &defaults_.wide, nullptr), ui);
  context.dataFolder = folder_;
  return context;
}

bool ModelFileRoad::Open(SettingFileKind kind, const std::string& path, OpenedFile& out,
                         std::vector<std::string>* shown) {
  plat::RecordingMessageBox box;
  // All four parts of `out` are replaced before loading, so nothing of an earlier Open remains.
  // After a refused file they hold defaults plus whatever the loader had already stored.
  out.settings = std::make_unique<SETTINGS>(*defaults_.settings);
  out.info = {};
  out.image = defaults_.image;
  out.script = std::make_unique<ADF_FILE_IMAGE>();
  const SettingFileContext context = Context(&box);
  const bool opened = kind == SettingFileKind::Parameters
                          ? LoadDatFile(context, path, out.info, out.image, *out.settings)
                          : LoadAdfFile(context, path, out.info, *out.script, *out.settings);
  // Replaces the caller's list rather than adding to it, whether or not the file opened.
  if (shown) *shown = Texts(box);
  return opened;
}

// For a script file `base` is not used, and the form is made afresh from the settings, not taken
// from `opened.script`.
std::string ModelFileRoad::SavedText(SettingFileKind kind, const OpenedFile& opened,
                                     std::span<const uint8_t> base) {
  SETTING_FILE_INFO info = opened.info;
  SetFileModelParts(info,
                    BuildModelIdentText({row_.identCode1, row_.identCode2, row_.paramVersion}));
  info.date = "2026/01/01";
  // The writes derive fields in the record: each text from a copy.
  const auto s = std::make_unique<SETTINGS>(*opened.settings);
  // Taken before the conversions below, which may change the copy.
  const auto keys = BluetoothKeysOf(*s);
  if (kind == SettingFileKind::Parameters) {
    std::vector<uint8_t> built(base.size());
    if (!BuildOutputImage(kit_.image, info.lineCount, defaults_.wide, base, built, *s, nullptr))
      return {};
    // The information record takes its values only after the image is built, the same order as in
    // SaveAs.
    TakeSettingsIntoInfo(*s, info);
    info.datName = "saved.dat";
    return DatFileText(info, built, kit_.fileFormat, keys.get());
  }
  const auto form = std::make_unique<ADF_FILE_IMAGE>();
  if (!SettingsToAdfFileImage({}, *s, *form)) return {};
  info.adfName = "saved.adf";
  return AdfFileText(info, *form, kit_.fileFormat, keys.get());
}

bool ModelFileRoad::SaveAs(SettingFileKind kind, OpenedFile& opened, const std::string& path) {
  plat::RecordingMessageBox box;
  const SettingFileContext context = Context(&box);
  SETTING_FILE_INFO info = opened.info;
  SetFileModelParts(info,
                    BuildModelIdentText({row_.identCode1, row_.identCode2, row_.paramVersion}));
  bool written = false;
  if (kind == SettingFileKind::Parameters) {
    // Built into a buffer of its own, so the opened image keeps its bytes. The settings are not
    // copied here: fields the write derives stay in the caller's record.
    std::vector<uint8_t> built(opened.image.size());
    if (!BuildOutputImage(kit_.image, opened.info.lineCount, defaults_.wide, opened.image, built,
                          *opened.settings, nullptr))
      return false;
    TakeSettingsIntoInfo(*opened.settings, info);
    info.datName = plat::FileNameOf(path);
    written = SaveDatFile(context.ui, path, info, built, *opened.settings, kit_.fileFormat);
  } else {
    info.adfName = plat::FileNameOf(path);
    written = SaveAdfFile(context.ui, path, info, *opened.settings, kit_.fileFormat);
  }
  // Exactly one message is accepted: a warning beside "Completed" counts as a failure even when
  // the file was written.
  return written && Texts(box) == std::vector<std::string>{"Completed"};
}

std::string ReopenFault(ModelFileRoad& road, SettingFileKind kind, const std::string& path) {
  OpenedFile first, again;
  // A file that is refused is no fault; only files that open have to survive the round trip.
  if (!road.Open(kind, path, first)) return {};
  const std::string saved = path + ".saved";
  if (!road.SaveAs(kind, first, saved)) return "Save As of the opened file fails";
  std::vector<std::string> shown;
  if (!road.Open(kind, saved, again, &shown)) {
    // Its keys after the last Data line tell most.
    std::string text;
    plat::ReadWholeFile(saved, text);
    const size_t count = text.rfind("Count=");
    return "the saved file does not open (" + (shown.empty() ? "" : shown.front()) + "): ..." +
           text.substr(count == std::string::npos ? 0 : count);
  }
  // Both texts are built over the same image, so bytes the settings do not write are equal in both
  // and cannot be reported as a difference.
  const std::string before = road.SavedText(kind, first, again.image);
  const std::string after = road.SavedText(kind, again, again.image);
  // Only `before` needs this check: if just the second conversion fails, `after` is empty and the
  // comparison below reports it.
  if (before.empty()) return "the opened file's settings do not convert";
  if (after != before)
    return "the saved file opens to settings that save another file: " +
           FirstDifference(before, after);
  return {};
}

}  // namespace tarnel::testing
