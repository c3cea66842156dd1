#pragma once
// The model-selection library's own string table (English and Japanese).
#include <string>

#include "platform/string_table.h"

namespace msel {

enum MirvaneStringId : int {
  kStrModelListNotFound = 10001,
  kStrOption = 10002,
  kStrOk = 10003,
  kStrCancel = 10004,
  kStrPleaseSelectModel = 10005,
  kStrChangeModel = 10006,
  kStrSelectScannerModel = 10007,
  kStrSelectSeries = 10008,
  kStrSelectInterface = 10009,
  kStrSelectModel = 10010,
  kStrComPort = 10011,
  kStrParameterVersion = 10012,
  kStrOnline = 10013,
  kStrOffline = 10014,
  kStrConfigInterface = 10015,
  kStrUsbCom = 10016,
  kStrUsbKeyboard = 10017,
  kStrModelListUnreadable = 10018,  // ours: no number of its own
};

void SetMirvaneLanguage(plat::Language language);
plat::Language MirvaneLanguage();
// Text of the id in the library's language; empty for an unknown id.
std::string LoadResString(int id);

}  // namespace msel
