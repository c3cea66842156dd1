/*
 * Alternates between choosing a model and running the library of that model's family. The
 * selection library fills the launch record, the family letter in the record names the next
 * library, and that library gets the same record to work on. Result codes steer the flow: one
 * leads on to another family's library, one back to the selection, and others end the run. The
 * family stage reports trouble as codes, which the selection loop turns into messages.
 */
#include "launcher/run_loop.h"

#include <cstdint>
#include <memory>

#include "launch_data/family_letter.h"
#include "launch_data/library_entry_points.h"
#include "launcher/launcher_strings.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"

namespace launch {
namespace {

std::unique_ptr<plat::DynamicLibrary> OpenLibrary(const std::string& folder,
                                                  const std::string& name) {
  return plat::DynamicLibrary::Open(plat::JoinPath(folder, plat::SharedLibraryFileName(name)));
}

void ShowError(plat::IMessageBox& messages, int textId) {
  messages.Show(plat::MsgKind::Error, LoadResString(textId), plat::MsgButtons::Ok, textId);
}

}  // namespace

FamilyLibrary FamilyLibraryFor(std::string_view familyColumn) {
  const std::string letter(1, FamilyLetterOf(familyColumn));
  return {"Tarnel" + letter, "StartTarnel" + letter};
}

int RunFamilyDll(const std::string& folder, std::string_view familyLetter, int offline,
                 START_DATA& record) {
  try {
    std::string letter(familyLetter);
    int result = offline;
    for (;;) {
      FamilyLibrary chosen = FamilyLibraryFor(letter);
      auto library = OpenLibrary(folder, chosen.library);
      if (!library) return kRunLibraryMissing;
      auto start = library->Function<StartTarnelFn>(chosen.startFunction.c_str());
      if (!start) return kRunLibraryMissing;
      // `result` doubles as the offline argument: the first pass hands in the caller's flag, a
      // later pass the 1 set below.
      result = start(&record, result);
      // Released before the next library is opened; `start` came from it and must not be called
      // past this point.
      library.reset();
      if (result != kStartFamilyChanged) return result;
      // Another family was chosen inside the library: it starts offline.
      letter = Str(record.model.family);
      result = 1;
    }
  } catch (...) {
    return kRunException;
  }
}

void RunSelectionLoop(const std::string& folder, START_DATA& record, bool english,
                      plat::IMessageBox& messages, std::span<const MTYPE_DATA> models) {
  auto selector = OpenLibrary(folder, kModelSelectLibrary);
  auto withModels =
      selector ? selector->Function<StartDlgMirvaneWithModelsFn>(kModelSelectWithModelsEntry)
               : nullptr;
  auto select = selector ? selector->Function<StartDlgMirvaneFn>(kModelSelectEntry) : nullptr;
  // Only the plain entry is required. Without the one that takes models, the loop uses `select`.
  if (!select) {
    ShowError(messages, kStrCannotLoadDll);
    return;
  }
  // A list too long to count in the call's integer is read by the library.
  const int32_t count =
      models.size() <= size_t{INT32_MAX} ? static_cast<int32_t>(models.size()) : 0;
  for (;;) {
    // The record is both input and output, so a return from a family library starts the selection
    // from the last choice.
    int chosen = withModels && count > 0
                     ? withModels(1, english ? 1 : 0, record, &record, 1, models.data(), count)
                     : select(1, english ? 1 : 0, record, &record, 1);
    if (chosen != kDialogOk && chosen != kDialogOnline) break;
    int rc = RunFamilyDll(folder, Text(record.model.family), chosen == kDialogOk ? 1 : 0, record);
    if (rc == kRunLibraryMissing) {
      ShowError(messages, kStrCannotLoadDll);
      break;
    }
    if (rc == kRunException) {
      ShowError(messages, kStrUnexpectedError);
      break;
    }
    if (rc != kStartBackToSelection) break;
  }
}

}  // namespace launch
