#pragma once
// The launcher's own string table (English and Japanese).
#include <string>

#include "platform/string_table.h"

namespace launch {

enum LauncherStringId : int {
  kStrOptions = 14,
  kStrOk = 16,
  kStrCancel = 17,
  kStrPleaseSelectModel = 18,
  kStrAlreadyStarted = 21,
  kStrModelListNotFound = 22,
  kStrCannotLoadDll = 23,
  kStrUnexpectedError = 24,
  kStrProductName = 26,
  kStrParameterVersion = 27,
  kStrPort = 28,
  kStrSelectScanner = 29,
  kStrOnline = 30,
  kStrOffline = 31,
  kStrDataFolderUnusable = 40,  // ours: no number of its own
  kStrModelListUnreadable = 41,
};

// The language the launcher's texts are loaded in (chosen at start).
void SetLauncherLanguage(plat::Language language);
plat::Language LauncherLanguage();

// Text of the id in the launcher's language; empty for an unknown id.
std::string LoadResString(int id);
const plat::StringTable& LauncherStrings();

}  // namespace launch
