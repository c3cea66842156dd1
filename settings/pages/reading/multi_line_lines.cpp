/*
 * Ties the controls of the lines read together to the record's Stacked.line entries: a symbology
 * list, a two-cell heading and a pair of digit boxes for each line. The names in a list and the
 * cells of a heading are kept beside the controls, because the shown text alone does not give back
 * what Store needs. Load fills these slots, Changed and the heading buttons alter them, and Store
 * copies them to the record. Validate first switches on the reading of the chosen symbologies,
 * then checks symbologies and digits around the commit of the page.
 */
#include "settings/pages/reading/multi_line_lines.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/core/checks/code_reading_switch.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/pickers/pick_confirm.h"
#include "settings/core/pickers/picker_requests.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/symbology/symbology_page_of.h"

namespace tarnel::multi_line {
namespace {

constexpr int kDesignateCode = 10526;

using Heading = std::array<CHAR_CELL, 2>;
using Items = std::vector<std::string>;

// These symbologies have no digit range to set, so the digit checks skip them and Store takes
// their digits from the model defaults.
bool IsUpcEan(int code) { return code == kUpcaEan13 || code == kUpce || code == kEan8; }

// The symbologies a line may use, in list order, as the model offers them
// (all of them without a model).
std::vector<int> ListedCodes(const SETTINGS* s) {
  // The optional symbologies are inserted at their place, not appended, so the list has 8 to 11
  // entries and an index means different symbologies on different models. That is why CodeOf goes
  // through the kept names and not through a fixed table.
  std::vector<int> codes = {kUpcaEan13, kUpce, kEan8, kCode128, kGs1_128, kCodabar, kCode39};
  if (!s || s->Head.availCode32) codes.push_back(kCode32);
  codes.push_back(kItf);
  if (!s || s->Standard.availRead) codes.push_back(kStf);
  if (!s || s->Head.availCode93Plus) codes.push_back(kCode93);
  return codes;
}

Items NamesOf(const FamilyProfile& family, const std::vector<int>& codes) {
  Items names;
  for (int code : codes) names.emplace_back(CodeTypeName(family, code));
  return names;
}

// The binding itself holds only the limits function. What changes while the page is open lives in
// the controls' Kept slots: the names under the list's id, and both heading cells under the id of
// the first heading box.
class LinesBinding : public Binding {
 public:
  explicit LinesBinding(LineLimits limits) : limits_(limits) {}
  // Load and Store here do not touch the three switches, but Changed, Enabling and Validate read
  // them.
  std::vector<int> Controls() const override {
    std::vector<int> ids{kEnabled, kTwoLines, kThreeLines};
    for (const LineControls& l : kLines)
      ids.insert(ids.end(),
                 {l.list, l.heading[0], l.heading[1], l.select, l.clear, l.minBox, l.maxBox});
    return ids;
  }
  std::vector<int> TextIds() const override {
    return {kDesignateCode, kReplaceQuestion, kDeleteQuestion};
  }

  // The widest lists until a model is applied, so that the layout holds them.
  void Build(PageControls& controls) const override {
    const Items names = NamesOf(WidestSymbologyProfile(), ListedCodes(nullptr));
    for (const LineControls& l : kLines) Fill(l, names, controls);
  }

