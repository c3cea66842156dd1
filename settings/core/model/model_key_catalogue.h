#pragma once
// Every key of the model definition file as one table: section, key, default
// text, how the value is stored, the field it sets and the families that
// read it. The reader walks this table; nothing else knows the keys.
#include <cstdint>
#include <span>
#include <string_view>

#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

enum class KeyKind : uint8_t {
  Switch,    // byte(s) = 1 when the text is exactly "ON"
  OkSwitch,  // byte = 1 when the text is exactly "OK"
  Text,      // stored by the row's own rule
  Integer,   // profile integer, stored by the row's own rule
};

// The texts a key's value may be. The reader takes any other text as one of
// them (a switch as off, a link word as RS-232C), so a value outside its set
// marks a definition as damaged rather than as another model.
enum class ValueForm : uint8_t {
  Words,   // exactly one of the set's words
  Number,  // decimal digits, or nothing (the key's default)
  Name,    // printable ASCII characters, or nothing
};
struct ValueSet {
  ValueForm form;
  std::span<const std::string_view> words = {};
};

// One availability byte, or a run of bytes that all receive the same value.
struct ByteField {
  uint8_t* (*get)(SETTINGS&);
  int count;
};

struct ModelKey {
  const char* section;
  const char* key;
  const char* defaultText;
  KeyKind kind;
  const char* field;  // record field (or library value) the key sets
  ByteField bytes;    // Switch and OkSwitch
  void (*apply)(SETTINGS&, ModelWideValues&, std::string_view text, int number);  // others
  uint8_t families;  // kFamilyD | kFamilyA | kFamilyB
  // Families that take `otherDefault` in place of `defaultText`.
  uint8_t otherDefaultFamilies = 0;
  const char* otherDefault = nullptr;
  // Null: the set of the kind (ON/OFF for a switch, OK/NG for an OK switch).
  const ValueSet* values = nullptr;
};

std::span<const ModelKey> ModelKeyCatalogue();

// The default text of the row in the family.
inline const char* DefaultTextOf(const ModelKey& row, uint8_t familyBit) {
  return (row.otherDefaultFamilies & familyBit) ? row.otherDefault : row.defaultText;
}

// True when the text is in the set of the row's values.
bool ValueFits(const ModelKey& row, std::string_view text);

// Keys that set a value of the library rather than a record field.
inline bool IsLibraryWide(const ModelKey& row) {
  return std::string_view(row.field).find('.') == std::string_view::npos;
}

// Rules of the keys that are not plain switches, shared with tests.
int InterfaceTypeOfWord(std::string_view word);  // "USB" 0, "BLUETOOTH" 2, else 1
int ImageSizeTypeOfWord(std::string_view word);  // "WVGA" 1, "SVGA" 2, else 0
int LeadingDecimal(std::string_view text);       // optional sign and digits, else 0

}  // namespace tarnel
