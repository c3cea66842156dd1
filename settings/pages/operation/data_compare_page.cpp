// Data comparison page: verification reading, where each read code is
// compared with master data registered beforehand (n-point) or read just
// before (2-point), over a range of characters or one comma-separated block.
// The mode decides which groups are shown; preset registration decides
// whether the master data is typed, read from a file or left to the reader.
#include <algorithm>
#include <any>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "settings/core/checks/code_reading_switch.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/preset_file.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/operation/code_type_lists.h"
#include "settings/pages/operation/data_compare_dialogs.h"
#include "settings/pages/operation/data_compare_rules.h"
#include "settings/pages/symbology/symbology_page_of.h"

namespace tarnel {
namespace {

using CharCells = std::vector<CHAR_CELL>;
using DC = DatacmpValues;

// The rules binding uses two of these fields directly as well: it reads kMode, where 1 is n-point
// and 2 is 2-point, and writes kRange, where 0 compares code type and data and 1 compares data
// only.
constexpr auto kMode = Field<&SETTINGS::Datacmp, &DC::mode>();
constexpr auto kObject = Field<&SETTINGS::Datacmp, &DC::target>();
constexpr auto kStart = Field<&SETTINGS::Datacmp, &DC::startPosition>();
constexpr auto kDigits = Field<&SETTINGS::Datacmp, &DC::charCount>();
constexpr auto kBlock = Field<&SETTINGS::Datacmp, &DC::blockPosition>();
constexpr auto kReport = Field<&SETTINGS::Datacmp, &DC::report>();
constexpr auto kWhenOk = Field<&SETTINGS::Datacmp, &DC::whenOk>();
constexpr auto kWhenNg = Field<&SETTINGS::Datacmp, &DC::whenNg>();
constexpr auto kRetry = Field<&SETTINGS::Datacmp, &DC::retryAfterFail>();
constexpr auto kRange = Field<&SETTINGS::Datacmp, &DC::range>();
constexpr auto kScanLock = Field<&SETTINGS::Datacmp, &DC::scanLock>();

// The capacity in cells, with one cell for each CP932 byte of typed text. The kept cells, the
// record's presetData and the file check all use this size.
constexpr int kPresetCells = 99;

constexpr int kRegular = 1111, kNPoint = 1112, kTwoPoint = 1113;
constexpr int kStringCheck = 1114, kBlockCheck = 1118;
constexpr int kPresetOn = 1014;
constexpr int kCodeType = 1116, kPresetText = 1015, kFileName = 1220;
constexpr int kReadFile = 1186, kClear = 1044;
constexpr int kTypeAndData = 1285, kDataOnly = 1286;
// The number is also the id of the preset group's frame. It serves here as a key for a kept value,
// so nothing else may keep a value under that frame's id.
constexpr int kFallback = 1155;  // kept: the code type a shown "Any Code" stands for

constexpr int kVerificationGroup = 1130;
constexpr int kObjectControls[] = {1156, kStringCheck, kBlockCheck};
constexpr int kStartControls[] = {1131, 1017};
constexpr int kDigitControls[] = {1132, 1016};
constexpr int kBlockControls[] = {1217, 1018};
constexpr int kOldReport[] = {1133, 1067, 1068, 1069, 1070};
constexpr int kNewReport[] = {1291, 1296, 1298, 1002, 1003};
constexpr int kPresetSwitch[] = {1154, kPresetOn};
constexpr int kPresetControls[] = {1155, kCodeType, kPresetText, kFileName, kReadFile, kClear};
constexpr int kRetryControls[] = {1292, 1283, 1284};
constexpr int kRangeControls[] = {1293, kTypeAndData, kDataOnly};
constexpr int kScanLockControls[] = {1321, 1006, 1007};

constexpr int kDesignateCode = 10526, kRegisterPreset = 10548, kFileNotRead = 10546;
constexpr int kPathTooLong = 10595, kDataCompareDeleteQuestion = 10064;

void SetNote(PageControls& c, int textId) {
  c.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

// The folder is left out; paths from either kind of system are cut.
std::string FileNameOf(const std::string& path) {
  // For example, "/data/preset1.txt" gives "preset1.txt". A path without a separator is returned
  // whole, and one that ends in a separator gives an empty name.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the page keeps beside its controls: the preset cells, the preset
// file path and the names of the code-type list.
CharCells& PresetCells(PageControls& c) {
  // Creates a cleared set of cells on first use, so callers need no test for a missing one. The
  // reference points into the kept value and becomes invalid when that value is replaced, as Load
  // does.
  std::any& kept = c.Kept(kPresetText);
  if (!std::any_cast<CharCells>(&kept)) {
    CharCells cells(kPresetCells);
    ClearCharCells(cells.data(), kPresetCells);
    kept.emplace<CharCells>(std::move(cells));
  }
  return *std::any_cast<CharCells>(&kept);
}
std::string& PresetPath(PageControls& c) {
  std::any& kept = c.Kept(kFileName);
  if (!std::any_cast<std::string>(&kept)) kept = std::string();
  return *std::any_cast<std::string>(&kept);
}
const std::vector<std::string>* CodeNames(PageControls& c) {
  // The result is null until FillCodeList has run once, and both users of the names test for that.
  return std::any_cast<std::vector<std::string>>(&c.Kept(kCodeType));
}

// Looking at the first cell is enough, because an end mark there means that no data precedes it.
bool HasPresetCells(PageControls& c) { return PresetCells(c)[0].code != kCellEnd; }
void ClearPresetCells(PageControls& c) { ClearCharCells(PresetCells(c).data(), kPresetCells); }

// The chosen code type as a row of the full list, -1 for none.
int ChosenCode(PageContext& ctx) {
  // A list position cannot serve as a code type, since rows the model does not read are missing
  // from the list. The position gives the shown name, and the name is looked up in the full list.
  const auto* names = CodeNames(ctx.controls);
  const int index = ctx.controls.Index(kCodeType);
  if (!names || index < 0 || index >= static_cast<int>(names->size())) return kCodeTypeNone;
  return FindCodeNameIndex(ctx.host.Profile(), (*names)[index]);
}

// The cells hold CP932 bytes while the controls work in UTF-8. PresetTyped makes the opposite
// conversion before it fills the cells.
std::string PresetTextOf(const CharCells& cells) {
  return plat::Cp932ToUtf8(CharCellsToRawText(cells.data(), kPresetCells));
}

void Tell(PageContext& ctx, plat::MsgKind kind, int textId, const std::string& text) {
  ShowResMessage(ctx.Ui(), kind, textId, text);
}
void Tell(PageContext& ctx, plat::MsgKind kind, int textId) {
  Tell(ctx, kind, textId, LoadResString(textId));
}

// The mode, preset registration, the code type and the preset data with
// their rules, and the page's checks.
class DataCompareRulesBinding : public Binding {
 public:
  explicit DataCompareRulesBinding(const DataCompareForm& form) : form_(form) {}
  std::vector<int> Controls() const override {
    return {kVerificationGroup, kPresetOn, kCodeType, kPresetText, kFileName, kReadFile, kClear};
  }
  std::vector<int> TextIds() const override {
    return {11391,           11392,
            10574,           10575,
            10576,           kDesignateCode,
            kRegisterPreset, kFileNotRead,
            kPathTooLong,    kDataCompareDeleteQuestion,
            10588,           10587};
  }

  // The old fallback is reset before SelectCode, which may set a new one for this record.
  // SelectCode looks in the names that FillCodeList kept, so without a filled list it chooses
  // nothing. The preset cells and the path must both be in place before ShowPreset, because the
  // path decides whether the typed text is shown.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const auto& d = s.Datacmp;
    c.SetChecked(kPresetOn, d.presetOn != 0);
    c.Kept(kFallback).reset();
    SelectCode(ctx, d.presetCode, d.availAnyCode != 0);
    CharCells cells(d.presetData, d.presetData + kPresetCells);
    c.Kept(kPresetText) = cells;
    // The length is bounded by the array, so a path that fills the field without a terminating
    // zero is still read correctly.
    PresetPath(c) = std::string(d.presetFile, strnlen(d.presetFile, sizeof d.presetFile));
    ShowPreset(c);
    if (d.availMode) SetNote(c, d.mode == 1 || d.mode == 2 ? ModeNote(ctx, d.mode) : 0);
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // PresetCells would otherwise create an empty set here, and storing it would wipe the preset
    // in the record.
    if (!c.Kept(kPresetText).has_value()) return;  // nothing loaded yet
    auto& d = s.Datacmp;
    // The mode comes from the record being filled, not from the radios. The mode radios must
    // therefore have stored their value already, and they stand before this binding in the page's
    // list.
    const bool nPoint = kMode.get(s) == 1;
    const bool presetMode =
        nPoint || (kMode.get(s) == 2 && form_.presetInTwoPoint && form_.presetInTwoPoint(ctx));
    // The tick can outlast a change of mode, so the mode is tested as well. A box still ticked
    // when regular reading is chosen is stored as 0.
    d.presetOn = presetMode && c.Checked(kPresetOn) ? 1 : 0;
    const int* kept = std::any_cast<int>(&c.Kept(kFallback));
    // Keeps an untouched record unchanged. If it came with code type -1 and the list shows "Any
    // Code" in its place, -1 is written back. Once the user picks an entry, Changed drops the kept
    // value and the chosen row is stored.
    const int code = kept && ChosenCode(ctx) == kAnyCode ? *kept : ChosenCode(ctx);
    d.presetCode = code;
    const CharCells& cells = PresetCells(c);
    std::copy(cells.begin(), cells.end(), d.presetData);
    const std::string& path = PresetPath(c);
    std::memset(d.presetFile, 0, sizeof d.presetFile);
    // One byte less than the field is copied at most. Together with the zero fill before it, this
    // leaves a terminating zero after even the longest path.
    std::memcpy(d.presetFile, path.data(), std::min(path.size(), sizeof d.presetFile - 1));
    // A preset that names its code type compares the code type too. The
    // range follows the code type the list shows, as the radios do: "Any
    // Code" shown for a record without one is "Any Code" here as well.
    if (nPoint && d.presetOn && (!form_.rangeFromPreset || form_.rangeFromPreset(ctx))) {
      // This overrides what the range radios stored, so it has to come after them. "Any Code"
      // gives 1, data only, and a named code type gives 0, code type and data.
      kRange.set(s, ChosenCode(ctx) == kAnyCode ? 1 : 0);
      if (form_.rangeFromPreset) SetRange(ctx);
    }
  }

  // Works out the visible groups from the radios and the preset box as they stand now, not from
  // the stored mode. The code list is refilled first from the passed record, while the report form
  // and the scan lock follow the current record's flags.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    FillCodeList(passed, ctx);
    const bool state = c.Checked(kNPoint) || c.Checked(kTwoPoint);
    const bool twoPoint = c.Checked(kTwoPoint);
    const bool preset = c.Checked(kPresetOn);
    c.SetVisible(kVerificationGroup, state);
    const bool newReport = current.Datacmp.availNewResultTrans != 0;
    // The two report forms occupy the same place, so opposite conditions are used and at most one
    // of them shows.
    ShowControls(c, kOldReport, state && !newReport);
    ShowControls(c, kNewReport, state && newReport);
    ShowControls(c, kPresetSwitch, state && !twoPoint);
    ShowControls(c, kRetryControls, state && twoPoint);
    ShowControls(c, kObjectControls, state);
    // The start position and the block number share one place, so each branch hides what the other
    // shows. The digit count also goes away in n-point mode with a registered preset. If neither
    // radio is checked, these groups stay as they were.
    if (c.Checked(kStringCheck)) {
      ShowControls(c, kStartControls, state);
      ShowControls(c, kDigitControls, state && !(preset && c.Checked(kNPoint)));
      ShowControls(c, kBlockControls, false);
    } else if (c.Checked(kBlockCheck)) {
      ShowControls(c, kStartControls, false);
      ShowControls(c, kDigitControls, false);
      ShowControls(c, kBlockControls, state);
    }
    ShowControls(c, kPresetControls, state && preset && !twoPoint);
    // A registered preset decides the range itself.
    ShowControls(c, kRangeControls, state);
    // The range stays visible but cannot be changed while a preset applies. With the preset box
    // ticked in n-point mode it is disabled; in 2-point mode the tick does not count, and the
    // model's availTarget flag alone decides.
    EnableControls(c, kRangeControls, passed.Datacmp.availTarget && !(preset && !twoPoint));
    ShowControls(c, kScanLockControls, state && current.Datacmp.availScanLock != 0);
  }

  // Keeps the note, the code type, the preset and the range in step with what the user does. The
  // radio cases first test that the radio is checked, so a report from one that has just lost its
  // mark changes nothing.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    switch (id) {
      case kRegular:
        if (c.Checked(id)) SetNote(c, 0);
        break;
      case kNPoint:
      case kTwoPoint:
        if (!c.Checked(id)) break;
        // The code type is tested before the form may tick the preset box, so a code type that is
        // not read is dropped together with its preset data first.
        DropCodeNotRead(ctx, ChosenCode(ctx));
        if (id == kNPoint && form_.ticksPresetOnNPoint && form_.ticksPresetOnNPoint(ctx))
          c.SetChecked(kPresetOn, true);
        SetNote(c, ModeNote(ctx, id == kNPoint ? 1 : 2));
        break;
      case kStringCheck:
        if (c.Checked(id)) SetNote(c, 10574);
        break;
      case kBlockCheck:
        if (c.Checked(id)) SetNote(c, 10575);
        break;
      case kPresetOn:
        if (c.Checked(id)) {
          const SETTINGS& s = ctx.host.CurrentSettings();
          DropCodeNotRead(ctx, s.Datacmp.availAnyCode ? kAnyCode : ChosenCode(ctx));
          if (form_.rangeFollowsChoice) SetRange(ctx);
          SetNote(c, 10576);
        } else {
          if (form_.rangeOnClear && form_.rangeOnClear(ctx)) SetRange(ctx);
          SetNote(c, 0);
        }
        break;
      case kCodeType:
        c.Kept(kFallback).reset();
        CodeTypeChanged(ctx, form_.rangeFollowsChoice);
        break;
      case kPresetText:
        PresetTyped(ctx);
        break;
      case kReadFile:
        ReadPresetFromFile(ctx);
        break;
      case kClear:
        ClearPreset(ctx);
        break;
    }
  }