  // A list keeps its choice while the model offers the same symbologies.
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    const Items names = NamesOf(ctx.host.Profile(), ListedCodes(&passed));
    for (const LineControls& l : kLines) {
      const Items* kept = ItemsOf(l, ctx.controls);
      // Fill clears the selection, so a list whose names are unchanged must not be filled again.
      if (!kept || *kept != names) Fill(l, names, ctx.controls);
    }
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const FamilyProfile& family = ctx.host.Profile();
    // A third line the record does not use keeps no symbology whose reading
    // is off (its reading would otherwise never be switched on again).
    const bool dropThird =
        s.Stacked.thirdLine == 0 && !IsCodeTypeReadingEnabled(family, s, s.Stacked.line[2].code);
    for (size_t k = 0; k < kLines.size(); ++k) {
      const LineControls& l = kLines[k];
      const StackedLine& line = s.Stacked.line[k];
      // SelectCode searches the kept names, so a list that was never filled has to be filled
      // before it.
      if (!ItemsOf(l, ctx.controls)) Fill(l, NamesOf(family, ListedCodes(&s)), ctx.controls);
      const int code = k == 2 && dropThird ? kCodeTypeNone : line.code;
      SelectCode(l, code, ctx);
      ctx.controls.SetText(l.minBox, code < 0 ? std::string() : std::to_string(line.minDigits));
      ctx.controls.SetText(l.maxBox, code < 0 ? std::string() : std::to_string(line.maxDigits));
      // Both cells go under the first box's id. Store later takes the heading from here, not from
      // the text boxes.
      ctx.controls.Kept(l.heading[0]) = Heading{line.heading[0], line.heading[1]};
      ShowHeading(l, ctx);
    }
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    const SETTINGS& reference = ctx.host.ModelDefaults();
    for (size_t k = 0; k < kLines.size(); ++k) {
      const LineControls& l = kLines[k];
      const Heading* heading = HeadingOf(l, ctx.controls);
      // The heading slot is set by Load, so an empty one means the controls hold no record values,
      // and storing them would overwrite good data.
      if (!heading) return;  // nothing loaded yet
      StackedLine& line = s.Stacked.line[k];
      line.code = CodeOf(l, ctx);
      std::copy(heading->begin(), heading->end(), line.heading);
      if (HasDigitRange(line.code)) {
        line.minDigits = std::atoi(ctx.controls.Text(l.minBox).c_str());
        line.maxDigits = std::atoi(ctx.controls.Text(l.maxBox).c_str());
      } else {
        // No symbology, or a UPC/EAN one, has no digits of its own here, so the line gets the
        // model's values and not whatever the boxes show. The spare field is written only in this
        // case.
        const StackedLine& kept = reference.Stacked.line[k];
        line.minDigits = kept.minDigits;
        line.maxDigits = kept.maxDigits;
        line.spare = kept.spare;
      }
    }
  }

  // A newly chosen symbology makes the old heading and digits meaningless, so its line is reset.
  // Unchecking kEnabled changes nothing here; the lines stay as they are.
  void Changed(int id, PageContext& ctx) const override {
    for (const LineControls& l : kLines) {
      if (id == l.list) ResetLine(l, ctx);
      if (id == l.select) SelectHeading(l, ctx);
      if (id == l.clear) ClearHeading(l, ctx);
    }
    if (id == kEnabled && ctx.controls.Checked(kEnabled)) Enabling(ctx);
  }

  // A line's digit boxes take the range of its symbology, each side within
  // the other (the page's check refuses a minimum above the maximum).
  std::optional<NumberRange> RangeOf(int id, PageContext& ctx) const override {
    // With the built-in ITF limits of 4 to 99 and a maximum of 20, the minimum box may take 4 to
    // 20. Other controls, and lines without a digit range, get no range.
    for (const LineControls& l : kLines) {
      if (id != l.minBox && id != l.maxBox) continue;
      const int code = CodeOf(l, ctx);
      if (!HasDigitRange(code) || code == kAnyCode) return std::nullopt;
      const DigitLimits d = LimitsOf(code, ctx);
      return PairSideRange(ctx.controls, id, l.minBox, l.maxBox, d.lowest, d.highest);
    }
    return std::nullopt;
  }

  // The result of the side check is not needed here, since CheckSide itself puts the focus back on
  // a refused box.
  void FocusLeft(int id, PageContext& ctx) const override {
    for (const LineControls& l : kLines) {
      if (id == l.list) CodeLeft(l, ctx);
      const int code = CodeOf(l, ctx);
      if ((id == l.minBox || id == l.maxBox) && code != kAnyCode && !IsUpcEan(code))
        CheckSide(l, id == l.minBox, code, ctx);
    }
  }

