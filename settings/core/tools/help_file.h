#pragma once
// Opening the model's help file: <help folder>/Quorell_2D_<help word>.chm.
#include <string>
#include <string_view>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The window layer opens a checked path with the desktop's viewer.
class IHelpOpener {
 public:
  virtual ~IHelpOpener() = default;
  virtual void OpenFile(const std::string& path) = 0;
};

// One-shot flags of the main window's Ctrl+F1 and Alt+F1 commands: the help
// request that follows them opens nothing.
struct HelpCommandFlags {
  bool ctrlF1 = false;
  bool altF1 = false;
};

// The folder the help files are shipped in (the program folder).
std::string HelpFolder();
// Letters, digits, "_" and "-" only, not empty.
bool IsValidHelpWord(std::string_view word);
// The help file of the word when the word is valid and the file exists inside
// the help folder (`folder`, or HelpFolder() when empty); "" otherwise.
std::string ResolveHelpFile(std::string_view word, std::string_view folder = {});

// Opens the help file of the word, or tells the user why nothing opens.
void OpenHelpForWord(const plat::UiServices& ui, std::string_view word, IHelpOpener& opener,
                     std::string_view folder = {});
// The help request of the main window: the family's fixed word or
// Head.helpName of the record. Always true.
bool ShowHelpFile(const plat::UiServices& ui, const FamilyProfile& family, const SETTINGS& record,
                  HelpCommandFlags& flags, IHelpOpener& opener, std::string_view folder = {});
// The help request of a family whose help file goes by model: `fileName` is
// the file its product rule names ("" for a model without one, which gets
// the message of an invalid help word). Always true.
bool ShowModelHelpFile(const plat::UiServices& ui, std::string_view fileName,
                       HelpCommandFlags& flags, IHelpOpener& opener, std::string_view folder = {});

}  // namespace tarnel
