#pragma once
// The model-list row and the launch record. Both cross library boundaries by
// value and by pointer, so they are plain fixed-layout records with
// NUL-terminated byte texts (CP932) and no owning members.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

extern "C" {

struct MTYPE_DATA {
  int32_t id;
  char productName[128];
  char modelLabel[128];
  char modelName[128];
  bool inUse;
  char identCode1[128];
  char identCode2[128];
  char paramVersion[128];
  char reserved[128];
  char family[16];
  char interfaceKind[16];
  bool interfaceChoice;
  bool extraFlag;
};

struct START_DATA {
  char port[256];  // serial device path
  char modelName[128];
  char baud[32];
  MTYPE_DATA model;
  int32_t btBaudIndex;
  int32_t btParityIndex;
  int32_t btDataBitsIndex;
  int32_t btStopBitsIndex;
  char configInterface[8];  // "C" USB-COM, "H" USB keyboard
};

}  // extern "C"

static_assert(std::is_trivially_copyable_v<MTYPE_DATA> && std::is_standard_layout_v<MTYPE_DATA>);
static_assert(std::is_trivially_copyable_v<START_DATA> && std::is_standard_layout_v<START_DATA>);

namespace launch {

// Text of a fixed field, up to its first NUL (never past the field).
template <size_t N>
std::string_view Text(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}
template <size_t N>
std::string Str(const char (&field)[N]) {
  return std::string(Text(field));
}

// Stores a text into a fixed field. False (and the field emptied) when the
// text does not fit or holds a NUL, so a value is never silently cut short.
template <size_t N>
bool SetText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  if (text.size() >= N || text.find('\0') != std::string_view::npos) return false;
  std::memcpy(field, text.data(), text.size());
  return true;
}

// The parameter version offered to the user: the last two characters.
std::string_view VersionOf(const MTYPE_DATA& row);
std::string_view LastTwo(std::string_view text);

}  // namespace launch
