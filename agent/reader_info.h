#pragma once
// The reader identification record: what the model list says of the
// connected reader and what it reported itself.
#include <cstdint>
#include <type_traits>

namespace voskel {

struct READER_INFO {
  int32_t rowId;
  char reportedModel[64];
  char secondName[64];
  char modelName[64];
  char rewriteName[64];
  char machineName[64];
  uint8_t inUse;
  char code[64];
  char column8[64];
  char paramVersion[64];
  char firmwareVersion[64];
  char idText[64];
  char familyLetter[64];
  char interfaceLetter[64];
  char lastTwo[7];
};
static_assert(std::is_trivially_copyable_v<READER_INFO>);

}  // namespace voskel