  // Reading is switched on when the focus leaves the list, not at each change, so stepping past an
  // entry does not switch on its reading. Validate does the same again for the final choice.
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == kCodeType) SwitchReadingOn(ctx);
  }

  // With a preset in use, a code type must be chosen before the data is asked for. A false result
  // returns before the commit, so the page's values are not committed in that case.
  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if ((c.Checked(kNPoint) || c.Checked(kTwoPoint)) && c.Checked(kPresetOn)) {
      SwitchReadingOn(ctx);
      if (ChosenCode(ctx) == kCodeTypeNone) {
        Tell(ctx, plat::MsgKind::Error, kDesignateCode);
        return false;
      }
      const bool nPoint = c.Checked(kNPoint);
      // Unless the form has a rule of its own, only n-point mode demands data. Typed cells or a
      // file path will do, since only one of the two is kept at a time.
      const bool needsData = form_.needsPresetData ? form_.needsPresetData(ctx, nPoint) : nPoint;
      if (needsData && !HasPresetCells(c) && PresetPath(c).empty()) {
        Tell(ctx, plat::MsgKind::Error, kRegisterPreset);
        return false;
      }
    }
    // The number boxes are checked after this, by their own bindings.
    return ctx.host.CommitCurrentPage();
  }

  // Fills a record that varies with the shift. In n-point mode, shift 0 gives a ticked preset, the
  // character A and no file; shift 1 gives no tick, the character B and a file path. From 26 on
  // the letters start again. The range is set to 0 with a ticked preset because Store would write
  // the same for a record without a code type.
  void Sample(SETTINGS& s, int shift) const override {
    auto& d = s.Datacmp;
    d.presetOn = kMode.get(s) == 1 && shift % 2 == 0;
    d.presetCode = kCodeTypeNone;  // a list without entries chooses none
    if (d.presetOn) kRange.set(s, 0);
    ClearCharCells(d.presetData, kPresetCells);
    SetCellText(d.presetData[0], std::string(1, static_cast<char>('A' + shift % 26)));
    d.presetData[0].code = 'A' + shift % 26;
    const std::string path = shift % 2 ? "/data/preset1.txt" : "";
    std::memset(d.presetFile, 0, sizeof d.presetFile);
    std::memcpy(d.presetFile, path.data(), path.size());
  }

 private:
  int ModeNote(PageContext& ctx, int mode) const {
    if (form_.modeNote) return form_.modeNote(ctx, mode);
    return mode == 1 ? 11391 : 11392;
  }

  // The list takes the model's code types; it is refilled (losing its
  // choice) only when they change.
  void FillCodeList(const SETTINGS& passed, PageContext& ctx) const {
    // A form without a list function of its own gets the data verification list.
    auto list = form_.codeNames ? form_.codeNames : &VerificationCodeNames;
    std::vector<std::string> names = list(ctx.host.Profile(), passed);
    const auto* shown = CodeNames(ctx.controls);
    if (shown && *shown == names) return;
    ctx.controls.SetItems(kCodeType, names);
    ctx.controls.SetIndex(kCodeType, -1);  // a filled list would choose its first entry
    // The names are moved only after SetItems has used them. Keeping them also lets the next call
    // see that the list is unchanged and leave the user's choice alone.
    ctx.controls.Kept(kCodeType) = std::move(names);
  }

  // Searches by name because the shortened list has other positions than the full one. If the code
  // type has no entry and the model offers "Any Code", that entry is shown and the real code is
  // kept aside for Store. Without either match the choice is cleared.
  static void SelectCode(PageContext& ctx, int code, bool anyCode) {
    const auto* names = CodeNames(ctx.controls);
    int index = -1;
    if (names) {
      const std::string name(CodeTypeName(ctx.host.Profile(), code));
      for (size_t i = 0; i < names->size() && index < 0 && !name.empty(); ++i)
        if ((*names)[i] == name) index = static_cast<int>(i);
      if (index < 0 && anyCode) {
        const std::string any(CodeTypeName(ctx.host.Profile(), kAnyCode));
        for (size_t i = 0; i < names->size() && index < 0; ++i)
          if ((*names)[i] == any) index = static_cast<int>(i);
        // Shown for a record without a code type, which it keeps until
        // the user chooses.
        if (index >= 0) ctx.controls.Kept(kFallback) = code;
      }
    }
    ctx.controls.SetIndex(kCodeType, index);
  }

  // The typed preset, or nothing while a preset file is set.
  static void ShowPreset(PageControls& c) {
    const std::string& path = PresetPath(c);
    c.SetText(kPresetText, path.empty() ? PresetTextOf(PresetCells(c)) : std::string());
    c.SetText(kFileName, FileNameOf(path));
  }

  static void DropFile(PageControls& c) {
    PresetPath(c).clear();
    c.SetText(kFileName, {});
  }

  // The range follows the code type while a preset is registered.
  static void SetRange(PageContext& ctx) {
    // Both radios are set, one to the opposite of the other, so exactly one is checked afterwards.
    // No chosen code type counts as a named one and gives code type and data.
    const bool any = ChosenCode(ctx) == kAnyCode;
    ctx.controls.SetChecked(kDataOnly, any);
    ctx.controls.SetChecked(kTypeAndData, !any);
  }

  // A chosen code type whose reading is off is dropped, with its preset.
  void DropCodeNotRead(PageContext& ctx, int code) const {
    if (code == kCodeTypeNone) return;
    if (IsCodeTypeReadingEnabled(ctx.host.Profile(), ctx.host.CurrentSettings(), code)) return;
    // The choice is cleared before CodeTypeChanged runs, because the range set there is worked out
    // from the code type chosen at that moment.
    ctx.controls.SetIndex(kCodeType, -1);
    CodeTypeChanged(ctx, form_.rangeFollowsChoice);
  }

  // Drops the typed text, the file and the cells together, since they were checked against the
  // characters of the former code type. The range is left alone while the preset box is not
  // ticked.
  static void CodeTypeChanged(PageContext& ctx, bool setsRange) {
    PageControls& c = ctx.controls;
    c.SetText(kPresetText, {});
    DropFile(c);
    ClearPresetCells(c);
    if (setsRange && c.Checked(kPresetOn)) SetRange(ctx);
  }

  static void SwitchReadingOn(PageContext& ctx) {
    // The call works on the current settings, not on a copy, and returns code types whose
    // symbology pages then get icon 1 in place of their former one.
    for (int pageCode : SwitchCodeReadingOn(ctx.host.CurrentSettings(), ChosenCode(ctx),
                                            DataComparisonReadingSwitch()))
      ctx.host.SetPageIcon(SymbologyPageOf(pageCode), 1);
  }

  // Typed master data: checked character by character against the code
  // type; a refused edit is put back.
  static void PresetTyped(PageContext& ctx) {
    PageControls& c = ctx.controls;
    // Typing replaces a preset file. The cells are cleared too, so if the new text is refused, the
    // box goes back to empty.
    if (!PresetPath(c).empty()) {
      DropFile(c);
      ClearPresetCells(c);
    }
    auto edit = c.Edit(kPresetText);
    const std::string text = edit->GetText();
    const int code = ChosenCode(ctx);
    // Empty text passes without a code type, so the user can always delete what was typed; the
    // steps below then leave the cells cleared.
    if (!text.empty() && code == kCodeTypeNone) {
      Tell(ctx, plat::MsgKind::Error, kDesignateCode);
      edit->SetText({});
      return;
    }
    const std::string bytes = plat::Utf8ToCp932(text);
    // The limit counts CP932 bytes, not characters: 50 double-byte characters make 100 bytes and
    // are refused although the box shows only 50. The cells change only after all checks, so they
    // still hold the last accepted text, which is put back.
    if (bytes.size() > kPresetCells) {
      Tell(ctx, plat::MsgKind::Warning, ids::kPresetDigits);
      edit->SetText(PresetTextOf(PresetCells(c)));
      return;
    }
    const FamilyProfile& family = ctx.host.Profile();
    const int rule = FindCodeNameIndexNoOcr(family, CodeTypeName(family, code));
    for (unsigned char b : bytes) {
      if (IsValidCharForCodeType(family, rule, b, false)) continue;
      Tell(
          ctx, plat::MsgKind::Warning, ids::kPresetCharNotSupported,
          FormatResString(ids::kPresetCharNotSupported, {std::string(CodeTypeName(family, code))}));
      edit->SetText(PresetTextOf(PresetCells(c)));
      return;
    }
    CharCells& cells = PresetCells(c);
    // Clearing first removes the end of a longer former text. When "ABCD" becomes "AB", no C or D
    // may remain in the cells.
    ClearCharCells(cells.data(), kPresetCells);
    BytesToCharCellsEx(cells.data(), static_cast<int>(bytes.size()),
                       reinterpret_cast<const uint8_t*>(bytes.data()), false);
  }

  // The file is only checked here; its bytes are read again when the
  // settings are sent or written out.
  static void ReadPresetFromFile(PageContext& ctx) {
    // Nothing on the page changes until the file has passed every check. A cancelled dialog, a
    // path that is too long or an unreadable file leaves the former preset as it was.
    PageControls& c = ctx.controls;
    const int code = ChosenCode(ctx);
    if (code == kCodeTypeNone) {
      Tell(ctx, plat::MsgKind::Error, kDesignateCode);
      return;
    }
    DataFileChoice choice{PresetPath(c), {}};
    if (!RunPageDialog(ctx.host, kDataFileDialog, choice) || choice.chosen.empty()) return;
    const std::string& path = choice.chosen;
    // Store would cut a path that is longer than the record's field, and the cut path would name
    // another file, so such a path is refused here.
    if (!PresetPathFits(path)) {
      Tell(ctx, plat::MsgKind::Error, kPathTooLong);
      Tell(ctx, plat::MsgKind::Error, kFileNotRead);
      return;
    }
    const FamilyProfile& family = ctx.host.Profile();
    const int rule = FindCodeNameIndexNoOcr(family, CodeTypeName(family, code));
    // A code type without a row in the list that omits OCR has no rule to check the file by, so
    // the file is refused before it is opened.
    if (rule < 0) {
      Tell(ctx, plat::MsgKind::Error, kFileNotRead);
      return;
    }
    // Receives the file's characters for the check only and is then discarded. The page keeps the
    // path, not the contents.
    CHAR_CELL scratch[kPresetCells];
    const PresetFileStatus status = ReadPresetFile(family, path, kPresetCells, scratch, rule);
    if (status != PresetFileStatus::Read) {
      ReportPresetFile(ctx.Ui(), family, status, rule);
      Tell(ctx, plat::MsgKind::Error, kFileNotRead);
      return;
    }
    // Typed data is removed before the path is kept, so the page never holds two sources for the
    // preset.
    c.SetText(kPresetText, {});
    ClearPresetCells(c);
    PresetPath(c) = path;
    c.SetText(kFileName, FileNameOf(path));
  }

  static void ClearPreset(PageContext& ctx) {
    PageControls& c = ctx.controls;
    // The question appears only if there is a file or typed data to lose. Any answer but OK leaves
    // both in place. The chosen code type and the range are not touched in either case.
    if ((!PresetPath(c).empty() || HasPresetCells(c)) &&
        ShowResMessage(ctx.Ui(), plat::MsgKind::Confirmation, kDataCompareDeleteQuestion,
                       LoadResString(kDataCompareDeleteQuestion), plat::MsgIcon::Question,
                       plat::MsgButtons::OkCancel) != plat::MsgAnswer::Ok)
      return;
    c.SetText(kPresetText, {});
    DropFile(c);
    ClearPresetCells(c);
  }

  DataCompareForm form_;
};

