/*
 * Holds the table that ties each definition key to its default, its value set, the families that
 * read it and its place in the settings, with the small readers that turn a value's text into a
 * number or a fixed-width name. A walk over the table, as ApplyModelDefinition makes, treats a row
 * by its kind: switch rows carry the address and length of the bytes to fill, text and integer
 * rows carry a function that does the store. ValueFits judges a text against the row's value set
 * and stores nothing. The store functions do not ask it, so they must cope with whatever text
 * arrives.
 */
#include "settings/core/model/model_key_catalogue.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "settings/core/family_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"

namespace tarnel {
namespace {

// Serves both as the default of switch rows and as the word that store functions compare with. In
// `text == kOn` the left side is a string_view, so the characters are compared and not the
// pointers. The match is exact: "on" is not ON.
constexpr const char* kOn = "ON";
// As a default this is a real store and not a skipped one: ApplyKey writes 0 to the bytes of the
// switch, so a missing key whose default is OFF also clears a 1 that the record held before.
constexpr const char* kOff = "OFF";
constexpr const char* kNoText = "";

// Head names fill fixed fields; a longer name is cut so that the field always
// keeps its terminator.
template <size_t N>
void CopyName(char (&field)[N], std::string_view text) {
  // N comes from the array type, so the limit follows the field when its size changes. At most N -
  // 1 characters are taken: a field of 10 keeps the first 9 of a 12-character text. The cut counts
  // bytes, not characters of a multi-byte encoding.
  const size_t n = std::min(text.size(), N - 1);
  // An empty view may have a null data pointer, and memcpy must not be given one even for a length
  // of zero.
  if (n > 0) std::memcpy(field, text.data(), n);
  // Clears the whole rest of the field and not just one terminator, so nothing of an earlier,
  // longer name stays behind in the record. With N = 10 and n = 4, bytes 4 to 9 become zero. As n
  // is at most N - 1, at least one zero is written, even after a cut.
  std::memset(field + n, 0, N - n);
}

// Returns a string of its own, so that a caller can go on to cut it, as the family-B REWRITE row
// does with substr. The temporary lives until the whole CopyName call is done, and CopyName has
// copied the characters by then. Only an empty text takes the fallback: a text of blanks is kept
// as it stands.
std::string OrDefault(std::string_view text, const char* fallback) {
  // The fallback is read up to its terminator, so it must not be null; the rows pass literals.
  return text.empty() ? std::string(fallback) : std::string(text);
}

// An empty name takes the family's fallback; a shorter one is padded to 7.
void SetMachineNameOr(SETTINGS& s, std::string_view text, const char* fallback) {
  // A copy is needed because the padding below can make the name longer than the text it came
  // from, which a view could not hold.
  std::string name = text.empty() ? std::string(fallback) : std::string(text);
  // The fallback is padded as well: "WP62" has 4 characters and gets 3 spaces. A name of 7 or more
  // characters passes unchanged; resize is not reached for it, or it would cut the longer ones to
  // 7.
  if (name.size() < 7) name.resize(7, ' ');
  // CopyName settles the final length. A short name ends up as its text, then spaces up to 7
  // characters, then zeros to the end of the field, so code that compares machine names has to
  // reckon with the trailing spaces.
  CopyName(s.Head.machineName, name);
}

// Store function of the family-D MACHINENAME row. The fallback is chosen here and not in the row,
// so an empty text gets a name however it came about, be it from the file or from a default. The
// parameters left unnamed are there because every row's function is called with the same four
// arguments.
void SetMachineName(SETTINGS& s, ModelWideValues&, std::string_view text, int) {
  SetMachineNameOr(s, text, "WP62");
}

// The family-B row has the same section, key and field as the family-D row and differs in this
// function alone. Their family bits keep them apart, so one family runs one of the two. If both
// rows carried the same bit, both would write Head.machineName and the later one would win.
void SetMachineNameB(SETTINGS& s, ModelWideValues&, std::string_view text, int) {
  // The trailing space belongs to the name: it brings the length to 7, so the padding step leaves
  // this fallback as it is. Without the space the padding would add it and the result would be the
  // same.
  SetMachineNameOr(s, text, "LM59XW ");
}

// Family B's rewrite field holds 9 characters and its terminator.
constexpr size_t kRewriteCharsB = 9;

// Sets the three sound-device words in one go, so that they agree on the device. They are kept in
// ModelWideValues, outside the record, which is why the SETTINGS argument has no name and a copy
// of the record does not carry them.
void SetSoundDevice(SETTINGS&, ModelWideValues& w, std::string_view text, int) {
  // Decided once for all three words. Only the exact text "ON" means a speaker; "OFF", an empty
  // text or a misspelt word means a beeper.
  const bool speaker = text == kOn;
  // The position in the array carries the meaning: 0 is the plain word, 1 the one from the Upper
  // string and 2 the one from the Lower string. Code that uses SoundDeviceWord must keep to this
  // order.
  w.SoundDeviceWord[0] = LoadResString(speaker ? ids::kSpeaker : ids::kBeeper);
  w.SoundDeviceWord[1] = LoadResString(speaker ? ids::kSpeakerUpper : ids::kBeeperUpper);
  // Each form comes from a string of its own and is not made from word 0 by changing its case.
  // Another kind of device would thus need three strings, one for each of these lines.
  w.SoundDeviceWord[2] = LoadResString(speaker ? ids::kSpeakerLower : ids::kBeeperLower);
}

// The value sets of the keys.
constexpr std::string_view kOnOffWords[] = {kOn, kOff};
// "NG" is listed so that ValueFits accepts it; ApplyKey does not look for it, as whatever is not
// "OK" stores 0. The two switch vocabularies do not mix: "ON" on an OK key does not fit, and it
// would store 0 as well.
constexpr std::string_view kOkNgWords[] = {"OK", "NG"};
// ValueFits falls back on this set for a row that names none and is not an OkSwitch, which is why
// the SW, SWN and SWD rows can do without one. A TX row with the same two words, such as
// COMPRESSQR, has to name it, because that macro takes the address of a set in each use.
constexpr ValueSet kOnOff{ValueForm::Words, kOnOffWords};
// No row of the table names this set. ValueFits picks it by the kind OkSwitch, so it must not be
// dropped as one that nothing refers to.
constexpr ValueSet kOkNg{ValueForm::Words, kOkNgWords};
// These words and the comparisons in InterfaceTypeOfWord belong together. A word added here alone
// would pass ValueFits and yet be stored as 1, the number of RS-232C.
constexpr std::string_view kLinkWords[] = {"RS-232C", "USB", "BLUETOOTH"};
// Words are matched whole and with their case. "Usb" does not fit this set, and
// InterfaceTypeOfWord would give 1 for it and not the 0 of USB.
constexpr ValueSet kLink{ValueForm::Words, kLinkWords};
// The order counts: kImageSizeAB takes the first two entries, so SVGA has to stay behind VGA and
// WVGA, and a word put in front of them would change the set of families A and B. The stored
// numbers do not come from the position but from ImageSizeTypeOfWord.
constexpr std::string_view kImageSizeWords[] = {"VGA", "WVGA", "SVGA"};
// Used by the family-D row, where "SVGA" fits; under kImageSizeAB the same text is refused. Rows
// keep the address of their set, so a set has to live as long as the table, as these
// namespace-scope constants do.
constexpr ValueSet kImageSize{ValueForm::Words, kImageSizeWords};
// The other families know no SVGA.
constexpr ValueSet kImageSizeAB{ValueForm::Words, std::span(kImageSizeWords).first(2)};
// Carries no words, since the form alone decides. It is narrower than what LeadingDecimal reads:
// "-5" and " 5" give -5 and 5 there, but neither fits this set, as a sign and a space are not
// digits.
constexpr ValueSet kNumber{ValueForm::Number};
// Limits the characters and not the length. A name too long for its field therefore still fits,
// and the cut happens later, in CopyName.
constexpr ValueSet kName{ValueForm::Name};

}  // namespace

// Tells whether the row may carry `text`, which is judged as it stands, with no trimming and no
// change of case. It is a check apart from the store: ApplyKey does not call it, so "YES" on a
// switch gives false here while the store would quietly write 0. Code that wants bad values
// noticed has to ask this function.
bool ValueFits(const ModelKey& row, std::string_view text) {
  // A set named by the row goes before the kind. Without one, an OkSwitch is checked against OK
  // and NG and every other kind against ON and OFF. A new Integer or Text row that names no set
  // would therefore refuse a value such as "12".
  const ValueSet& set = row.values ? *row.values : row.kind == KeyKind::OkSwitch ? kOkNg : kOnOff;
  // Each case returns by itself. There is no default label, so a compiler that checks enum
  // switches can point here when ValueForm gains another form.
  switch (set.form) {
    // An empty text does not fit, unlike in the two other forms, because none of the word lists
    // above has an empty entry.
    case ValueForm::Words:
      // The entries are string_views, so find compares whole contents: "VGA" is not found inside
      // "WVGA", and "USB " with a space at its end matches nothing.
      return std::find(set.words.begin(), set.words.end(), text) != set.words.end();
    // An empty text fits, as all_of is true for an empty range. For the SOUND_DL size that means
    // no digits at all are accepted, and LeadingDecimal makes 0 of them.
    case ValueForm::Number:
      // The range test works for any char value, whereas isdigit is undefined for negative ones,
      // which bytes from 0x80 up can be. Signs, spaces and points are refused, so "1.5" does not
      // fit. Size is not judged: "99999999999" fits, and LeadingDecimal brings it down to
      // 2147483647.
      return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A name may be empty as well. The machine, rewrite and help names then get a fallback from
    // their store functions, while the cradle names are stored empty.
    case ValueForm::Name:
      // Space to tilde is 0x20 to 0x7E in ASCII, so tabs, line breaks and bytes from 0x80 up are
      // refused. That holds whether char is signed or not: such a byte is either negative and
      // below the space, or above the tilde.
      return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
  }
  // Reached only if the form is none of the three above. An unknown form refuses every text and
  // does not let it through unchecked.
  return false;
}

// Gives the number kept in Head.interfaceType: 0 for USB, 1 for RS-232C and 2 for BLUETOOTH. The
// numbers do not follow the order of kLinkWords, where RS-232C stands first, so the position in
// that list cannot replace these comparisons.
int InterfaceTypeOfWord(std::string_view word) {
  if (word == "USB") return 0;
  if (word == "BLUETOOTH") return 2;
  // RS-232C is not tested by name. It shares this result with empty and unknown words, which
  // agrees with the row's default, "RS-232C": a word that cannot be read ends up like a missing
  // key.
  return 1;
}

// Gives the number kept in Head.imageSizeType: 0 for VGA, 1 for WVGA and 2 for SVGA. Of the rows
// in the table only the family-D one calls it. The row of families A and B has a comparison of its
// own, so that "SVGA" gives 0 there and not 2.
int ImageSizeTypeOfWord(std::string_view word) {
  // The row of families A and B stores the same 1 for WVGA, so the number means the same size in
  // every family. Change both places together.
  if (word == "WVGA") return 1;
  if (word == "SVGA") return 2;
  // VGA, an empty text and unknown words all end here. A misspelt size is thus stored like the
  // row's default, "VGA", and the field does not keep what it held before.
  return 0;
}

// Reads the number at the start of a text: leading spaces or tabs, one optional sign, then digits
// up to the first other character. " 12ab" gives 12, "-7" gives -7, and "abc" or an empty text
// gives 0. It reports no failure, so a caller cannot tell a written 0 from a text without a
// number. ApplyKey uses it for the default of an Integer row, and the SOUND_DL row uses it for the
// value itself.
int LeadingDecimal(std::string_view text) {
  // One index runs through the blanks, the sign and the digits, each step starting where the last
  // one stopped. Each step tests the length before it reads, because a string_view need not end in
  // a terminator.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // The sign is kept apart until the end, so the digits build up a value that is never below zero
  // and one upper limit is enough in the loop.
  bool negative = false;
  // Takes one sign at most. In "--5" the second minus is not a digit, so the loop below ends at
  // once and the result is 0. The index moves past the sign after the character has been read; a
  // '+' is skipped in the same way and leaves `negative` false.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Wider than int on purpose, as a step can pass the int range before it is cut back. The largest
  // value that can arise is 2147483648 * 10 + 9 = 21474836489, which long long holds with much
  // room to spare.
  long long v = 0;
  // Stops at the first character that is not a digit, so "1,200" gives 1 and "3.9" gives 3. It
  // does not stop at the limit: the remaining digits are still read, each one being cut back
  // again.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // For "120" the value goes 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12, then 12 * 10 + 0 = 120.
    // Leading zeros change nothing and do not mean octal: "010" gives 10.
    v = v * 10 + (text[i] - '0');
    // The cap is 2147483648, one more than the largest int, because that is the magnitude of the
    // smallest int. A cap of 2147483647 would turn "-2147483648" into -2147483647. From the cap a
    // further digit makes at least 21474836480, which is cut to the same cap again, so it holds
    // for any number of digits.
    if (v > 0x7FFFFFFFLL) v = 0x80000000LL;  // saturate instead of wrapping
  }
  // Negating in long long cannot overflow here. The cap turns into -2147483648, so every number
  // below the int range ends at the smallest int.
  v = negative ? -v : v;
  // Needed for the positive side only, where the cap is still one too high: 2147483648 becomes
  // 2147483647. A negative value is already no lower than -2147483648, so there is no second test.
  if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
  // The value now lies between -2147483648 and 2147483647, so the cast to a 32-bit int changes
  // nothing.
  return static_cast<int>(v);
}

