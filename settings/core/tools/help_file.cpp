/*
 * Turns a help word or a model's file name into a path in the help folder and hands it to the
 * opener. A request first uses up a pending one-shot flag, then the name is checked, then the
 * file, and only a path that passes reaches OpenFile. Failures end in a message box, with separate
 * texts for a bad word and a missing file.
 */
#include "settings/core/tools/help_file.h"

#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "settings/core/family_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"

namespace tarnel {
namespace {

// Resolves links and dot segments on both sides before comparing, so a link in the folder that
// leads elsewhere is refused. Only a direct child passes; a file in a subfolder does not. A path
// that cannot be resolved counts as outside.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code ec;
  const auto realFile = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  const auto realFolder = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  return realFile.parent_path() == realFolder;
}

std::string FolderOrDefault(std::string_view folder) {
  return folder.empty() ? HelpFolder() : std::string(folder);
}

}  // namespace

std::string HelpFolder() { return plat::ProgramFolder(); }

bool IsValidHelpWord(std::string_view word) {
  if (word.empty()) return false;
  // Explicit ASCII ranges keep the result independent of the locale, and leave out dots and path
  // separators, so "../x" fails.
  for (char c : word) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string ResolveHelpFile(std::string_view word, std::string_view folder) {
  if (!IsValidHelpWord(word)) return {};
  const std::string base = FolderOrDefault(folder);
  const std::string path = plat::JoinPath(base, "Quorell_2D_" + std::string(word) + ".chm");
  if (!plat::IsRegularFile(path) || !LiesInside(path, base)) return {};
  return path;
}

void OpenHelpForWord(const plat::UiServices& ui, std::string_view word, IHelpOpener& opener,
                     std::string_view folder) {
  // ResolveHelpFile checks the word too, but returns "" for both failures; testing here first lets
  // the user see which one it was.
  if (!IsValidHelpWord(word)) {
    ShowResMessage(ui, plat::MsgKind::Error, ids::kHelpWordInvalid,
                   FormatResString(ids::kHelpWordInvalid, {std::string(word)}));
    return;
  }
  const std::string path = ResolveHelpFile(word, folder);
  if (path.empty()) {
    ShowResMessage(
        ui, plat::MsgKind::Error, ids::kHelpFileMissing,
        FormatResString(ids::kHelpFileMissing, {"Quorell_2D_" + std::string(word) + ".chm"}));
    return;
  }
  opener.OpenFile(path);
}

// The one-shot flags: the first set one is cleared and the request ends.
static bool Suppressed(HelpCommandFlags& flags) {
  // Just one flag is used up per request. With both set, Ctrl+F1 goes first and Alt+F1 remains to
  // end the next request.
  if (flags.ctrlF1) {
    flags.ctrlF1 = false;
    return true;
  }
  if (flags.altF1) {
    flags.altF1 = false;
    return true;
  }
  return false;
}

bool ShowModelHelpFile(const plat::UiServices& ui, std::string_view fileName,
                       HelpCommandFlags& flags, IHelpOpener& opener, std::string_view folder) {
  if (Suppressed(flags)) return true;
  constexpr std::string_view kExtension = ".chm";
  // The stem is the name without its four-character extension: "abc.chm" gives "abc". A name
  // without exactly ".chm" at its end, the empty one included, gives an empty stem and so the
  // invalid-word message.
  const std::string_view stem = fileName.ends_with(kExtension)
                                    ? fileName.substr(0, fileName.size() - kExtension.size())
                                    : std::string_view();
  if (!IsValidHelpWord(stem)) {
    ShowResMessage(ui, plat::MsgKind::Error, ids::kHelpWordInvalid,
                   FormatResString(ids::kHelpWordInvalid, {std::string(stem)}));
    return true;
  }
  const std::string base = FolderOrDefault(folder);
  const std::string path = plat::JoinPath(base, std::string(fileName));
  if (!plat::IsRegularFile(path) || !LiesInside(path, base)) {
    ShowResMessage(ui, plat::MsgKind::Error, ids::kHelpFileMissing,
                   FormatResString(ids::kHelpFileMissing, {std::string(fileName)}));
    return true;
  }
  opener.OpenFile(path);
  return true;
}

bool ShowHelpFile(const plat::UiServices& ui, const FamilyProfile& family, const SETTINGS& record,
                  HelpCommandFlags& flags, IHelpOpener& opener, std::string_view folder) {
  if (Suppressed(flags)) return true;
  const char* fixed = family.fixedHelpWord;
  // A null fixed word selects the record's name. strnlen stops at the end of that field, so a name
  // filling it without a terminator is still read within bounds.
  const std::string word =
      fixed ? std::string(fixed)
            : std::string(record.Head.helpName,
                          strnlen(record.Head.helpName, sizeof record.Head.helpName));
  OpenHelpForWord(ui, word, opener, folder);
  return true;
}

}  // namespace tarnel