  bool Validate(PageContext& ctx) const override {
    // Noted before a message or a Focus call can move the focus.
    int focused = 0;
    for (const LineControls& l : kLines)
      for (int id : {l.minBox, l.maxBox})
        if (ctx.controls.HasFocus(id)) focused = id;
    if (!ctx.controls.Checked(kEnabled)) return ctx.host.CommitCurrentPage();
    // With two lines in use, a third line's symbology and digits are not checked.
    const size_t n = ctx.controls.Checked(kThreeLines) ? 3 : 2;
    int codes[3];
    for (size_t k = 0; k < kLines.size(); ++k) codes[k] = CodeOf(kLines[k], ctx);
    for (size_t k = 0; k < n; ++k) SwitchOn(codes[k], ctx);
    // The box that still has the focus has not been through FocusLeft, so its check is made up for
    // here.
    for (size_t k = 0; k < n; ++k) {
      const LineControls& l = kLines[k];
      if ((focused == l.minBox || focused == l.maxBox) && !IsUpcEan(codes[k]) &&
          !CheckSide(l, focused == l.minBox, codes[k], ctx))
        return false;
    }
    for (size_t k = 0; k < n; ++k) {
      // Relies on kUpcaEan13 being the lowest symbology number: anything below it counts as no
      // symbology chosen.
      if (codes[k] >= kUpcaEan13) continue;
      ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kDesignateCode),
                               plat::MsgButtons::Ok, kDesignateCode);
      return false;
    }
    // A refused pair does not end the loop, so each line in use gets its check.
    bool digitsOk = true;
    for (size_t k = 0; k < n; ++k) {
      if (IsUpcEan(codes[k])) continue;
      const LineControls& l = kLines[k];
      const DigitLimits d = LimitsOf(codes[k], ctx);
      auto minEdit = ctx.controls.Edit(l.minBox);
      auto maxEdit = ctx.controls.Edit(l.maxBox);
      if (!CheckDigitPair(ctx.Ui(), *minEdit, *maxEdit, d.lowest, d.highest,
                          {d.defaultMin, d.defaultMax, 0}, true))
        digitsOk = false;
    }
    // Kept apart from the return, so that the page is committed even when digits were refused; the
    // result is still false then.
    const bool committed = ctx.host.CommitCurrentPage();
    return committed && digitsOk;
  }

  // Gives each line different values, all with a digit range so that Store writes the boxes. With
  // shift 5 the lines get STF, Code 93 and, wrapping round, Code 128, with digits 8 to 45, 9 to 46
  // and 10 to 47 and the headings F, G and H.
  void Sample(SETTINGS& s, int shift) const override {
    static constexpr int kCodes[] = {kCode128, kGs1_128, kCodabar, kCode39, kItf, kStf, kCode93};
    for (int k = 0; k < 3; ++k) {
      StackedLine& line = s.Stacked.line[k];
      line.code = kCodes[(shift + k) % std::size(kCodes)];
      line.minDigits = 3 + shift + k;
      line.maxDigits = 40 + shift + k;
      const int code = 'A' + (shift + k) % 26;
      SetCellText(line.heading[0], std::string(1, static_cast<char>(code)));
      line.heading[0].code = code;
      SetCellText(line.heading[1], {});
      line.heading[1].code = kCellEnd;
    }
  }

 private:
  // The pointer form of any_cast gives null for an empty slot, which callers take as "not filled
  // yet".
  static const Items* ItemsOf(const LineControls& l, PageControls& controls) {
    return std::any_cast<Items>(&controls.Kept(l.list));
  }
  static Heading* HeadingOf(const LineControls& l, PageControls& controls) {
    return std::any_cast<Heading>(&controls.Kept(l.heading[0]));
  }
  // The list and its kept names have to change together, because CodeOf uses the control's index
  // on the kept names.
  static void Fill(const LineControls& l, const Items& names, PageControls& controls) {
    controls.SetItems(l.list, names);
    controls.SetIndex(l.list, -1);
    controls.Kept(l.list) = names;
  }

  // The symbology of the list's chosen name; none without a choice.
  static int CodeOf(const LineControls& l, PageContext& ctx) {
    const Items* items = ItemsOf(l, ctx.controls);
    const int i = ctx.controls.Index(l.list);
    if (!items || i < 0 || i >= static_cast<int>(items->size())) return kCodeTypeNone;
    return FindCodeNameIndex(ctx.host.Profile(), (*items)[static_cast<size_t>(i)]);
  }

  // The first entry that begins with the code's name; none when no entry does.
  static void SelectCode(const LineControls& l, int code, PageContext& ctx) {
    // An empty name would match the start of any entry and select the first one, so a negative
    // code has to end at index -1 through the empty() test below.
    const std::string_view name =
        code < 0 ? std::string_view() : CodeTypeName(ctx.host.Profile(), code);
    int index = -1;
    if (const Items* items = ItemsOf(l, ctx.controls); items && !name.empty()) {
      for (size_t i = 0; i < items->size() && index < 0; ++i)
        if ((*items)[i].compare(0, name.size(), name) == 0) index = static_cast<int>(i);
    }
    ctx.controls.SetIndex(l.list, index);
  }

  static void ShowHeading(const LineControls& l, PageContext& ctx) {
    const Heading* heading = HeadingOf(l, ctx.controls);
    for (size_t j = 0; j < 2; ++j) {
      ctx.controls.SetText(l.heading[j],
                           heading ? FormatCharCells(ctx.host.Profile(), ctx.host.CurrentSettings(),
                                                     &(*heading)[j], 1)
                                   : std::string());
    }
  }

  // Stores an empty heading and does not empty the slot, since Store takes an empty slot as
  // nothing loaded.
  static void ClearHeadingCells(const LineControls& l, PageContext& ctx) {
    Heading cleared;
    ClearCharCells(cleared.data(), 2);
    ctx.controls.Kept(l.heading[0]) = cleared;
    ShowHeading(l, ctx);
  }

  // A new symbology starts with no heading and its whole digit range, shown
  // as the page keeps it: an empty box would be kept as the range's end.
  void ResetLine(const LineControls& l, PageContext& ctx) const {
    ClearHeadingCells(l, ctx);
    const int code = CodeOf(l, ctx);
    std::string min, max;
    // Codabar with the built-in limits shows 3 and 99, the ends of the range and not the model's
    // default digits. Without a digit range both boxes become empty.
    if (HasDigitRange(code)) {
      const DigitLimits d = LimitsOf(code, ctx);
      min = std::to_string(d.lowest);
      max = std::to_string(d.highest);
    }
    ctx.controls.SetText(l.minBox, min);
    ctx.controls.SetText(l.maxBox, max);
  }

  static bool Confirm(int textId, PageContext& ctx) {
    return ctx.Ui().Message(plat::MsgKind::Confirmation, LoadResString(textId),
                            plat::MsgButtons::OkCancel, textId) == plat::MsgAnswer::Ok;
  }

  static void SelectHeading(const LineControls& l, PageContext& ctx) {
    // The picker request carries the line's symbology, so one has to be chosen first.
    if (ctx.controls.Index(l.list) < 0) {
      ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kDesignateCode),
                               plat::MsgButtons::Ok, kDesignateCode);
      return;
    }
    const SETTINGS& current = ctx.host.CurrentSettings();
    Heading old;
    ClearCharCells(old.data(), 2);
    if (const Heading* kept = HeadingOf(l, ctx.controls)) old = *kept;
    CellPickRequest request;
    request.options.capacity = 2;
    request.options.codeType = CodeOf(l, ctx);
    request.options.heading = true;
    request.options.specialAvailable =
        ctx.host.Profile().headingSpecialChars && IsSpecificCharAvailable(current);
    request.cells.assign(old.begin(), old.end());
    // The picker takes kPickerBoxes cells; those after the heading are filled with end cells,
    // while capacity limits the choice to two.
    request.cells.resize(kPickerBoxes, CHAR_CELL{{}, kCellEnd});
    const std::optional<std::vector<CHAR_CELL>> result = ctx.host.PickCells(request);
    if (!result) return;
    Heading picked;
    ClearCharCells(picked.data(), 2);
    std::copy_n(result->begin(), std::min<size_t>(2, result->size()), picked.begin());
    // Asks only when an existing heading would be lost: changing A to B asks to replace, A to
    // nothing asks to delete, and nothing to A goes through without a question. Any answer but OK
    // keeps the old heading.
    if (CountCharCells(old.data(), 2) > 0 && !CompareCharCells(old.data(), picked.data(), 2)) {
      const int question =
          CountCharCells(picked.data(), 2) > 0 ? kReplaceQuestion : kDeleteQuestion;
      if (!Confirm(question, ctx)) return;
    }
    ctx.controls.Kept(l.heading[0]) = picked;
    ShowHeading(l, ctx);
  }

  static void ClearHeading(const LineControls& l, PageContext& ctx) {
    const Heading* kept = HeadingOf(l, ctx.controls);
    if (kept && CountCharCells(kept->data(), 2) > 0 && !Confirm(kDeleteQuestion, ctx)) return;
    ClearHeadingCells(l, ctx);
  }

  // Changes the current settings at once, without waiting for the page to be committed, and sets
  // the icon of each symbology page that the switch reports.
  static void SwitchOn(int code, PageContext& ctx) {
    for (int pageCode :
         SwitchCodeReadingOn(ctx.host.CurrentSettings(), code, MultiLineReadingSwitch()))
      ctx.host.SetPageIcon(SymbologyPageOf(pageCode), 1);
  }

  // Leaving a list switches its symbology's reading on. Code 32 is read as
  // Code 39 with the conversion, whatever the model's conversion key says.
  static void CodeLeft(const LineControls& l, PageContext& ctx) {
    const int code = CodeOf(l, ctx);
    if (code == kCode32) {
      SETTINGS& current = ctx.host.CurrentSettings();
      current.Code39.read = 1;
      current.Code39.toCode32 = 1;
      ctx.host.SetPageIcon(PageId::Code39, 1);
    }
    SwitchOn(code, ctx);
  }

  // Without a limits function the built-in table applies. A given one also sees the current
  // settings and the model, so its limits may change while the page is open.
  DigitLimits LimitsOf(int code, PageContext& ctx) const {
    if (!limits_) return GetDigitLimits(code, ctx.host.ModelDefaults());
    return limits_(code, ctx.host.ModelDefaults(), ctx.host.CurrentSettings(), ctx.host.Model());
  }

  bool CheckSide(const LineControls& l, bool minimum, int code, PageContext& ctx) const {
    const DigitLimits d = LimitsOf(code, ctx);
    auto edit = ctx.controls.Edit(minimum ? l.minBox : l.maxBox);
    const bool ok = CheckEditRange(ctx.Ui(), *edit, d.lowest, d.highest,
                                   minimum ? d.defaultMin : d.defaultMax, false, true);
    if (!ok) ctx.controls.Focus(minimum ? l.minBox : l.maxBox);
    return ok;
  }

  // Choosing "Enabled": two lines unless chosen otherwise, and no line keeps
  // a symbology whose reading is off.
  void Enabling(PageContext& ctx) const {
    auto& c = ctx.controls;
    if (!c.Checked(kTwoLines) && !c.Checked(kThreeLines)) c.SetChecked(kTwoLines, true);
    const SETTINGS& current = ctx.host.CurrentSettings();
    for (const LineControls& l : kLines) {
      if (IsCodeTypeReadingEnabled(ctx.host.Profile(), current, CodeOf(l, ctx))) continue;
      // The selection has to go before ResetLine, which reads the symbology from the list; in the
      // other order the digit boxes would be filled again for the dropped symbology.
      c.SetIndex(l.list, -1);
      ResetLine(l, ctx);
    }
  }

  LineLimits limits_;
};

}  // namespace