namespace {

// Makes the ByteField of a member: a function that gives its address in whatever record it is
// handed, and its size in bytes. The lambda captures nothing, so a row is tied to no particular
// record. The operand of sizeof is not evaluated, so declval creates no SETTINGS. As the size
// comes from the member itself, an array of five one-byte flags gives a count of 5, and a sixth
// flag would be filled without a change to its row.
#define BYTES(path)                                                  \
  ByteField {                                                        \
    [](SETTINGS& s) { return reinterpret_cast<uint8_t*>(&s.path); }, \
        static_cast<int>(sizeof(std::declval<SETTINGS&>().path))     \
  }
// One availability switch. `#path` turns the member path into text, so Head.availOcr gives the
// field name "Head.availOcr" and the bytes of that very member, and the two cannot drift apart.
// The nullptr stands in the place of the store function, which a switch has no need of, as
// ApplyKey fills the bytes itself. The member has to consist of one-byte flags, since each of its
// bytes is set to 0 or 1.
#define SW(section, key, def, path, families) \
  ModelKey { section, key, def, KeyKind::Switch, #path, BYTES(path), nullptr, families }
// A switch that fills only the first `count` bytes of its field.
#define SWN(section, key, def, path, count, families)                                      \
  ModelKey {                                                                               \
    section, key, def, KeyKind::Switch, #path,                                             \
        ByteField{[](SETTINGS& s) { return reinterpret_cast<uint8_t*>(&s.path); }, count}, \
        nullptr, families                                                                  \
  }
// A switch whose default differs in the `other` families.
#define SWD(section, key, def, path, families, other, otherDef)                                \
  ModelKey {                                                                                   \
    section, key, def, KeyKind::Switch, #path, BYTES(path), nullptr, families, other, otherDef \
  }
// Has no default argument: "OK" is built in, so a missing key switches the field on. The kind
// makes the difference from SW, as it tells ApplyKey to compare with OK and not ON, and ValueFits
// to admit OK and NG.
#define OK(section, key, path, families) \
  ModelKey { section, key, "OK", KeyKind::OkSwitch, #path, BYTES(path), nullptr, families }
// A row with a store of its own. The trailing arguments become the body of the function, in which
// `s`, `w` and `text` are the names to use. `field` is a literal written by hand, because a target
// cannot be derived from the body, so change the two together. The byte field stays empty, so such
// a row must not be given a switch kind. `values` has to be a named object that lives as long as
// the table, as its address is kept. The 0 and nullptr before it mean that no family has a
// different default.
#define TX(section, key, def, values, field, families, ...)                               \
  ModelKey {                                                                              \
    section, key, def, KeyKind::Text, field, ByteField{nullptr, 0},                       \
        [](SETTINGS& s, ModelWideValues& w, std::string_view text, int) { __VA_ARGS__; }, \
        families, 0, nullptr, &values                                                     \
  }

// A mask and not a family of its own: a row with it is read when the running family's bit is in
// it, as ApplyModelDefinition tests with a bitwise and. In the SWD rows the same mask also names
// the families that take the other default.
constexpr uint8_t kFamiliesAB = kFamilyA | kFamilyB;

// Rows are applied from top to bottom. One key may stand in several rows: in the same family to
// set several fields, as REMOTE_WAKEUP sets a Keyboard and a Serial switch, or in different
// families to be stored differently, as MACHINENAME is. Two rows of one family that write the same
// field would leave the later value, so look for the field before adding a row. Sections and keys
// are looked up as spelled here, so odd spellings such as KEYBORD or HIGHDPEED must match the
// definition files and cannot be tidied in the table alone.
const ModelKey kCatalogue[] = {
    // Names of the head, read first.
    {"SCANNERTYPE",
     "MACHINENAME",
     kNoText,
     KeyKind::Text,
     "Head.machineName",
     {nullptr, 0},
     SetMachineName,
     kFamilyD,
     0,
     nullptr,
     &kName},
    {"SCANNERTYPE",
     "MACHINENAME",
     kNoText,
     KeyKind::Text,
     "Head.machineName",
     {nullptr, 0},
     SetMachineNameB,
     kFamilyB,
     0,
     nullptr,
     &kName},
    TX("SCANNERTYPE", "REWRITE", kNoText, kName, "Head.rewriteName", kFamilyD,
       CopyName(s.Head.rewriteName, OrDefault(text, "WP62"))),
    TX("SCANNERTYPE", "REWRITE", kNoText, kName, "Head.rewriteName", kFamilyB,
       CopyName(s.Head.rewriteName, OrDefault(text, "LM52").substr(0, kRewriteCharsB))),
    TX("SCANNERTYPE", "CRADLE_NAME", kNoText, kName, "Head.cradleName", kFamilyD,
       CopyName(s.Head.cradleName, text)),
    TX("SCANNERTYPE", "CRADLE_REWRITE_NAME", kNoText, kName, "Head.cradleRewriteName", kFamilyD,
       CopyName(s.Head.cradleRewriteName, text)),
    TX("SCANNERTYPE", "CRADLE_BTMODULE_NAME", kNoText, kName, "Head.cradleBtModuleName", kFamilyD,
       CopyName(s.Head.cradleBtModuleName, text)),
    TX("SCANNERTYPE", "CRADLE_BTMODULE_REWRITE_NAME", kNoText, kName,
       "Head.cradleBtModuleRewriteName", kFamilyD,
       CopyName(s.Head.cradleBtModuleRewriteName, text)),
    TX("SCANNERTYPE", "HELP", kNoText, kName, "Head.helpName", kFamilyD,
       CopyName(s.Head.helpName, OrDefault(text, "WP62"))),
    // Link, reader protocol, image and sound.
    TX("SERIALTYPE", "TYPE", "RS-232C", kLink, "Head.interfaceType", kAllFamilies,
       s.Head.interfaceType = InterfaceTypeOfWord(text)),
    SW("SERIALTYPE", "ATTACHED_CRADLE", kOff, Head.attachedCradle, kFamilyD),
    {"SCANNER_COMM",
     "MODE",
     "1",
     KeyKind::Integer,
     "Head.scannerCommMode",
     {nullptr, 0},
     [](SETTINGS& s, ModelWideValues&, std::string_view, int number) {
       // The number arrives ready made: for an Integer row ApplyKey passes an empty text and the
       // result of GetInt. The fallback it hands to GetInt is LeadingDecimal("1"), so this row's
       // default is 1. The number is stored as it was read.
       s.Head.scannerCommMode = number;
     },
     kAllFamilies,
     0,
     nullptr,
     &kNumber},
    OK("SCANNER_COMM", "PARA", Head.availScannerCommPara, kAllFamilies),
    OK("SCANNER_COMM", "ID", Head.availScannerCommId, kAllFamilies),
    TX("IMG_SIZE", "TYPE", "VGA", kImageSize, "Head.imageSizeType", kFamilyD,
       s.Head.imageSizeType = ImageSizeTypeOfWord(text)),
    // "WVGA" is the only size word of the other families.
    TX("IMG_SIZE", "TYPE", "VGA", kImageSizeAB, "Head.imageSizeType", kFamiliesAB,
       s.Head.imageSizeType = text == "WVGA" ? 1 : 0),
    TX("SOUND_DL", "SIZE", kNoText, kNumber, "SoundDL.maxFileSize", kAllFamilies,
       s.SoundDL.maxFileSize = LeadingDecimal(text)),
    // Values of the library outside the record.
    TX("FUNCTION", "COMPRESSQR", kOff, kOnOff, "CompressSettingCodes", kFamilyD,
       w.CompressSettingCodes = text == kOn),
    TX("FUNCTION", "PY62SPMODE", kOff, kOnOff, "Py62SpMode", kFamilyD, w.Py62SpMode = text == kOn),
    TX("FUNCTION", "PY62CSMODE", kOff, kOnOff, "Py62CsMode", kFamilyD, w.Py62CsMode = text == kOn),
    {"BEEPER/LED/VIBRATOR",
     "SPEAKERON",
     kOff,
     KeyKind::Text,
     "SoundDeviceWord",
     {nullptr, 0},
     SetSoundDevice,
     kFamilyD,
     0,
     nullptr,
     &kOnOff},
    // Availability switches, section by section in reading order.
    SW("HOST_CONNECTION", "VIA_CRADLE_USB_COM", kOff, Head.availViaCradleUsbCom, kFamilyD),
    SW("HOST_CONNECTION", "VIA_CRADLE_USB_HID", kOff, Head.availViaCradleUsbHid, kFamilyD),
    SW("HOST_CONNECTION", "DIRECT_BT_HID", kOff, Head.availDirectBtHid, kFamilyD),
    SW("HOST_CONNECTION", "DIRECT_BT_SDK", kOff, Head.availDirectBtSdk, kFamilyD),
    SW("FUNCTION", "RSS_CMPS_SCRT", kOn, FamilyA.availRssCmpsScrt, kFamiliesAB),
    SW("FUNCTION", "OCR", kOn, Head.availOcr, kAllFamilies),
    SW("FUNCTION", "UO", kOn, Head.availUo, kAllFamilies),
    SW("FUNCTION", "KEY", kOn, Head.availKey, kAllFamilies),
    SW("FUNCTION", "CODE93+", kOn, Head.availCode93Plus, kAllFamilies),
    SW("FUNCTION", "CODE32", kOn, Head.availCode32, kAllFamilies),
    SW("FUNCTION", "CODE39ASCII", kOn, Head.availCode39ascii, kAllFamilies),
    SW("FUNCTION", "AUTOREAD", kOn, Head.availAutoread, kAllFamilies),
    SW("FUNCTION", "SPKEY_HE", kOff, Head.availSpkeyHe, kAllFamilies),
    SW("FUNCTION", "SPKEY_BS", kOff, Head.availSpkeyBs, kFamilyD),
    SW("FUNCTION", "MIRROR", kOff, Head.availMirror, kFamilyD),
    SW("FUNCTION", "NO_TRIGGER", kOff, Head.availNoTrigger, kFamilyD),
    SW("ADF_SCRIPT", "ADF_SCRIPT", kOn, Head.availPellux, kAllFamilies),
    SW("ADF_SCRIPT", "ADF_FIELD", kOn, Pellux.availAdfField, kAllFamilies),
    SW("ADF_SCRIPT", "ADF_COUNT", kOn, Pellux.availAdfCount, kAllFamilies),
    SW("ADF_SCRIPT", "ADF_SCREDIT", kOn, Pellux.availAdfScredit, kAllFamilies),
    SW("ADF_SCRIPT", "ADF_SHELP", kOn, Pellux.availAdfShelp, kAllFamilies),
    SW("SERIAL", "BPS", kOn, Serial.availBps, kAllFamilies),
    SW("SERIAL", "4800BPS", kOn, Serial.avail4800bps, kAllFamilies),
    SW("SERIAL", "PARITY", kOn, Serial.availParity, kAllFamilies),
    SW("SERIAL", "DATABIT", kOn, Serial.availDatabit, kAllFamilies),
    SW("SERIAL", "STOPBIT", kOn, Serial.availStopbit, kAllFamilies),
    SW("SERIAL", "RTS", kOn, Serial.availRts, kAllFamilies),
    SW("SERIAL", "RTS_REAL", kOn, Serial.availRtsReal, kAllFamilies),
    SW("SERIAL", "CTS", kOn, Serial.availCts, kAllFamilies),
    SW("SERIAL", "ACKNAK", kOn, Serial.availAcknak, kAllFamilies),
    SW("SERIAL", "CTS_TIME", kOn, Serial.availCtsTime, kAllFamilies),
    SW("SERIAL", "ACKNAK_RECTIME", kOn, Serial.availAcknakRectime, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_CONNECTDEV", kOn, Serial.availBluetoothConnectdev, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_AUTODIS", kOn, Serial.availBluetoothAutodis, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_STARTTIME", kOn, Serial.availBluetoothStarttime, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_DATAPACK", kOn, Serial.availBluetoothDatapack, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_DATAPACK_UO", kOn, FamilyA.availBluetoothDatapackUo, kFamilyA),
    SW("SERIAL", "BLUETOOTH_LOCALNAME", kOn, FamilyA.availBluetoothLocalname, kFamilyA),
    SW("SERIAL", "BLUETOOTH_BUFCLEAR", kOn, Serial.availBluetoothBufclear, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_PINCODE", kOn, Serial.availBluetoothPincode, kAllFamilies),
    SW("SERIAL", "1200BPS", kOff, Serial.avail1200bps, kAllFamilies),
    SW("SERIAL", "2400BPS", kOff, Serial.avail2400bps, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_MOUNTCHARGER", kOff, Serial.availBluetoothMountcharger, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_STEALTH", kOff, Serial.availBluetoothStealth, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_NOCHANGE", kOff, Serial.availBluetoothNochange, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_SSP_HID", kOff, Serial.availBluetoothSspHid, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_LOCALDEVICEID", kOff, Serial.availBluetoothLocaldeviceid, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_SECURITYSSP", kOff, Serial.availBluetoothSecurityssp, kAllFamilies),
    SW("SERIAL", "REGISTER_POSI_HEX300", kOff, Serial.availRegisterPosiHex300, kAllFamilies),
    SW("SERIAL", "BLUETOOTH_BUFFERING", kOff, Serial.availBluetoothBuffering, kAllFamilies),
    SW("SERIAL", "CMDRESEX", kOff, Serial.availCmdresex, kFamilyD),
    SW("SERIAL", "RECONNECT", kOff, Serial.availReconnect, kAllFamilies),
    SW("SERIAL", "232CCNINFO", kOff, Serial.avail232ccninfo, kFamilyD),
    SW("KEYBORD", "USERSELECT", kOn, Keyboard.availUserselect, kAllFamilies),
    SW("KEYBORD", "CONNECT", kOn, Keyboard.availConnect, kAllFamilies),
    SW("KEYBORD", "HEADER", kOn, Keyboard.availHeader, kAllFamilies),
    SW("KEYBORD", "TERMINATOR", kOn, Keyboard.availTerminator, kAllFamilies),
    SW("KEYBORD", "TRANS_INTERVAL", kOn, Keyboard.availTransInterval, kAllFamilies),
    SW("KEYBORD", "CAPSLOCK", kOn, Keyboard.availCapslock, kAllFamilies),
    SW("KEYBORD", "NUMLOCK", kOn, Keyboard.availNumlock, kAllFamilies),
    SW("KEYBORD", "SCAN_CODE", kOn, Keyboard.availScanCode, kAllFamilies),
    SW("KEYBORD", "CODE_PAGE", kOn, Keyboard.availCodePage, kAllFamilies),
    SW("KEYBORD", "TYPE", kOn, Keyboard.availType, kAllFamilies),
    SW("KEYBORD", "NUMKEY", kOn, Keyboard.availNumkey, kAllFamilies),
    SW("KEYBORD", "KOUTPUTFORMAT", kOn, Keyboard.availKoutputformat, kAllFamilies),
    SW("KEYBORD", "CAPSMODE", kOn, Keyboard.availCapsmode, kAllFamilies),
    SW("KEYBORD", "SPECIFIC", kOn, Keyboard.availSpecific, kAllFamilies),
    SW("KEYBORD", "PACKETSENDINTERVAL", kOff, Keyboard.availPacketsendinterval, kAllFamilies),
    SW("KEYBORD", "BINDATATRANSFORMKANJI", kOff, Keyboard.availBindatatransformkanji, kAllFamilies),
    SW("KEYBORD", "HIGHSPEED", kOff, Keyboard.availHighspeed, kFamilyD),
    SW("KEYBORD", "INTVLTYPE2", kOff, Keyboard.availIntvltype2, kAllFamilies),
    SW("KEYBORD", "CZECH", kOff, Keyboard.availCzech, kFamilyD | kFamilyA),
    SW("KEYBORD", "UTF", kOff, Keyboard.availUtf, kAllFamilies),
    SW("KEYBORD", "FASTTRANS", kOff, Keyboard.availFasttrans, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SSP", kOn, Bluetooth.availBluetoothSsp, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "ACKNAK", kOff, Bluetooth.availAcknak, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "ACKNAK_RECTIME", kOff, Bluetooth.availAcknakRectime, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "TYPE", kOff, Bluetooth.availType, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "NUMKEY", kOff, Bluetooth.availNumkey, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "CAPSMODE", kOff, Bluetooth.availCapsmode, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "CAPSLOCK", kOff, Bluetooth.availCapslock, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "TRANS_INTERVAL", kOff, Bluetooth.availTransInterval, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "KOUTPUTFORMAT", kOff, Bluetooth.availKoutputformat, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "SPECIFIC", kOff, Bluetooth.availSpecific, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_PINCODE", kOff, Bluetooth.availBluetoothPincode,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_PINCODE_CHECK", kOff, Bluetooth.availBluetoothPincodeCheck,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "DATAPACKUO", kOff, Bluetooth.availDatapackuo, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "DATAPACKHOST", kOff, Bluetooth.availDatapackhost, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_BUFF_CLEAR", kOff, Bluetooth.availBluetoothBuffClear,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_STEALTH", kOff, Bluetooth.availBluetoothStealth,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "MODE", kOff, Bluetooth.availMode, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_STARTTIME", kOff, Bluetooth.availBluetoothStarttime,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "LOCALDEVID", kOff, Bluetooth.availLocaldevid, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_AUTODIS", kOff, Bluetooth.availBluetoothAutodis,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_LOCALNAME", kOff, Bluetooth.availBluetoothLocalname,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SERVICE", kOff, Bluetooth.availBluetoothService,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SERVICE2BIT", kOff, Bluetooth.availBluetoothService2bit,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SWKB", kOff, Bluetooth.availBluetoothSwkb, kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SWKBTMR", kOff, Bluetooth.availBluetoothSwkbtmr,
       kFamilyD | kFamilyB),
    SW("BLUETOOTH", "BLUETOOTH_SWKBDISP", kOff, Bluetooth.availBluetoothSwkbdisp, kFamilyD),
    SW("BLUETOOTH", "BLUETOOTH_IAP2", kOff, Bluetooth.availBluetoothIap2, kFamilyD),
    SW("BLUETOOTH", "DEVIDE_WINDOWS_ANDROID", kOff, Bluetooth.availDevideWindowsAndroid, kFamilyD),
    SW("BLUETOOTH", "BLUETOOTH_SNIFFMODE", kOff, Bluetooth.availBluetoothSniffmode,
       kFamilyD | kFamilyB),
    SW("USB_REMOTEWAKEUP", "REMOTE_WAKEUP", kOn, Keyboard.availRemoteWakeup, kAllFamilies),
    SW("USB_REMOTEWAKEUP", "REMOTE_WAKEUP", kOn, Serial.availRemoteWakeup, kAllFamilies),
    SW("UPC/EAN", "READ_UPCEAN", kOn, Upcean.availReadUpcean, kAllFamilies),
    SW("UPC/EAN", "NUMBER_UPCA/EAN13", kOn, Upcean.availNumberUpcaEan13, kAllFamilies),
    SW("UPC/EAN", "REGULATE_UPCA/EAN13", kOn, Upcean.availRegulateUpcaEan13, kAllFamilies),
    SW("UPC/EAN", "READ_UPCE", kOn, Upcean.availReadUpce, kAllFamilies),
    SW("UPC/EAN", "REGULATE_UPCE", kOn, Upcean.availRegulateUpce, kAllFamilies),
    SW("UPC/EAN", "UPCA_UPCE", kOn, Upcean.availUpcaUpce, kAllFamilies),
    SW("UPC/EAN", "NUMBER_UPCE", kOn, Upcean.availNumberUpce, kAllFamilies),
    SW("UPC/EAN", "READ_EAN8", kOn, Upcean.availReadEan8, kAllFamilies),
    SW("UPC/EAN", "READ_ADDON2", kOn, UpceanAddon.availReadAddon2, kAllFamilies),
    SW("UPC/EAN", "READ_ADDON5", kOn, UpceanAddon.availReadAddon5, kAllFamilies),
    SW("UPC/EAN", "CHKDIGIT_UPCA/EAN13", kOn, Upcean.availChkdigitUpcaEan13, kAllFamilies),
    SW("UPC/EAN", "CHKDIGIT_UPCE", kOn, Upcean.availChkdigitUpce, kAllFamilies),
    SW("UPC/EAN", "CHKDIGIT_EAN13", kOn, Upcean.availChkdigitEan13, kAllFamilies),
    SW("UPC/EAN", "COUNTRY_EAN13", kOn, Upcean.availCountryEan13, kAllFamilies),
    SW("UPC/EAN", "ISBN_EAN13", kOn, Upcean.availIsbnEan13, kAllFamilies),
    SW("UPC/EAN", "CHKDIGIT_EAN8", kOn, Upcean.availChkdigitEan8, kAllFamilies),
    SW("UPC/EAN", "SET_ADDON", kOn, UpceanAddon.availSetAddon, kAllFamilies),
    SW("UPC/EAN", "EAN13_EAN0", kOn, Upcean.availEan13Ean0, kAllFamilies),
    SW("UPC/EAN", "LEVEL_ADDON", kOn, UpceanAddon.availLevelAddon, kAllFamilies),
    SW("UPC/EAN", "DATA_ADDON", kOff, UpceanAddon.availDataAddon, kAllFamilies),
    SW("CODE128", "READ", kOn, Code128.availRead, kAllFamilies),
    SW("CODE128", "READ_DIGIT_MIN", kOn, Code128.availReadDigitMin, kAllFamilies),
    SW("CODE128", "READ_DIGIT_MAX", kOn, Code128.availReadDigitMax, kAllFamilies),
    SW("CODE128", "FNC1", kOn, Code128.availFnc1, kAllFamilies),
    SW("CODE128", "USERFNC1", kOff, Code128.availUserfnc1, kAllFamilies),
    SW("EAN128", "READ", kOn, Ean128.availRead, kAllFamilies),
    SW("EAN128", "READ_DIGIT_MIN", kOn, Ean128.availReadDigitMin, kAllFamilies),
    SW("EAN128", "READ_DIGIT_MAX", kOn, Ean128.availReadDigitMax, kAllFamilies),
    SW("EAN128", "FNC1", kOn, Ean128.availFnc1, kAllFamilies),
    SW("EAN128", "USERFNC1", kOff, Ean128.availUserfnc1, kAllFamilies),
    SW("ISBT128", "READ", kOn, ISBT128.availRead, kFamilyD),
    SW("ISBT128", "READ_DIGIT_MIN", kOn, ISBT128.availReadDigitMin, kFamilyD),
    SW("ISBT128", "READ_DIGIT_MAX", kOn, ISBT128.availReadDigitMax, kFamilyD),
    SW("ISBT128", "FNC1", kOn, ISBT128.availFnc1, kFamilyD),
    SW("ISBT128", "USERFNC1", kOff, ISBT128.availUserfnc1, kFamilyD),
    SW("ISBT128", "MERGEREAD", kOff, ISBT128.availMergeread, kFamilyD),
    SW("ISBT128", "MERGEADVANCED", kOff, ISBT128.availMergeadvanced, kFamilyD),
    SW("CODABAR", "READ", kOn, Codabar.availRead, kAllFamilies),
    SW("CODABAR", "READ_DIGIT_MIN", kOn, Codabar.availReadDigitMin, kAllFamilies),
    SW("CODABAR", "READ_DIGIT_MAX", kOn, Codabar.availReadDigitMax, kAllFamilies),
    SW("CODABAR", "CHECK_DIGIT", kOn, Codabar.availCheckDigit, kAllFamilies),
    SW("CODABAR", "CHECK_DIGIT_PERMIT", kOn, Codabar.availCheckDigitPermit, kAllFamilies),
    SW("CODABAR", "STARTSTOP_CODE", kOn, Codabar.availStartstopCode, kAllFamilies),
    SW("CODABAR", "CHECK_DIGIT_CALC", kOn, Codabar.availCheckDigitCalc, kAllFamilies),
    SW("CODABAR", "STARTSTOP_ENHANCE", kOn, Codabar.availStartstopEnhance, kAllFamilies),
    SW("CODABAR", "SEPARATE_READ", kOff, Codabar.availSeparateRead, kFamilyD | kFamilyA),
    SW("CODE39", "READ", kOn, Code39.availRead, kAllFamilies),
    SW("CODE39", "READ_DIGIT_MIN", kOn, Code39.availReadDigitMin, kAllFamilies),
    SW("CODE39", "READ_DIGIT_MAX", kOn, Code39.availReadDigitMax, kAllFamilies),
    SW("CODE39", "CHECK_DIGIT", kOn, Code39.availCheckDigit, kAllFamilies),
    SW("CODE39", "CHECK_DIGIT_PERMIT", kOn, Code39.availCheckDigitPermit, kAllFamilies),
    SW("CODE39", "STARTSTOP_CODE", kOn, Code39.availStartstopCode, kAllFamilies),
    SW("CODE39", "FULLASCII_CONVERT", kOn, Code39.availFullasciiConvert, kAllFamilies),
    SW("CODE39", "CODE32", kOn, Code39.availCode32, kAllFamilies),
    SW("CODE39", "C39MINDIGIT3", kOff, Code39.availC39mindigit3, kFamilyD),
    SW("INTERLEAVED_2_OF_5", "READ", kOn, Interleaved.availRead, kAllFamilies),
    SW("INTERLEAVED_2_OF_5", "READ_DIGIT_MIN", kOn, Interleaved.availReadDigitMin, kAllFamilies),
    SW("INTERLEAVED_2_OF_5", "READ_DIGIT_MAX", kOn, Interleaved.availReadDigitMax, kAllFamilies),
    SW("INTERLEAVED_2_OF_5", "CHECK_DIGIT", kOn, Interleaved.availCheckDigit, kAllFamilies),
    SW("INTERLEAVED_2_OF_5", "CHECK_DIGIT_PERMIT", kOn, Interleaved.availCheckDigitPermit,
       kAllFamilies),
    SW("STANDARD_2_OF_5", "READ", kOff, Standard.availRead, kAllFamilies),
    SW("STANDARD_2_OF_5", "READ_DIGIT_MIN", kOff, Standard.availReadDigitMin, kAllFamilies),
    SW("STANDARD_2_OF_5", "READ_DIGIT_MAX", kOff, Standard.availReadDigitMax, kAllFamilies),
    SW("STANDARD_2_OF_5", "CHECK_DIGIT", kOff, Standard.availCheckDigit, kAllFamilies),
    SW("STANDARD_2_OF_5", "CHECK_DIGIT_PERMIT", kOff, Standard.availCheckDigitPermit, kAllFamilies),
    SW("TRIGGER", "MODE", kOn, Triger.availMode, kAllFamilies),
    SW("TRIGGER", "BARCODE_REACT_LEVEL", kOn, Triger.availBarcodeReactLevel, kAllFamilies),
    SW("TRIGGER", "FULLPRESS", kOn, TrigerA.availFullpress, kFamiliesAB),
    SW("TRIGGER", "HALFPRESS", kOn, TrigerA.availHalfpress, kFamiliesAB),
    SW("TRIGGER", "BLUETOOTHCUT", kOff, TrigerA.availBluetoothcut, kFamilyA),
    SW("TRIGGER", "NG_ERRSEND", kOn, Triger.availNgErrsend, kAllFamilies),
    SW("TRIGGER", "HANDS_FREE", kOn, Triger.availHandsFree, kAllFamilies),
    SW("TRIGGER", "IFCHANGED", kOn, Triger.availIfchanged, kAllFamilies),
    SW("TRIGGER", "CONTINUOUS1", kOn, Triger.availContinuous1, kFamilyD),
    SW("TRIGGER", "CONTINUOUS2", kOn, Triger.availContinuous2, kFamilyD),
    SW("TRIGGER", "BARCODE_REACT_LEVEL_HIGH", kOff, Triger.availBarcodeReactLevelHigh,
       kAllFamilies),
    SW("TRIGGER", "NODRIVER", kOff, Triger.availNodriver, kAllFamilies),
    SW("TRIGGER", "CODELV", kOff, Triger.availCodelv, kFamilyD),
    SW("TRIGGER", "EXPOSURE", kOff, Triger.availExposure, kFamilyD),
    SW("TRIGGER", "TIMING", kOff, Triger.availTiming, kFamilyD),
    SW("TRIGGER", "BLUETOOTH_DISCON", kOff, Triger.availBluetoothDiscon, kFamilyD | kFamilyB),
    SW("TRIGGER", "AUTO_OFF_OFF", kOff, Triger.availAutoOffOff, kAllFamilies),
    SW("TRIGGER", "MOMENTARY_OFF", kOff, Triger.availMomentaryOff, kAllFamilies),
    SW("TRIGGER", "ALTERNATE_OFF", kOff, Triger.availAlternateOff, kAllFamilies),
    SW("TRIGGER", "AUTOPOWLEVEL", kOff, Triger.availAutopowlevel, kAllFamilies),
    SW("TRIGGER", "ONESHOT", kOff, Triger.availOneshot, kAllFamilies),
    SW("TRIGGER", "STAND_MODE", kOff, Triger.availStandMode, kAllFamilies),
    SW("TRIGGER", "INDIRECT", kOff, Triger.availIndirect, kFamilyD),
    SW("TRIGGER", "MOMENTARY_R", kOff, Triger.availMomentaryR, kAllFamilies),
    SW("TRIGGER", "AUTO_SENSE_OFF", kOff, Triger.availAutoSenseOff, kFamilyD),
    SW("TRIGGER", "CHANGE_STAND", kOff, Triger.availChangeStand, kAllFamilies),
    SW("TRIGGER", "EXTERNAL", kOff, Triger.availExternal, kFamilyD),
    SW("TRIGGER", "TSDISPCHANGE", kOff, Triger.availTsdispchange, kFamilyD),
    SW("TRIGGER", "TSLEVEL", kOff, Triger.availTslevel, kFamilyD),
    SW("TRIGGER", "TSMODE", kOff, Triger.availTsmode, kFamilyD),
    SW("TRIGGER", "HTLEVEL", kOff, Triger.availHtlevel, kFamilyD),
    SW("TRIGGER", "PRSNTMODE", kOff, Triger.availPrsntmode, kAllFamilies),
    SW("TRIGGER", "BLUETOOTH_AFTEROPERATION", kOff, Triger.availBluetoothAfteroperation,
       kFamilyD | kFamilyB),
    SW("MAGIC_KEY", "MAGIC_KEYCONTORL", kOn, Magickey.availMagicKeycontorl, kAllFamilies),
    SW("MAGIC_KEY", "MAGIC_READONOFFMODE", kOn, Magickey.availMagicReadonoffmode, kFamilyD),
    SW("MAGIC_KEY", "MAGIC_DATARETRANSMODE", kOff, Magickey.availMagicDataretransmode, kFamilyD),
    SW("MAGIC_KEY", "MAGIC_READONOFF_CONTONLY", kOff, Magickey.availMagicReadonoffContonly,
       kFamilyD),
    SW("MAGIC_KEY", "MAGIC_READCODECHMODE", kOff, Magickey.availMagicReadcodechmode, kFamilyD),
    SW("MAGIC_KEY", "MAGIC_MARKERSWMODE", kOff, Magickey.availMagicMarkerswmode, kFamilyD),
    SWD("MAGIC_KEY", "MAGIC_BARREADERCHMODE", kOff, Magickey.availMagicBarreaderchmode,
        kAllFamilies, kFamiliesAB, kOn),
    SWD("MAGIC_KEY", "MAGIC_AUTOSENSECHMODE", kOff, Magickey.availMagicAutosensechmode,
        kAllFamilies, kFamiliesAB, kOn),
    SW("MAGIC_KEY", "MAGIC_READCODEUPCEAN", kOn, FamilyA.availMagicReadcodeupcean, kFamiliesAB),
    SW("MAGIC_KEY", "MAGIC_SELCHTRANSMODE", kOff, Magickey.availMagicSelchtransmode, kFamilyD),
    SW("MAGIC_KEY", "IFCHANGED", kOff, Magickey.availIfchanged, kFamilyD),
    SW("MAGIC_KEY", "NODRIVER", kOff, Magickey.availNodriver, kFamilyD),
    SW("MAGIC_KEY", "KEYRESET", kOff, Magickey.availKeyreset, kFamilyD),
    SW("MAGIC_KEY", "BLUETOOTH_SLAVEMODETRANSITION", kOff,
       Magickey.availBluetoothSlavemodetransition, kFamilyD),
    SW("MAGIC_KEY", "BLUETOOTH_DISCON", kOff, Magickey.availBluetoothDiscon, kFamilyD),
    SW("MAGIC_KEY", "BLUETOOTH_AFTEROPERATION", kOff, Magickey.availBluetoothAfteroperation,
       kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "READ", kOn, Blv.availRead, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "BEEPER", kOn, Blv.availBeeper, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "VOLUME", kOn, Blv.availVolume, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "LED_DISP", kOn, Blv.availLedDisp, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "MARKER", kOn, Blv.availMarker, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR", kOn, Blv.availVibrator, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "PRE_OPERATION", kOn, Blv.availPreOperation, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "FREQUENCY", kOn, Blv.availFrequency, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "FREQUENCYM", kOn, Blv.availFrequencym, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "TIME", kOn, Blv.availTime, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "START_BL", kOn, Blv.availStartBl, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "BEEPEROFF", kOff, Blv.availBeeperoff, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_ENA", kOff, Blv.availVibratorEna, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_OK", kOff, Blv.availVibratorOk, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_NG", kOff, Blv.availVibratorNg, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_TRIGGER", kOff, Blv.availVibratorTrigger, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_STRENGTH", kOff, Blv.availVibratorStrength, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "VIBRATOR_STRENGTH_MIDIUM_ENABLE", kOff,
       Blv.availVibratorStrengthMidiumEnable, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "FINDME", kOff, Blv.availFindme, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "POWERLED", kOff, Blv.availPowerled, kFamilyD),
    SW("BEEPER/LED/VIBRATOR", "PATTERN", kOff, Blv.availPattern, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "SOUND_PATTERN", kOff, Blv.availSoundPattern, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "SOUND_VOLUME", kOff, Blv.availSoundVolume, kAllFamilies),
    SW("BEEPER/LED/VIBRATOR", "VIBRATORTOUCH", kOff, Blv.availVibratortouch, kFamilyD),
    SW("PREFIX/SUFFIX", "PREFIX", kOn, Psfix.availPrefix, kAllFamilies),
    SW("PREFIX/SUFFIX", "SUFFIX", kOn, Psfix.availSuffix, kAllFamilies),
    SW("PREFIX/SUFFIX", "PREFIX3", kOn, Psfix.availPrefix3, kAllFamilies),
    SW("PREFIX/SUFFIX", "SUFFIX3", kOn, Psfix.availSuffix3, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "TRANSMISSION", kOn, Markdig.availTransmission, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "TYPE", kOn, Markdig.availType, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "POSITION", kOn, Markdig.availPosition, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "DIGITS_TRANS", kOn, Markdig.availDigitsTrans, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "BCC_TRANS", kOn, Markdig.availBccTrans, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "HEADER", kOn, Markdig.availHeader, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "TERMINATOR", kOn, Markdig.availTerminator, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "CODETYPE2", kOn, FamilyA.availCodetype2, kFamiliesAB),
    SW("CODE_ID/CODE_LEN", "USERSELECT", kOn, Markdig.availUserselect, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "TERMINATORNONE", kOn, Markdig.availTerminatornone, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "TERMINATORNONE_R", kOn, Markdig.availTerminatornoneR, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "UPCEAN_ADDON_CODE", kOn, Markdig.availUpceanAddonCode, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "CODETYPE3", kOn, Markdig.availCodetype3, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "CODETYPE4", kOn, Markdig.availCodetype4, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "CODETYPEUSER", kOn, Markdig.availCodetypeuser, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "DIGITS4", kOn, Markdig.availDigits4, kAllFamilies),
    SW("CODE_ID/CODE_LEN", "USERCODEMARK4", kOff, Markdig.availUsercodemark4, kAllFamilies),
    SW("SCAN_ID", "SCAN_MODE", kOn, ScannerId.availScanMode, kAllFamilies),
    SW("READING_CONTROL", "MODE", kOn, Datacmp.availMode, kAllFamilies),
    SW("READING_CONTROL", "OBJECT", kOn, Datacmp.availObject, kAllFamilies),
    SW("READING_CONTROL", "PRESET_REGI", kOn, Datacmp.availPresetRegi, kAllFamilies),
    SW("READING_CONTROL", "START_POSITION", kOn, Datacmp.availStartPosition, kAllFamilies),
    SW("READING_CONTROL", "RESULT_TRANS", kOn, Datacmp.availResultTrans, kAllFamilies),
    SW("READING_CONTROL", "BLOCK_POSITION", kOn, Datacmp.availBlockPosition, kAllFamilies),
    SW("READING_CONTROL", "DIGIT", kOn, Datacmp.availDigit, kAllFamilies),
    SW("READING_CONTROL", "NEW_RESULT_TRANS", kOn, Datacmp.availNewResultTrans, kAllFamilies),
    SW("READING_CONTROL", "ANY_CODE", kOn, Datacmp.availAnyCode, kAllFamilies),
    SW("READING_CONTROL", "RETRY", kOn, Datacmp.availRetry, kAllFamilies),
    SW("READING_CONTROL", "TARGET", kOn, Datacmp.availTarget, kAllFamilies),
    SW("READING_CONTROL", "SCAN_LOCK", kOff, Datacmp.availScanLock, kAllFamilies),
    SW("ADF", "MODE", kOn, Adf.availMode, kAllFamilies),
    SW("ADF", "CUT_KIND", kOn, Adf.availCutKind, kAllFamilies),
    SW("ADF", "CUT_BLOCK", kOn, Adf.availCutBlock, kAllFamilies),
    SW("ADF", "COND_CODE", kOn, Adf.availCondCode, kAllFamilies),
    SW("ADF", "AI_SPRT", kOn, Adf.availAiSprt, kAllFamilies),
    SW("ADF", "AI_MODE", kOn, Adf.availAiMode, kAllFamilies),
    SW("ADF", "CUT_DIGIT", kOn, Adf.availCutDigit, kAllFamilies),
    SW("ADF", "VER", kOn, Adf.availVer, kAllFamilies),
    SW("ADF", "CHARCONV2", kOn, Adf.availCharconv2, kAllFamilies),
    SW("ADF", "OUTPUT_MODE", kOn, Adf.availOutputMode, kAllFamilies),
    SW("ADF", "DATA_SUBSTITUTE", kOn, Adf.availDataSubstitute, kAllFamilies),
    SW("ADF", "SUBSTITUTE_MODE", kOn, Adf.availSubstituteMode, kAllFamilies),
    SW("ADF", "SEPARATE_CNT", kOn, Adf.availSeparateCnt, kAllFamilies),
    SW("ADF", "SEPARATE_POS", kOn, Adf.availSeparatePos, kAllFamilies),
    SW("ADF", "OUT_ORDER", kOn, Adf.availOutOrder, kAllFamilies),
    SW("ADF", "CUT_TYPE", kOff, Adf.availCutType, kFamilyD),
    SW("ADF", "INCLUDE_STSP", kOff, Adf.availIncludeStsp, kFamilyD),
    SW("QR", "READ", kOn, QrCode.availRead, kAllFamilies),
    SW("QR", "VERSION", kOn, QrCode.availVersion, kAllFamilies),
    SW("QR", "READ_MICRO", kOn, QrCode.availReadMicro, kAllFamilies),
    SW("QR", "MICRO_VERSION", kOn, QrCode.availMicroVersion, kAllFamilies),
    SW("QR", "QR_EDIT", kOn, QrCode.availQrEdit, kAllFamilies),
    SW("QR", "READ_VEQA", kOn, QrCode.availReadVeqa, kAllFamilies),
    SW("QR", "UNMATCH", kOn, QrCode.availUnmatch, kAllFamilies),
    SW("QR", "ADMIN", kOn, QrCode.availAdmin, kAllFamilies),
    SW("QR", "OUTPUT", kOn, QrCode.availOutput, kAllFamilies),
    SW("QR", "EDITMODE1", kOn, QrCode.availEditmode1, kAllFamilies),
    SW("QR", "EDITMODE2", kOn, QrCode.availEditmode2, kAllFamilies),
    SW("QR", "EDITMODE3", kOn, QrCode.availEditmode3, kAllFamilies),
    SW("QR", "DCDQR_SLAENA", kOff, QrCode.availDcdqrSlaena, kAllFamilies),
    SW("QR", "SPQR", kOff, QrCode.availSpqr, kAllFamilies),
    SW("PDF", "READ", kOn, Pdf.availRead, kAllFamilies),
    SW("PDF", "MICROPDF", kOn, Pdf.availMicropdf, kAllFamilies),
    SW("PDF", "LOFTPDF", kOff, Pdf.availLoftpdf, kAllFamilies),
    SW("DATAMATRIX", "READ_SQUARE", kOn, DataMatrix.availReadSquare, kAllFamilies),
    SW("DATAMATRIX", "CODE_SQUARE", kOn, DataMatrix.availCodeSquare, kAllFamilies),
    SW("DATAMATRIX", "READ_RECT", kOn, DataMatrix.availReadRect, kAllFamilies),
    SW("DATAMATRIX", "CODE_RECT", kOn, DataMatrix.availCodeRect, kAllFamilies),
    SW("DATAMATRIX", "MULTIREAD", kOn, DataMatrix.availMultiread, kAllFamilies),
    SW("MAXICODE", "READ", kOn, MaxiCode.availRead, kAllFamilies),
    SW("OLV", "SQUARE_READ", kOff, oLV.availSquareRead, kAllFamilies),
    SW("OLV", "SQUARE_VER", kOff, oLV.availSquareVer, kAllFamilies),
    SW("OLV", "RECT_READ", kOff, oLV.availRectRead, kAllFamilies),
    SW("OLV", "RECT_VER", kOff, oLV.availRectVer, kAllFamilies),
    SW("OLV", "OLV_EDIT", kOff, oLV.availOlvEdit, kAllFamilies),
    SW("OLV", "EDITMODE1", kOff, oLV.availEditmode1, kAllFamilies),
    SW("OLV", "EDITMODE2", kOff, oLV.availEditmode2, kAllFamilies),
    SW("OLV", "EDITMODE3", kOff, oLV.availEditmode3, kAllFamilies),
    SW("AZTEC", "FULL_READ", kOff, Aztec.availFullRead, kAllFamilies),
    SW("AZTEC", "FULL_VER", kOff, Aztec.availFullVer, kAllFamilies),
    SW("AZTEC", "COMPACT_READ", kOff, Aztec.availCompactRead, kAllFamilies),
    SW("AZTEC", "COMPACT_VER", kOff, Aztec.availCompactVer, kAllFamilies),
    SW("AZTEC", "RUNES_READ", kOff, Aztec.availRunesRead, kAllFamilies),
    SW("Tessik", "READ", kOff, TessikCode.availRead, kFamilyD),
    SW("STACKED", "READ", kOn, Stacked.availRead, kAllFamilies),
    SW("STACKED", "BLOCK_NUM", kOn, Stacked.availBlockNum, kAllFamilies),
    SW("BARCODERDMODE", "READ", kOff, BarCodeRdrMode.availRead, kFamilyD),
    SW("WBREVERSAL", "READ", kOn, WbReversal.availRead, kAllFamilies),
    SW("WBREVERSAL", "INDIVISUAL_WBINVERSE", kOff, WbReversal.availIndivisualWbinverse, kFamilyD),
    SW("FRREVERSAL", "READ", kOn, FrReversal.availRead, kAllFamilies),
    SW("FRREVERSAL", "QRAUTOREVERSE", kOff, FrReversal.availQrautoreverse, kFamilyD),
    SW("FRREVERSAL", "INDIVISUAL_FBINVERSE", kOff, FrReversal.availIndivisualFbinverse, kFamilyD),
    SW("MARKERPOS", "READ", kOn, MarkerPos.availRead, kAllFamilies),
    SW("MARKERPOS", "MODE2", kOff, MarkerPos.availMode2, kFamilyD | kFamilyA),
    SW("PREPROCESS", "MODE", kOff, PreProcess.availMode, kFamilyD),
    SW("PREPROCESS", "AVEFILT", kOff, PreProcess.availAvefilt, kFamilyD),
    SW("CONSCURRNT", "MODE", kOn, ConsCurrent.availMode, kAllFamilies),
    SW("CONSCURRNT", "WAITECURRNT", kOn, ConsCurrent.availWaitecurrnt, kAllFamilies),
    SW("CONSCURRNT", "AUTOPWOFFTIME", kOn, ConsCurrent.availAutopwofftime, kAllFamilies),
    SW("RSS", "RSS14", kOn, Rss.availRss14, kAllFamilies),
    SW("RSS", "RSS14_STACKED", kOn, Rss.availRss14Stacked, kAllFamilies),
    SW("RSS", "RSS_DETAIL_14", kOn, Rss.availRssDetail14, kAllFamilies),
    SW("RSS", "RSS_DETAIL_STACKED", kOn, Rss.availRssDetailStacked, kAllFamilies),
    SW("RSS", "RSS_DETAIL_LIMIT", kOn, Rss.availRssDetailLimit, kAllFamilies),
    SW("RSS", "RSS_DETAIL_EXP", kOn, Rss.availRssDetailExp, kAllFamilies),
    SW("RSS", "RSS_DETAIL_EXP_STACKED", kOn, Rss.availRssDetailExpStacked, kAllFamilies),
    SW("RSS", "RSS_DETAIL", kOff, Rss.availRssDetail, kAllFamilies),
    SW("RSS", "RSS_DETAIL_LIMIT_TYPE", kOff, Rss.availRssDetailLimitType, kAllFamilies),
    SW("RSS", "READ_DIGIT_MIN", kOff, Rss.availReadDigitMin, kAllFamilies),
    SW("RSS", "READ_DIGIT_MAX", kOff, Rss.availReadDigitMax, kAllFamilies),
    SW("RSS", "FNC1", kOff, Rss.availFnc1, kAllFamilies),
    SW("COMPOSITE", "READ", kOn, Composite.availRead, kAllFamilies),
    SW("COMPOSITE", "FNC1", kOff, Composite.availFnc1, kAllFamilies),
    SW("COMPOSITE_UPC/EAN", "READ", kOn, Composite.availReadUpcean, kAllFamilies),
    SW("COMPOSITE_EAN128", "READ", kOn, Composite.availReadEan128, kAllFamilies),
    SW("COMPOSITE_RSS", "READ", kOn, Composite.availReadRss, kAllFamilies),
    SW("SP_DISPKEY", "NEWWRITE", kOn, Head.availNewwrite, kAllFamilies),
    SW("SP_DISPKEY", "CTRL_SHIFT_S", kOff, Head.availCtrlShiftS, kAllFamilies),
    SW("DECODE", "BARCODE", kOn, Decode.availBarcode, kAllFamilies),
    SW("DECODE", "QR", kOn, Decode.availQr, kAllFamilies),
    SW("DECODE", "PDF", kOn, Decode.availPdf, kAllFamilies),
    SW("DECODE", "DATAMATRIX", kOn, Decode.availDatamatrix, kAllFamilies),
    SW("DECODE", "MAXICODE", kOn, Decode.availMaxicode, kAllFamilies),
    SW("DECODE", "RSS", kOn, Decode.availRss, kAllFamilies),
    SW("DECODE", "DECOP", kOn, Decode.availDecop, kAllFamilies),
    SW("DECODE", "DCDLEVEL", kOff, Decode.availDcdlevel, kAllFamilies),
    SW("DECODE", "PEAKS", kOff, Decode.availPeaks, kAllFamilies),
    SW("DECODE", "METERING", kOff, Decode.availMetering, kAllFamilies),
    SW("DECODE", "EAN_MARGIN", kOff, Decode.availEanMargin, kFamilyD),
    SW("DECODE", "NW7_MARGIN", kOff, Decode.availNw7Margin, kFamilyD),
    SW("DECODE", "DECOP2", kOff, Decode.availDecop2, kAllFamilies),
    SW("DECODE", "DECOP3", kOff, Decode.availDecop3, kFamilyD | kFamilyA),
    // Family B has four options of the third set; the fifth keeps its start value.
    SWN("DECODE", "DECOP3", kOff, Decode.availDecop3, 4, kFamilyB),
    SW("DECODE", "TRYBAR", kOff, Decode.availTrybar, kAllFamilies),
    SW("DECODE", "METERRINGMODE3", kOff, Decode.availMeterringmode3, kFamilyD),
    SW("DECODE", "C39CHECKTIGHTSP", kOff, Decode.availC39checktightsp, kFamilyD),
    SW("DECODE", "BARDECFORMIRROR", kOff, Decode.availBardecformirror, kFamilyD),
    SW("DECODE", "FLGGDBARLESS", kOff, Decode.availFlggdbarless, kFamilyD),
    SW("DECODE", "GHOSTWEN", kOff, Decode.availGhostwen, kFamilyD),
    SW("DECODE", "ITFMGNLV", kOff, Decode.availItfmgnlv, kFamilyD),
    SW("DECODE", "MARKERLEVEL", kOff, Decode.availMarkerlevel, kFamilyD),
    SW("DECODE", "ADDON_GAP_NOCHK", kOff, Decode.availAddonGapNochk, kFamilyD),
    SW("DECODE", "NEWLABELING", kOff, Decode.availNewlabeling, kFamilyD),
    SW("DECODE", "WIDEBAR", kOff, DecodeA.availWidebar, kFamilyA),
    SW("DECODE", "QRPIXLESS", kOff, DecodeA.availQrpixless, kFamilyA),
    SW("DECODE", "LIGHT_AUTO2", kOff, DecodeA.availLightAuto2, kFamilyA),
    SW("DECODE", "FPDETECT_AUTO", kOff, DecodeA.availFpdetectAuto, kFamilyA),
    SW("DECODE", "LCDMODE2", kOff, DecodeA.availLcdmode2, kFamilyA),
    SW("READ2PREVNT", "TIME", kOn, Read2prevent.availTime, kAllFamilies),
    SW("READ2PREVNT", "READ2ENABLED", kOn, Read2prevent.availRead2enabled, kAllFamilies),
    SW("EXPOSURE", "MODE", kOn, ExpsrCtrl.availMode, kAllFamilies),
    SW("EXPOSURE", "EXPSRCTRL", kOn, ExpsrCtrl.availExpsrctrl, kAllFamilies),
    SW("EXPOSURE", "SHUTTERSPD", kOn, ExpsrCtrlA.availShutterspd, kFamiliesAB),
    SW("EXPOSURE", "GAIN", kOn, ExpsrCtrlA.availGain, kFamiliesAB),
    SW("EXPOSURE", "GAIN_DIGITAL", kOn, ExpsrCtrlA.availGainDigital, kFamiliesAB),
    SW("EXPOSURE", "OBCLAMP", kOn, ExpsrCtrlA.availObclamp, kFamiliesAB),
    SW("EXPOSURE", "EXPOSUREINF", kOn, ExpsrCtrlA.availExposureinf, kFamiliesAB),
    SW("EXPOSURE", "PREEXPOSURE", kOn, ExpsrCtrlA.availPreexposure, kFamiliesAB),
    SW("EXPOSURE", "PREEXP_MODE2", kOn, ExpsrCtrlA.availPreexpMode2, kFamiliesAB),
    SW("EXPOSURE", "LED", kOn, ExpsrCtrlA.availLed, kFamiliesAB),
    SW("EXPOSURE", "SENSOR", kOn, ExpsrCtrlA.availSensor, kFamiliesAB),
    SW("EXPOSURE", "TSHUTTERSPD", kOn, ExpsrCtrlA.availTshutterspd, kFamiliesAB),
    SW("DEBUGINF", "MODE", kOn, DebuginfOut.availMode, kAllFamilies),
    SW("DEBUGINF", "CODEPOS", kOn, DebuginfOut.availCodepos, kAllFamilies),
    SW("DEBUGINF", "CODEINF", kOn, DebuginfOut.availCodeinf, kAllFamilies),
    SW("DEBUGINF", "ERRCRRCTNUM", kOn, DebuginfOut.availErrcrrctnum, kAllFamilies),
    SW("DEBUGINF", "ERRNO", kOn, DebuginfOut.availErrno, kAllFamilies),
    SW("DEBUGINF", "RECOGCODE", kOn, DebuginfOut.availRecogcode, kAllFamilies),
    SW("READ_TIME", "READ_TIME", kOn, ReadingTime.availReadTime, kAllFamilies),
    SW("READ_TIME", "WATCH", kOn, ReadingTime.availWatch, kAllFamilies),
    SW("READ_TIME", "READ_TIMEOUT", kOn, ReadingTime.availReadTimeout, kAllFamilies),
    SW("OCR", "ISBN", kOn, Ocr.availIsbn, kAllFamilies),
    SW("OCR", "T", kOn, Ocr.availT, kAllFamilies),
    SW("OCR", "METHOD", kOn, Ocr.availMethod, kAllFamilies),
    SW("OCR", "PASSPORT", kOff, Ocr.availPassport, kFamilyD),
    SW("OCR", "READKIND", kOff, Ocr.availReadkind, kFamilyD),
    SW("OCR", "QUESTION", kOff, Ocr.availQuestion, kFamilyD),
    SW("OCR", "OUTPUT", kOff, Ocr.availOutput, kFamilyD),
    SW("OCR", "COUNTRYCHK", kOff, Ocr.availCountrychk, kFamilyD),
    SW("FMTSTACKED", "STFORMAT", kOn, Fmtstacked.availStformat, kAllFamilies),
    SW("FMTSTACKED", "STFORMATCODE", kOn, Fmtstacked.availStformatcode, kAllFamilies),
    SW("FMTSTACKED", "STMETHOD", kOn, Fmtstacked.availStmethod, kAllFamilies),
    SW("FMTSTACKED", "STCHKORDER", kOn, Fmtstacked.availStchkorder, kAllFamilies),
    SW("UO41_SERIAL", "BPS", kOn, UoSerial.availBps, kAllFamilies),
    SW("UO41_SERIAL", "PARITY", kOn, UoSerial.availParity, kAllFamilies),
    SW("UO41_SERIAL", "DATABIT", kOn, UoSerial.availDatabit, kAllFamilies),
    SW("UO41_SERIAL", "STOPBIT", kOn, UoSerial.availStopbit, kAllFamilies),
    SW("UO41_SERIAL", "CTS", kOn, UoSerial.availCts, kAllFamilies),
    SW("UO41_USBSERIAL", "CTS", kOn, UoUsbserial.availCts, kAllFamilies),
    SW("UO41_USBHID", "TYPE", kOn, UoUsbhid.availType, kAllFamilies),
    SW("UO41_USBHID", "TRANS_INTERVAL", kOn, UoUsbhid.availTransInterval, kAllFamilies),
    SW("UO41_USBHID", "CAPSLOCK", kOn, UoUsbhid.availCapslock, kAllFamilies),
    SW("UO41_USBHID", "CAPSMODE", kOn, UoUsbhid.availCapsmode, kAllFamilies),
    SW("UO41_USBHID", "NUMKEY", kOn, UoUsbhid.availNumkey, kAllFamilies),
    SW("UO41_USBHID", "SPECIFIC", kOn, UoUsbhid.availSpecific, kAllFamilies),
    SW("UO41_USBHID", "KANJIMODE", kOff, UoUsbhid.availKanjimode, kAllFamilies),
    SW("UO41_BLUETOOTH", "BLUETOOTH_MODE", kOn, UoBluetooth.availBluetoothMode, kAllFamilies),
    SW("UO41_BLUETOOTH", "BLUETOOTH_CONNECTDEV", kOn, UoBluetooth.availBluetoothConnectdev,
       kAllFamilies),
    SW("UO41_BLUETOOTH", "BLUETOOTH_REC_PACKET", kOn, UoBluetooth.availBluetoothRecPacket,
       kAllFamilies),
    SW("UO41_BLUETOOTH", "BLUETOOTH_BUFF_CLEAR", kOn, UoBluetooth.availBluetoothBuffClear,
       kAllFamilies),
    SW("UO41_BLUETOOTH", "BLUETOOTH_COMM_RV41", kOn, UoBluetooth.availBluetoothCommRv41,
       kAllFamilies),
    SW("UO41_HEADER_TERMINATOR", "HEADER", kOn, UoHeadTerm.availHeader, kAllFamilies),
    SW("UO41_HEADER_TERMINATOR", "TERMINATOR", kOn, UoHeadTerm.availTerminator, kAllFamilies),
    SW("CODE93", "READ", kOn, Code93.availRead, kAllFamilies),
    SW("CODE93", "READ_DIGIT_MIN", kOn, Code93.availReadDigitMin, kAllFamilies),
    SW("CODE93", "READ_DIGIT_MAX", kOn, Code93.availReadDigitMax, kAllFamilies),
    SW("READTARGET", "READ", kOn, ReadTarget.availRead, kAllFamilies),
    SW("READTARGET", "LCD", kOff, ReadTarget.availLcd, kAllFamilies),
    SW("READTARGET", "LIGHTALL", kOff, ReadTarget.availLightall, kFamilyD),
    SW("READTARGET", "FILTER", kOff, ReadTarget.availFilter, kFamilyD | kFamilyA),
    SW("CARDRESET", "TIME", kOn, Read2prevent.availCardResetTime, kAllFamilies),
    SW("LIGHT", "MODE", kOn, Light.availMode, kAllFamilies),
    SW("LIGHT", "ON_READ", kOff, Light.availOnRead, kFamilyD),
    SW("LIGHT", "TYPE2", kOff, Light.availType2, kFamilyD),
    SW("LIGHT", "ECO_MODE", kOff, Light.availEcoMode, kFamilyD),
    SW("LIGHT", "STANDBY_LIGHTING", kOff, Light.availStandbyLighting, kFamilyD),
    SW("LIGHT", "LIGHT_CONTROL_DISABLE", kOff, Light.availLightControlDisable, kFamilyD),
    SW("LIGHT", "VISIBLELVL", kOff, Light.availVisiblelvl, kFamilyD),
    SW("LIGHT", "VISIBLELVL2", kOff, Light.availVisiblelvl2, kFamilyD),
    SW("LIGHT", "LUMIMODE", kOff, Light.availLumimode, kFamilyD),
    // The other families read three lighting keys from their LED section.
    SW("LIGHTLED", "ON_READ", kOff, Light.availOnRead, kFamiliesAB),
    SW("LIGHTLED", "TYPE2", kOff, Light.availType2, kFamiliesAB),
    SW("LIGHTLED", "ECO_MODE", kOff, Light.availEcoMode, kFamiliesAB),
    SW("LIGHTLED", "READ", kOn, LightLED.availRead, kFamiliesAB),
    SW("BATTERY", "MODE", kOff, Battery.availMode, kFamilyD),
    SW("BATTERY", "CHK_BATTERY", kOff, Battery.availChkBattery, kFamilyD),
    SW("BATTERY", "DISP_BATTERY", kOff, Battery.availDispBattery, kFamilyD),
    SW("BATTERY", "BATTERY_TYPE", kOff, Battery.availBatteryType, kFamilyD),
    SW("GTIN", "READ", kOn, Gtin.availRead, kAllFamilies),
    SW("GTIN", "CHANGE0", kOn, Gtin.availChange0, kAllFamilies),
    SW("GTIN", "CHANGE1", kOn, Gtin.availChange1, kAllFamilies),
    SW("GTIN", "PI", kOn, Gtin.availPi, kAllFamilies),
    SW("GTIN", "CHANGE0_DISABLESELECT", kOff, Gtin.availChange0Disableselect, kAllFamilies),
    SW("GTIN", "CHANGE1_DISABLESELECT", kOff, Gtin.availChange1Disableselect, kAllFamilies),
    SW("IMAGECAPTURE", "MODE", kOff, ImgCapture.availMode, kFamilyD),
    SW("IMAGECAPTURE", "SOFTRIGER", kOff, ImgCapture.availSoftriger, kFamilyD),
    SW("DECODE_TEST_MODE", "TEST_MODE", kOff, DcdTestMode.availTestMode, kAllFamilies),
    SW("DECODE_TEST_MODE", "AREA", kOff, DcdTestMode.availArea, kAllFamilies),
    SW("SOUND_DL", "MODE", kOff, SoundDL.availMode, kAllFamilies),
    SW("ADDITIONAL_AI", "AI7003", kOff, Head.availAi7003, kAllFamilies),
    SW("TCHANDGO", "READ", kOff, TchAndGo.availRead, kAllFamilies),
    SW("AUTO_SENSE_LEVEL", "MODE", kOff, AutoSenseLevel.availMode, kAllFamilies),
    SW("SPOPTION", "MODE", kOff, Option.availMode, kAllFamilies),
    SW("SPUSB", "USB_SUSPENDED", kOn, SpUsb.availUsbSuspended, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_DISCONNECT", kOn, SpUsb.availUsbDisconnect, kFamilyD | kFamilyA),
    SW("SPUSB", "MODE", kOff, SpUsb.availMode, kAllFamilies),
    SW("SPUSB", "NOISE", kOff, SpUsb.availNoise, kFamilyB),
    SW("SPUSB", "SPUSB_SIMPLEMODE", kOff, SpUsb.availSpusbSimplemode, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_DEFAULT", kOff, SpUsb.availUsbDefault, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_ADDRESS", kOff, SpUsb.availUsbAddress, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_CONFIGURED", kOff, SpUsb.availUsbConfigured, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_TRANSFER", kOff, SpUsb.availUsbTransfer, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_WAITTIME", kOff, SpUsb.availUsbWaittime, kFamilyD | kFamilyA),
    SW("SPUSB", "USB_RESET", kOff, SpUsb.availUsbReset, kFamilyD | kFamilyA),
    SW("SPUSB", "SPIF", kOff, SpUsb.availSpif, kAllFamilies),
    SW("SPUSB", "SPIF_T", kOff, SpUsb.availSpifT, kAllFamilies),
    SW("SPUSB", "SPIF_T4", kOff, SpUsb.availSpifT4, kFamilyD),
    SW("SPUSB", "SPIF_N", kOff, SpUsb.availSpifN, kAllFamilies),
    SW("SPUSB", "SPIF_S", kOff, SpUsb.availSpifS, kAllFamilies),
    SW("SPUSB", "SPIF_HIDPOS", kOff, SpUsb.availSpifHidpos, kFamilyD),
    SW("TEC", "MODE", kOff, Tec.availMode, kAllFamilies),
    SW("DIR_RESTRICT", "MODE", kOff, DirRestrict.availMode, kAllFamilies),
    SW("CODEINFO", "MODE", kOff, CodeInfo.availMode, kAllFamilies),
    SW("CODEINFO", "CODESKEW", kOff, CodeInfo.availCodeskew, kAllFamilies),
    SW("CODEINFO", "CODEPOS", kOff, CodeInfo.availCodepos, kAllFamilies),
    SW("ADDFUNC2", "MODE", kOff, Head.availAddFunc2, kAllFamilies),
    SWD("OUTPUT", "READ", kOff, OutPut.availRead, kAllFamilies, kFamiliesAB, kOn),
    SW("OUTPUT", "READ", kOn, OutData.availRead, kFamiliesAB),
    SW("VOLTAGE", "READ", kOff, Voltage.availRead, kFamilyD),
    SW("MENU", "MENUSET", kOff, Menu.availMenuset, kFamilyD),
    SW("MLTCODEREAD", "MODE", kOff, MltCodeRead.availMode, kFamilyD),
    SW("MLTCODEREAD", "OLV", kOff, MltCodeRead.availOlv, kFamilyD),
    SW("MLTCODEREAD", "PDF", kOff, MltCodeRead.availPdf, kFamilyD),
    SW("MLTCODEREAD", "DATAMATRIX", kOff, MltCodeRead.availDatamatrix, kFamilyD),
    SW("MLTCODEREAD", "MAXICODE", kOff, MltCodeRead.availMaxicode, kFamilyD),
    SW("MLTCODEREAD", "AZTEC", kOff, MltCodeRead.availAztec, kFamilyD),
    SW("MLTCODEREAD", "CODE32", kOff, MltCodeRead.availCode32, kFamilyD),
    SW("MLTCODEREAD", "COMPOSITE", kOff, MltCodeRead.availComposite, kFamilyD),
    SW("MLTCODEREAD", "OVERLAP", kOff, MltCodeRead.availOverlap, kFamilyD),
    // Sections of the imaging, DPM and read-mode pages.
    SW("rMQR", "READ", kOff, rMQR.availRead, kFamilyA),
    SW("rMQR", "V_VERSION", kOff, rMQR.availVVersion, kFamilyA),
    SW("rMQR", "H_VERSION", kOff, rMQR.availHVersion, kFamilyA),
    SW("HIGHDPEED", "READ", kOn, HighSpeed.availRead, kFamiliesAB),
    SW("EXPAND", "READ", kOff, Expand.availRead, kFamiliesAB),
    SW("IMAGEPROCESS", "READ", kOff, ImageProcess.availRead, kFamiliesAB),
    SW("IMAGEPROCESS", "IMGPROC2", kOff, ImageProcess.availImgproc2, kFamiliesAB),
    SW("IMAGEPROCESS", "AVEFILT", kOff, ImageProcess.availAvefilt, kFamiliesAB),
    TX("IMAGEPROCESS", "SELECT", kOff, kOnOff, "ImageProcess.select", kFamiliesAB,
       s.ImageProcess.select = text == kOn ? 1 : 0),
    SW("FILTER", "READ", kOn, Filter.availRead, kFamiliesAB),
    ModelKey{"AD_CHANGE", "READ", kOn, KeyKind::Switch, "ADChange.availRead",
             ByteField{[](SETTINGS& s) {
                         // The cast picks the ADChangeAvail part of ADChange, and the count is the
                         // size of that part and not of all of ADChange, so one READ key sets
                         // every flag in it. BYTES takes a member path and has no place for a
                         // cast, hence the row written out in full. ADChangeAvail must hold
                         // one-byte flags only: a four-byte number in it would become 0x01010101,
                         // that is 16843009, when the switch is on.
                         return reinterpret_cast<uint8_t*>(
                             &static_cast<ADChangeAvail&>(s.ADChange));
                       },
                       static_cast<int>(sizeof(ADChangeAvail))},
             nullptr, kFamiliesAB},
    SW("READ_MODE", "READ", kOn, ReadMode.availRead, kFamiliesAB),
    SW("DPM", "MAGIC_AUTOSENSEDPM", kOff, FamilyA.availMagicAutosensedpm, kFamiliesAB),
    // Family B's trigger page keeps a copy of its own.
    SW("DPM", "MAGIC_AUTOSENSEDPM", kOff, TrigerA.availMagicAutosensedpm, kFamilyB),
    SW("DPM", "BINARY_ENA", kOff, Binary.availBinaryEna, kFamiliesAB),
    SW("DPM", "EXPCTRL_ENA", kOff, Expctrl.availExpctrlEna, kFamiliesAB),
    SW("DPM", "RDMDDPM_ENA", kOff, DpmRdMd.availRdmddpmEna, kFamiliesAB),
    SW("DPM_SET", "DOOMLIGHT", kOff, ProLight.availDoomlight, kFamiliesAB),
    SW("DPM_SET", "RINGLIGHT", kOff, ProLight.availRinglight, kFamiliesAB),
    SW("DPM_SET", "EXPOSE", kOff, ProLight.availExpose, kFamiliesAB),
    SW("DPM_SET", "DPMFILTER", kOff, DpmFilter.availDpmfilter, kFamiliesAB),
};

#undef TX
#undef OK
#undef SWD
#undef SWN
#undef SW
#undef BYTES

}  // namespace

// Gives the rows of all families in table order, so the caller has to test `families` for each
// row. The span copies nothing and stays valid while the program runs, as the table is a
// namespace-scope constant. The table itself cannot be named outside this source, so other code
// reaches the rows through this function.
std::span<const ModelKey> ModelKeyCatalogue() { return kCatalogue; }

}  // namespace tarnel
