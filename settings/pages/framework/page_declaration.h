#pragma once
// What a setting page declares about itself. One mechanism (FramePage) turns
// these declarations into the six page operations; a page class adds only
// small hooks for what is particular to it.
#include <vector>

#include "settings/pages/framework/field_ref.h"

namespace tarnel {

// Control ids shared by the symbology pages.
namespace ctl {
inline constexpr int kReadingGroup = 1139;
inline constexpr int kDisabled = 1045;
inline constexpr int kEnabled = 1046;
inline constexpr int kNoteBox = 1190;
inline constexpr int kMinDigits = 1070;
inline constexpr int kMaxDigits = 1071;
inline constexpr int kLengthGroup = 1144;
inline constexpr int kMinLabel = 1145;
inline constexpr int kMaxLabel = 1146;
inline constexpr int kNoteStatic = 1147;
}  // namespace ctl

enum class ControlKind { GroupBox, Radio, CheckBox, Combo, NumberBox, CellsBox, Static, NoteBox };

// A control of the page's layout; place and size in dialog units.
struct ControlDecl {
  int id;
  ControlKind kind;
  int textId;  // caption set by SetTexts; 0: none
  int x, y, w, h;
  int maxChars = 0;  // number boxes: text limit
};

// Radios in tab order; the value is the position of the selected one.
struct RadioGroupBinding {
  std::vector<int> radioIds;
  FieldRef field;
};

struct CheckBinding {
  int id;
  FieldRef field;
};

struct ComboBinding {
  int id;
  FieldRef field;
  std::vector<int> itemTextIds;
};

// A number box; its fallback value is the field in the model-default copy.
struct NumberBinding {
  int id;
  FieldRef field;
  int low, high;
};

// A minimum/maximum pair of number boxes (both also declared as NumberBinding).
struct DigitPairBinding {
  int minId, maxId;
};

struct CellsBinding {
  int id;
  CellsRef cells;
};

// Caption chosen by the link type (0 USB, 1 RS-232C, 2 Bluetooth).
struct LinkCaptionRule {
  int id;
  int textIdByLink[3];
};

// Controls enabled (or shown) when any of the availability bytes is on.
struct AvailRule {
  std::vector<int> ids;
  std::vector<AvailRef> anyOf;
};

// A click on the control puts this explanation into the note box (0 empties it).
struct NoteRule {
  int id;
  int textId;
};

// A reading on/off pair: "Disabled" is refused while another setting uses
// the code type; "Enabled" turns the page icon on.
struct ReadingRule {
  int disabledId, enabledId;
  int codeType;
  FieldRef reading;
  int offValue = 0;             // the value meaning "not read"
  bool commitOnEnable = false;  // linear symbologies re-check the 2 of 5 minimums
};

enum class AvailMode { Grey, Hide };

struct PageSpec {
  int pageIndex;
  const char* className;
  int dialogId;
  int widthDu, heightDu;
  std::vector<ControlDecl> controls;
  std::vector<RadioGroupBinding> radios;
  std::vector<CheckBinding> checks;
  std::vector<ComboBinding> combos;
  std::vector<NumberBinding> numbers;
  std::vector<DigitPairBinding> digitPairs;
  std::vector<CellsBinding> cells;
  std::vector<LinkCaptionRule> linkCaptions;
  AvailMode availMode = AvailMode::Grey;
  std::vector<AvailRule> avail;
  std::vector<NoteRule> notes;
  std::vector<ReadingRule> readings;
  bool keyboardFilter = true;
};

// Tree icon of a page from a record: on when the sum of the readings is not 0
// (or, with onWhenZero, when it is 0).
struct IconRule {
  std::vector<FieldRef> sumOf;
  bool onWhenZero = false;
  bool IsOn(const SETTINGS& s) const {
    int sum = 0;
    for (const auto& f : sumOf) sum += f.get(s);
    return onWhenZero ? sum == 0 : sum != 0;
  }
};

}  // namespace tarnel