// Negative codes mean no symbology chosen, so they have no range either.
bool HasDigitRange(int code) { return code >= 0 && !IsUpcEan(code); }

// The first two numbers are the fixed bounds of a digit box, the last two the defaults handed to
// the checks. Most defaults come from the record passed in, but ITF uses its own bounds, and
// symbologies without a case, such as Code 32, get 1 to 99 for both.
DigitLimits GetDigitLimits(int code, const SETTINGS& r) {
  switch (code) {
    case kCode128:
      return {1, 99, r.Code128.minDigits, r.Code128.maxDigits};
    case kGs1_128:
      return {1, 99, r.Ean128.minDigits, r.Ean128.maxDigits};
    case kCodabar:
      return {3, 99, r.Codabar.minDigits, r.Codabar.maxDigits};
    case kCode39:
      return {1, 99, r.Code39.minDigits, r.Code39.maxDigits};
    case kItf:
      return {4, 99, 4, 99};
    case kStf:
      return {3, 99, r.Standard.minDigits, r.Standard.maxDigits};
    case kCode93:
      return {1, 99, r.Code93.minDigits, r.Code93.maxDigits};
    default:
      return {1, 99, 1, 99};
  }
}

// An empty limits function is allowed; LimitsOf then falls back to GetDigitLimits.
BindingPtr Lines(LineLimits limits) { return std::make_shared<LinesBinding>(limits); }

}  // namespace tarnel::multi_line
