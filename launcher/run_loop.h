#pragma once
// The launcher's loop: model selection, then the settings library of the
// chosen family, as long as the libraries send the user back or on.
#include <span>
#include <string>
#include <string_view>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"

namespace launch {

struct FamilyLibrary {
  std::string library;
  std::string startFunction;
};
// The library of a model row's family column (FamilyLetterOf): every family's
// library is named by its letter, so a new family needs no row here.
FamilyLibrary FamilyLibraryFor(std::string_view familyColumn);

inline constexpr int kRunLibraryMissing = 2;
inline constexpr int kRunException = -1;

// Runs family libraries from `folder` until one ends the run: returns the
// last Start result, kRunLibraryMissing when a library or its Start function
// is missing, kRunException when anything throws.
int RunFamilyDll(const std::string& folder, std::string_view familyLetter, int offline,
                 START_DATA& record);

// Model selection and family runs until Cancel or an end result. Errors are
// shown through `messages` with the launcher's texts. The model selection
// takes `models` (the list the launcher read from `folder`) instead of
// reading it again, where its library offers that.
void RunSelectionLoop(const std::string& folder, START_DATA& record, bool english,
                      plat::IMessageBox& messages, std::span<const MTYPE_DATA> models = {});

}  // namespace launch