// These two tests are exact opposites. Each report binding is wrapped in one of them for loading
// and storing, so a record takes values from one report form and the fields of the other keep what
// they had.
bool NewReport(const SETTINGS& s) { return s.Datacmp.availNewResultTrans != 0; }
bool OldReport(const SETTINGS& s) { return s.Datacmp.availNewResultTrans == 0; }

template <auto Flag>
AvailRef By() {
  return Avail<&SETTINGS::Datacmp, Flag>();
}

}  // namespace

// Gives each caller a binding with its own copy of the form, so the hooks passed in need not
// outlive the call as a form object.
BindingPtr DataCompareRules(const DataCompareForm& form) {
  return std::make_shared<DataCompareRulesBinding>(form);
}

const PageDeclaration& DataComparePage() {
  using K = ControlKind;
  using A = DatacmpAvail;
  // The order of the bindings matters. The mode and range radios come before the rules, whose
  // Store reads the mode and may replace the range. The number boxes come after the rules, so a
  // missing code type is reported before a bad number. The start position takes 1 to 999, the
  // digit count and the block number 1 to 99. Controls that share a place with others are hidden
  // at the start, until the rules have decided which of them shows.
  static const PageDeclaration page{
      .id = PageId::Datacmp,
      .className = "CFrameDatacmp",
      .dialogId = 146,
      .treeTextId = 10133,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .commitOnClose = true,
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1153, K::GroupBox, 10256, 0, 0, 165, 46},
                   {kRegular, K::Radio, 10345, 8, 10, 150, 10},
                   {kNPoint, K::Radio, 11280, 8, 21, 150, 10},
                   {kTwoPoint, K::Radio, 11281, 8, 32, 150, 10},
                   {kVerificationGroup, K::GroupBox, 10341, 0, 50, 165, 174},
                   {1156, K::GroupBox, 10500, 6, 62, 153, 34},
                   {kStringCheck, K::Radio, 10501, 12, 72, 140, 10},
                   {kBlockCheck, K::Radio, 10502, 12, 83, 140, 10},
                   // The block number takes the start position's place.
                   {1131, K::GroupBox, 10343, 6, 100, 153, 28},
                   {1017, K::NumberBox, 0, 12, 111, 30, 12, 3},
                   {1217, K::GroupBox, 10523, 6, 100, 153, 28},
                   {1018, K::NumberBox, 0, 12, 111, 30, 12, 2},
                   {1132, K::GroupBox, 10522, 6, 130, 153, 28},
                   {1016, K::NumberBox, 0, 12, 141, 30, 12, 2},
                   // The older and the newer report form share one place.
                   {1133, K::GroupBox, 10342, 4, 160, 157, 60},
                   {1067, K::Radio, 10351, 8, 170, 75, 10},
                   {1068, K::Radio, 10352, 85, 170, 74, 18},
                   {1069, K::Radio, 10353, 8, 192, 75, 18},
                   {1070, K::Radio, 10354, 85, 192, 74, 18},
                   {1291, K::GroupBox, 10342, 6, 160, 153, 60},
                   {1296, K::Static, 11282, 12, 170, 140, 9},
                   {1002, K::Combo, 0, 12, 180, 100, 12},
                   {1298, K::Static, 11283, 12, 194, 140, 9},
                   {1003, K::Combo, 0, 12, 204, 100, 12},
                   // The retry choice of 2-point mode takes the preset's place.
                   {1154, K::GroupBox, 10497, 170, 0, 162, 24},
                   {kPresetOn, K::CheckBox, 10498, 178, 10, 146, 10},
                   {1292, K::GroupBox, 11285, 170, 0, 162, 34},
                   {1283, K::Radio, 10034, 178, 10, 146, 10},
                   {1284, K::Radio, 10033, 178, 21, 146, 10},
                   {1155, K::GroupBox, 10499, 170, 38, 162, 78},
                   {kCodeType, K::Combo, 0, 178, 50, 146, 12},
                   {kPresetText, K::LineBox, 0, 178, 66, 146, 12},
                   {kFileName, K::Static, 0, 178, 82, 146, 9},
                   {kReadFile, K::Button, 10545, 178, 95, 60, 14},
                   {kClear, K::Button, 10291, 242, 95, 60, 14},
                   {1293, K::GroupBox, 11436, 170, 120, 162, 34},
                   {kTypeAndData, K::Radio, 11437, 178, 130, 146, 10},
                   {kDataOnly, K::Radio, 11438, 178, 141, 146, 10},
                   {1321, K::GroupBox, 11512, 170, 158, 162, 34},
                   {1006, K::Radio, 11513, 178, 168, 146, 10},
                   {1007, K::Radio, 11514, 178, 179, 146, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 228, 332, 34}},
      .bindings =
          {HiddenAtStart({1217, 1018, 1291, 1296, 1298, 1002, 1003, 1292, 1283, 1284}),
           Radios({kRegular, kNPoint, kTwoPoint}, kMode),
           Radios({kStringCheck, kBlockCheck}, kObject),
           LoadIf(OldReport, StoreIf(OldReport, Radios({1067, 1068, 1069, 1070}, kReport))),
           LoadIf(NewReport, StoreIf(NewReport, Combo(1002, kWhenOk, {10233, 10338, 10069}))),
           LoadIf(NewReport, StoreIf(NewReport, Combo(1003, kWhenNg, {10233, 10338, 11284}))),
           Radios({1283, 1284}, kRetry), Radios({kTypeAndData, kDataOnly}, kRange),
           Radios({1006, 1007}, kScanLock),
           Gate({1153, kRegular, kNPoint, kTwoPoint}, WhenAvail({By<&A::availMode>()})),
           Gate({1131, 1017}, WhenAvail({By<&A::availStartPosition>()})),
           Gate({1132, 1016}, WhenAvail({By<&A::availDigit>()})),
           Gate({1217, 1018}, WhenAvail({By<&A::availBlockPosition>()})),
           Gate({1133, 1067, 1068, 1069, 1070}, WhenAvail({By<&A::availResultTrans>()})),
           Gate({kVerificationGroup}, WhenAvail({By<&A::availStartPosition>(), By<&A::availDigit>(),
                                                 By<&A::availResultTrans>()})),
           Gate({1156, kStringCheck, kBlockCheck}, WhenAvail({By<&A::availObject>()})),
           Gate({1154, 1155}, WhenAvail({By<&A::availPresetRegi>()})),
           Gate({1291, 1296, 1298, 1002, 1003}, WhenAvail({By<&A::availNewResultTrans>()})),
           Gate({1292, 1283, 1284}, WhenAvail({By<&A::availRetry>()})),
           // The range group's enabling follows the preset too (see the rules).
           DataCompareRules(),
           // A box the mode hides is not checked: its value means nothing then.
           ValidateWhileShown(1017, Number(1017, kStart, 1, 999, false)),
           ValidateWhileShown(1016, Number(1016, kDigits, 1, 99, false)),
           ValidateWhileShown(1018, Number(1018, kBlock, 1, 99, false)), Note(1283, 0),
           Note(1284, 11395)},
  };
  // The same static declaration is returned each time. The preset cells, the path and the code
  // names live with the page's controls instead, so they do not carry over through this object.
  return page;
}

}  // namespace tarnel
