#pragma once
// What differs between the family libraries (D, A, B) that share this code:
// record areas, image size, code-type tables, key sets and a few rules. Each
// library hands its profile down to the code that needs it; each family's
// profile lives in its own folder (settings/core/family_d/, ...) and its kit
// is the one list that names them all.
#include <cstdint>
#include <span>

namespace tarnel {

// Bits, so that tables can say which families use a row.
enum class Family : uint8_t { D = 1, A = 2, B = 4 };
inline constexpr uint8_t kFamilyD = 1, kFamilyA = 2, kFamilyB = 4;
inline constexpr uint8_t kAllFamilies = kFamilyD | kFamilyA | kFamilyB;

// A parameter image is lines of 16 bytes; a family's profile says how many.
// Every image size derives from these; code that sizes arrays at compile
// time takes the constants the profiles are built from.
inline constexpr int kParamLineBytes = 16;
inline constexpr int kParamImageLinesD = 193;
inline constexpr int kParamImageLinesAB = 65;

struct CodeMarkType;
struct CodeMarkSlotRule;
struct SETTINGS;

struct FamilyProfile {
  Family family;
  char letter;  // 'D', 'A', 'B'
  uint8_t bit;  // kFamilyD, ...

  // Parameter image of the reader, in 16-byte lines.
  int paramImageLines;
  int ParamImageSize() const { return paramImageLines * kParamLineBytes; }

  // Symbology list (code types); the longer list ends with "OCR".
  std::span<const char* const> symbologies;  // 22 rows in D, 21 in A and B
  int symbologiesNoOcr;                      // 21 / 20
  int ocrCodeType;                           // 21 in D, 20 in A and B
  int isbtCodeType;                          // 20 in D, -1 where there is none

  // Code ID marks: one row of four cells per code type of this table.
  std::span<const CodeMarkType> codeMarkTypes;  // 60 / 57 / 56 rows
  int codeMarkCells() const { return static_cast<int>(codeMarkTypes.size()) * 4; }

  // Specific characters: 228 (BackSpace) exists only where the key is offered.
  bool hasBackSpaceKey;
  // One specific-character transmission setting for every interface (the
  // keyboard's), where the others keep one for Bluetooth and one for the rest.
  bool oneSpecificKeySetting;
  // The pickers grey that setting's box while the keyboard converts to UTF-16.
  bool utf16GreysKeyBox;

  // Field checks.
  bool pinPrintableOnly;       // PIN check without the alphanumeric mode
  bool hasPassportCodeType;    // code type -3 in the reading test
  bool foldMagicKeyOnRequest;  // UPC/EAN folding only when the caller asks
  bool checksDefinitionKeys;   // a model definition's keys are checked against each other
  // A definition file that is there but cannot be read as one (empty, not
  // text, no section) is reported and the model is not applied; otherwise
  // it reads as a file without keys: every default, nothing shown.
  bool damagedDefinitionStopsModel = false;

  // Setting files: a model with SSP security keeps the security of its image.
  bool sspKeepsImageSecurity;
  // The reader's Bluetooth connection (an index of the [BLUETOOTH] CONNECT
  // keywords) a default file starts in, since it can name no device to
  // connect to: where the pages set the connection, they refuse "by
  // address" without an address.
  int32_t defaultConnectKind;

  // Pages: a multi-line heading may hold special characters.
  bool headingSpecialChars;

  // Application configuration.
  bool readsComClose;
  bool writesComClose;
  bool writesConfigInterface;

  // Help: a fixed help word for every model, or null for Head.helpName.
  const char* fixedHelpWord;

  // Default files: the values the family's pages restore where a reader
  // ships with none; null where the family has none.
  void (*factoryValues)(SETTINGS& s) = nullptr;
  // The code-mark slots its code-mark page and picker offer, and their
  // labels; null where the shared page's rule holds.
  const CodeMarkSlotRule* codeMarkSlots = nullptr;
};

// The profile whose symbology list is the longest, for layouts that must hold
// any family's list before a family is known.
const FamilyProfile& WidestSymbologyProfile();

}  // namespace tarnel
