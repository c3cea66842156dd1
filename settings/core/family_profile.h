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

  // Questions the shared code asks about the family's readers and files.
  // Each default is the reference readers' answer (family D's); a family
  // whose readers answer otherwise says so in its profile.

  // Specific characters: do the readers offer the BackSpace key (228)?
  // Default yes; families A and B answer no.
  bool hasBackSpaceKey = true;
  // Do the readers keep one specific-character transmission setting for
  // every interface (the keyboard's)? Default no: one for Bluetooth and one
  // for the rest. Family A answers yes.
  bool oneSpecificKeySetting = false;
  // Does the keyboard's conversion to UTF-16 leave that setting unused, so
  // that the pickers grey its box? Default yes; families A and B answer no.
  bool utf16GreysKeyBox = true;

  // Field checks.
  // Does the PIN take printable characters only, without the alphanumeric
  // mode's check? Default no; family A answers yes.
  bool pinPrintableOnly = false;
  // Do the readers know the passport code type (-3 in the reading test)?
  // Default yes; families A and B answer no.
  bool hasPassportCodeType = true;
  // Do UPC/EAN codes fold into one magic-key code only when the caller asks?
  // Default no: always. Families A and B answer yes.
  bool foldMagicKeyOnRequest = false;
  // Are a model definition's keys checked against each other (conflicts
  // stop, the reading subject turns preprocessing off)? Default yes;
  // families A and B answer no.
  bool checksDefinitionKeys = true;
  // Is a missing definition file reported? Default yes; families A and B
  // answer no. Either way the model starts as on a damaged definition, on
  // every default and the link of its row.
  bool missingDefinitionReported = true;

  // Setting files: does a model with SSP security keep the security of its
  // image over the file's? Default no; family A answers yes.
  bool sspKeepsImageSecurity = false;
  // Setting files: do the readers take the file's [BLUETOOTH] connection
  // (CONNECT and DATA) into their parameters? Default no: the pages keep
  // the connection elsewhere and the file only carries it; family A
  // answers yes.
  bool sendsFileConnection = false;
  // The reader's Bluetooth connection (an index of the [BLUETOOTH] CONNECT
  // keywords) a default file starts in, since it can name no device to
  // connect to: where the pages set the connection, they refuse "by
  // address" without an address.
  int32_t defaultConnectKind;

  // Pages: may a multi-line heading hold special characters? Default yes;
  // families A and B answer no.
  bool headingSpecialChars = true;

  // Keyboard output: does a Bluetooth link send as a keyboard (its HID
  // profile) on a model without the keyboard interface too? Default no;
  // family B answers yes.
  bool bluetoothKeyboardWithoutKey = false;

  // Application configuration: does the file carry [BLUETOOTH] COM_CLOSE
  // (read, written) and [CONFIGURATION] INTERFACE? Default yes; family A
  // answers no to all three, family B no to the interface.
  bool readsComClose = true;
  bool writesComClose = true;
  bool writesConfigInterface = true;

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
