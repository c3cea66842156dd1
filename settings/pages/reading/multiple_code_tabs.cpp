/*
 * Runs the part of the page where one set of controls serves eight codes in turn. Load copies the
 * codes and the separator from the record into a Work object kept with the tab control, and Store
 * writes them back. In between, a tab change saves the controls into the code being left and then
 * shows the code entered, while heading and separator picks go straight into the copy. The
 * symbology list keeps a parallel vector of codes, through which its index is translated. Handlers
 * that find no Work object do no editing, so Load has to come first.
 */
#include "settings/pages/reading/multiple_code_tabs.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "settings/core/checks/code_reading_switch.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/checks/multi_code_rules.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/pickers/pick_confirm.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel::multi_code {
namespace {

// Serves both as the message's id and as the text to load, as do the other message ids here.
constexpr int kDesignateCode = 10526;
constexpr int kOverlapWarning = 11936;
constexpr int kTabText = 10544;

// What the page keeps between a load and a store.
struct Work {
  // Holds all eight codes, also those beyond the chosen count.
  std::array<MultiCode, kCodes> codes{};
  std::array<CHAR_CELL, 2> separator{};
  // The code whose values the controls show. During a tab change the tab control's own index is
  // already the new one, so saving has to go by this field.
  int shownTab = 0;
  int returnTab = -1;  // a tab to select again after a refused leave
};

// The controls below the reading group, shown while reading is not off.
const std::vector<int>& PageBody() {
  static const std::vector<int> ids = [] {
    // The range controls are left out because their visibility also depends on the symbology, and
    // the reading radios because they must stay visible to switch the function on again.
    std::vector<int> v = {
        kIndividualGroup, kIndividualOff,  kIndividualOn,   kFormatGroup, kComma,
        kHeadTerm,        kUserDefined,    kSeparatorGroup, kSeparator1,  kSeparator2,
        kSeparatorSelect, kSeparatorClear, kCountGroup,     kCount,       kTabs,
        kCodeGroup,       kTypeGroup,      kSymbology,      kHeading1,    kHeading2,
        kHeadingSelect,   kHeadingClear,   kTimerGroup,     kTimer,       kTimerSpin,
        kTimerUnit};
    v.insert(v.end(), std::begin(kNumbers), std::end(kNumbers));
    v.insert(v.end(), std::begin(kCodeNames), std::end(kCodeNames));
    return v;
  }();
  return ids;
}
// Shown by symbology and enabled by tab; Enable handles these apart from the page body.
constexpr int kRange[] = {kRangeGroup, kMinLabel, kMaxLabel, kMin, kMax};
constexpr int kCodeData[] = {kCodeGroup, kTypeGroup,     kSymbology,   kHeading1,
                             kHeading2,  kHeadingSelect, kHeadingClear};
// These are also part of PageBody, so Enable has to set them after its pass over the body or their
// narrower condition would be overwritten.
constexpr int kSeparatorControls[] = {kSeparator1, kSeparator2, kSeparatorSelect, kSeparatorClear};

int Decimal(PageControls& c, int id) { return LeadingDecimal(c.Text(id)); }

class CodeTabsBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids = PageBody();
    ids.insert(ids.end(), std::begin(kRange), std::end(kRange));
    ids.push_back(kNote);
    return ids;
  }
  std::vector<int> TextIds() const override {
    return {kTabText, kDesignateCode, kOverlapWarning,  11932,          11933,
            11934,    10220,          kReplaceQuestion, kDeleteQuestion};
  }

  // These texts come from no string resource, so Texts does not set them again.
  void Build(PageControls& c) const override {
    c.SetText(kTimerUnit, "(x 100ms)");
    for (int i = 0; i < kCodes; ++i) c.SetText(kNumbers[i], std::to_string(i + 1) + ".");
  }

  void Texts(int, PageContext& ctx) const override {
    std::vector<std::string> tabs;
    for (int i = 1; i <= kCodes; ++i)
      tabs.push_back(LoadResString(kTabText) + " " + std::to_string(i));
    ctx.controls.SetItems(kTabs, tabs);
    // Must precede the caption below: ListCode translates the list's index through the codes that
    // this call stores.
    FillSymbologies(ctx);
    ctx.controls.SetText(kRangeGroup, LoadResString(MultiCodeRangeCaptionId(ListCode(ctx))));
  }

  // Replaces the whole working copy, so edits not yet stored are dropped and a pending return to a
  // refused tab is forgotten.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    Work w;
    std::copy(std::begin(s.MltCodeRead.codes), std::end(s.MltCodeRead.codes), w.codes.begin());
    std::copy(std::begin(s.MltCodeRead.separator), std::end(s.MltCodeRead.separator),
              w.separator.begin());
    // Has to be in place before the Show calls, which use the kept object without testing for
    // null.
    c.Kept(kTabs) = w;
    // If Texts has not filled the list yet, it is filled here; without its codes ShowCode would
    // find no entry and show no symbology.
    if (!std::any_cast<std::vector<int>>(&c.Kept(kSymbology))) FillSymbologies(ctx);
    c.SetIndex(kTabs, 0);
    ShowSeparator(ctx);
    ShowCode(ctx, 0);
    ShowCodeList(ctx);
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    Work* w = Kept(ctx);
    if (!w) return;  // nothing loaded yet
    // The shown tab's symbology and range may exist only in the controls, so they are saved before
    // the copy is written out.
    SaveCode(ctx, *w, w->shownTab);
    // All eight codes are written, not just those within the count.
    for (int i = 0; i < kCodes; ++i) {
      MultiCode& to = s.MltCodeRead.codes[i];
      const MultiCode& from = w->codes[i];
      to.code = from.code;
      std::copy(std::begin(from.heading), std::end(from.heading), to.heading);
      to.minLimit = from.minLimit;
      to.maxLimit = from.maxLimit;
    }
    std::copy(w->separator.begin(), w->separator.end(), s.MltCodeRead.separator);
  }

  // Works from the general to the specific: the body gets the common state first, then the
  // separator, the code data and the range narrow it. The model's availMode greys everything,
  // while the Disabled choice hides the body and the range.
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const bool mode = passed.MltCodeRead.availMode != 0;
    const bool shown = !c.Checked(kDisabled);
    const int count = Count(c);
    const int tab = c.Index(kTabs);
    for (int id : PageBody()) {
      c.SetVisible(id, shown);
      c.SetEnabled(id, mode);
    }
    for (int id : {kReadingGroup, kDisabled, kEnabled}) c.SetEnabled(id, mode);
    for (int id : kSeparatorControls) c.SetEnabled(id, mode && c.Checked(kUserDefined));
    // Tabs past the count can be opened but not edited: with a count of 3, tab indexes 0 to 2 are
    // enabled and index 3 is greyed.
    const bool codeData = mode && tab < count;
    for (int id : kCodeData) c.SetEnabled(id, codeData);
    // Starts at the third name because the smallest choice is two codes; the first two follow the
    // mode alone, as set with the body.
    for (int i = 2; i < kCodes; ++i) c.SetEnabled(kCodeNames[i], mode && i < count);
    const int code = ListCode(ctx);
    const bool range = shown && MultiCodeRangeShown(code);
    for (int id : kRange) {
      c.SetVisible(id, range);
      c.SetEnabled(id, codeData);
    }
    // The caption varies with the symbology, so it is renewed here whenever the range is visible.
    if (range) c.SetText(kRangeGroup, LoadResString(MultiCodeRangeCaptionId(code)));
  }

  void Changed(int id, PageContext& ctx) const override {
    Work* w = Kept(ctx);
    if (!w) return;
    switch (id) {
      case kTabs:
        ChangeTab(ctx, *w);
        break;
      case kSymbology:
        ChangeCode(ctx, *w);
        break;
      case kCount:
        ClearSurplusCodes(ctx, *w);
        break;
      case kHeadingSelect:
        // The picker is given the code type for a heading, so a symbology must be chosen first.
        if (ctx.controls.Index(kSymbology) < 0) {
          ShowResMessage(ctx.Ui(), plat::MsgKind::Error, kDesignateCode,
                         LoadResString(kDesignateCode));
          return;
        }
        // Uses the list's choice rather than the copy's code, which may still be the old one until
        // the list is left.
        Pick(ctx, w->codes[w->shownTab].heading, ListCode(ctx), true, {kHeading1, kHeading2});
        break;
      case kHeadingClear:
        Clear(ctx, w->codes[w->shownTab].heading, {kHeading1, kHeading2});
        break;
      case kSeparatorSelect:
        // The separator belongs to no single code, hence no code type and no heading option.
        Pick(ctx, w->separator.data(), kCodeTypeNone, false, {kSeparator1, kSeparator2});
        break;
      case kSeparatorClear:
        Clear(ctx, w->separator.data(), {kSeparator1, kSeparator2});
        break;
      default:
        break;
    }
  }

  void FocusLeft(int id, PageContext& ctx) const override {
    Work* w = Kept(ctx);
    if (!w) return;
    if (id == kSymbology) {
      // The list's choice counts once the list is left.
      MultiCode& code = w->codes[w->shownTab];
      TakeListCode(ctx, code);
      // Done on leaving the list and not in ChangeCode, so entries merely passed while browsing
      // have no effect on the current settings.
      SwitchCodeReadingOn(ctx.host.CurrentSettings(), code.code, MultipleCodeReadingSwitch());
    } else if (id == kMin || id == kMax) {
      // A refused value puts the focus back into its box.
      if (!CheckFocusedSide(ctx, id)) ctx.controls.Focus(id);
    }
  }

  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    Work* w = Kept(ctx);
    // With the function off there is nothing to check, and the page is committed as it is.
    if (!w || !c.Checked(kEnabled)) return ctx.host.CommitCurrentPage();
    SETTINGS& current = ctx.host.CurrentSettings();
    // The checks below read the working copy, so the shown tab has to be saved into it first.
    SaveCode(ctx, *w, w->shownTab);
    for (const MultiCode& code : w->codes)
      SwitchCodeReadingOn(current, code.code, MultipleCodeReadingSwitch());
    for (int id : {kMin, kMax}) {
      // A box that still has the focus has not been through FocusLeft, so its value is checked
      // here.
      if (c.HasFocus(id) && !CheckFocusedSide(ctx, id)) {
        c.Focus(id);
        return false;
      }
    }
    // Overlapping ranges are refused only where the model does not allow them.
    if (!current.MltCodeRead.availOverlap && !CheckOverlap(ctx, *w)) return false;
    const int count = std::min(Count(c), kCodes);
    for (int i = 0; i < count; ++i) {
      // Each code within the count needs a symbology; kCodeTypeNone is negative and fails this
      // test. The first gap stops the check before anything is committed.
      if (w->codes[i].code < 1) {
        ShowResMessage(ctx.Ui(), plat::MsgKind::Error, kDesignateCode,
                       LoadResString(kDesignateCode));
        return false;
      }
    }
    // The pair result is held back until after the commit: the commit runs either way, and the
    // page passes only if both succeed.
    const bool digits = !MultiCodeRangeChecked(ListCode(ctx)) || CheckPair(ctx, true);
    const bool committed = ctx.host.CommitCurrentPage();
    return digits && committed;
  }

  // Code 1 a Code 128 code with a heading and a range; the other codes and
  // the separator vary.
  void Sample(SETTINGS& s, int shift) const override {
    MltCodeReadValues& m = s.MltCodeRead;
    for (int i = 0; i < kCodes; ++i) {
      MultiCode& code = m.codes[i];
      // With shift 0, code 5 (i = 4) has no symbology and code 2 gets kQr + 1; a different shift
      // moves the gaps.
      code.code = i == 0 ? kCode128 : (i + shift) % 4 == 0 ? kCodeTypeNone : kQr + (i + shift) % 20;
      ClearCharCells(code.heading, 2);
      // With shift 1, codes 3 and 6 stay without a heading, while code 1 gets 'B'.
      if ((i + shift) % 3 != 0) {
        code.heading[0].code = 'A' + (i + shift) % 26;
        SetCellText(code.heading[0], std::string(1, static_cast<char>(code.heading[0].code)));
      }
      // Minimum and maximum move together and stay 19 apart: shift 1 gives code 1 the range 2 to
      // 21.
      code.minLimit = 1 + shift + i;
      code.maxLimit = 20 + shift + i;
    }
    ClearCharCells(m.separator, 2);
    m.separator[0].code = '/' + shift % 2;
    SetCellText(m.separator[0], std::string(1, static_cast<char>(m.separator[0].code)));
  }

 private:
  // Null until the first Load. The pointer refers into the kept value, so it must not be held
  // across another Load.
  static Work* Kept(PageContext& ctx) { return std::any_cast<Work>(&ctx.controls.Kept(kTabs)); }

  // Index 0 means two codes and index 6 means eight; without a choice (-1) the result is 1.
  static int Count(PageControls& c) { return c.Index(kCount) + 2; }

  // Entry n of this vector is the code behind entry n of the list; before the list is filled, a
  // shared empty vector stands in.
  static const std::vector<int>& Symbologies(PageContext& ctx) {
    static const std::vector<int> none;
    const auto* list = std::any_cast<std::vector<int>>(&ctx.controls.Kept(kSymbology));
    return list ? *list : none;
  }

  // The list keeps its choice when it is filled again.
  static void FillSymbologies(PageContext& ctx) {
    // Read before the list is refilled, since the old index makes sense only with the old codes.
    const int chosen = ListCode(ctx);
    std::vector<int> codes = MultiCodeSymbologies(ctx.host.CurrentSettings());
    std::vector<std::string> names;
    for (int code : codes) names.emplace_back(CodeTypeName(ctx.host.Profile(), code));
    ctx.controls.SetItems(kSymbology, names);
    // A code that is no longer offered leaves the list without a choice.
    const auto it = std::find(codes.begin(), codes.end(), chosen);
    ctx.controls.SetIndex(kSymbology,
                          it == codes.end() ? -1 : static_cast<int>(it - codes.begin()));
    ctx.controls.Kept(kSymbology) = std::move(codes);
  }

  // The code chosen in the symbology list; -1 without a choice.
  static int ListCode(PageContext& ctx) {
    const std::vector<int>& codes = Symbologies(ctx);
    const int index = ctx.controls.Index(kSymbology);
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[index] : kCodeTypeNone;
  }

  // A code the list cannot show (none chosen) stays as it is.
  static void TakeListCode(PageContext& ctx, MultiCode& code) {
    if (ctx.controls.Index(kSymbology) >= 0) code.code = ListCode(ctx);
  }

  static std::string NameOf(PageContext& ctx, int code) {
    return code < 0 ? std::string() : std::string(CodeTypeName(ctx.host.Profile(), code));
  }

  // Each box shows one cell, formatted by itself, so cells must point to at least two.
  void ShowCells(PageContext& ctx, const CHAR_CELL* cells, std::array<int, 2> boxes) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    for (int i = 0; i < 2; ++i)
      ctx.controls.SetText(boxes[i], FormatCharCells(ctx.host.Profile(), s, cells + i, 1));
  }

  void ShowSeparator(PageContext& ctx) const {
    ShowCells(ctx, Kept(ctx)->separator.data(), {kSeparator1, kSeparator2});
  }

  // The tab page shows code `tab` of the working copy.
  void ShowCode(PageContext& ctx, int tab) const {
    PageControls& c = ctx.controls;
    const MultiCode& code = Kept(ctx)->codes[tab];
    const std::vector<int>& codes = Symbologies(ctx);
    const auto it = std::find(codes.begin(), codes.end(), code.code);
    c.SetIndex(kSymbology, it == codes.end() ? -1 : static_cast<int>(it - codes.begin()));
    ShowCells(ctx, code.heading, {kHeading1, kHeading2});
    // Without a symbology the boxes stay blank, although the copy still holds limits.
    c.SetText(kMin, code.code < 0 ? std::string() : std::to_string(code.minLimit));
    c.SetText(kMax, code.code < 0 ? std::string() : std::to_string(code.maxLimit));
  }

  void ShowCodeList(PageContext& ctx) const {
    const Work& w = *Kept(ctx);
    for (int i = 0; i < kCodes; ++i)
      ctx.controls.SetText(kCodeNames[i], NameOf(ctx, w.codes[i].code));
  }

  // The tab page's controls go into code `tab`; a code without a checked
  // range keeps the reference range.
  static void SaveCode(PageContext& ctx, Work& w, int tab) {
    MultiCode& code = w.codes[tab];
    // Comes first because the choice below between typed and reference range depends on the code
    // just taken.
    TakeListCode(ctx, code);
    if (!MultiCodeRangeChecked(code.code) || code.code < 0) {
      const MultiCode& reference = ctx.host.ModelDefaults().MltCodeRead.codes[tab];
      code.minLimit = reference.minLimit;
      code.maxLimit = reference.maxLimit;
    } else {
      code.minLimit = Decimal(ctx.controls, kMin);
      code.maxLimit = Decimal(ctx.controls, kMax);
    }
  }

  static CodeRangeLimits Limits(PageContext& ctx) {
    return MultiCodeRangeLimits(ListCode(ctx), ctx.host.ModelDefaults());
  }

  // The side of the range that lost the focus (or holds it at a check).
  static bool CheckFocusedSide(PageContext& ctx, int id) {
    // Symbologies without a checked range accept whatever the box holds.
    if (!MultiCodeRangeChecked(ListCode(ctx))) return true;
    const CodeRangeLimits l = Limits(ctx);
    auto edit = ctx.controls.Edit(id);
    return CheckEditRange(ctx.Ui(), *edit, l.low, l.high, id == kMin ? l.defaultMin : l.defaultMax,
                          false, true);
  }

  // Does not ask whether the symbology has a checked range at all; both callers do so beforehand.
  static bool CheckPair(PageContext& ctx, bool fix) {
    const CodeRangeLimits l = Limits(ctx);
    auto min = ctx.controls.Edit(kMin);
    auto max = ctx.controls.Edit(kMax);
    return CheckDigitPair(ctx.Ui(), *min, *max, l.low, l.high, {l.defaultMin, l.defaultMax, 0},
                          fix);
  }

  // The range typed for the current tab against the other chosen codes.
  static bool CheckOverlap(PageContext& ctx, const Work& w) {
    const int count = std::clamp(Count(ctx.controls), 0, kCodes);
    // LeaveTab calls this before saving, so the range is read from the boxes; the heading can come
    // from the copy because picks are written there at once.
    const EditedCode edited{w.shownTab, ListCode(ctx), w.codes[w.shownTab].heading,
                            Decimal(ctx.controls, kMin), Decimal(ctx.controls, kMax)};
    // The span ends at the count, so surplus codes cannot cause a refusal.
    const int other = FindOverlappingCode(std::span(w.codes.data(), count), edited);
    if (other < 0) return true;
    const MultiCode& o = w.codes[other];
    // The message counts from one: index 2 is reported as code 3.
    const std::string number = std::to_string(other + 1);
    ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, kOverlapWarning,
                   FormatResString(kOverlapWarning, {number, number, std::to_string(o.minLimit),
                                                     std::to_string(o.maxLimit)}));
    return false;
  }

  // Leaving tab `tab`: a refused range or an overlap marks the tab to be
  // selected again; the tab's code is saved in any case.
  void LeaveTab(PageContext& ctx, Work& w, int tab) const {
    PageControls& c = ctx.controls;
    if (MultiCodeRangeChecked(ListCode(ctx))) {
      bool fault = false;
      for (int id : {kMin, kMax}) {
        if (c.HasFocus(id) && !CheckFocusedSide(ctx, id)) {
          c.Focus(id);
          fault = true;
        }
      }
      if (!CheckPair(ctx, true)) fault = true;
      // A returnTab already set means this is the second leave within ChangeTab, on the way back,
      // and the overlap question is not raised again.
      if (fault || (!ctx.host.CurrentSettings().MltCodeRead.availOverlap && w.returnTab < 0 &&
                    !CheckOverlap(ctx, w)))
        w.returnTab = tab;
    }
    SaveCode(ctx, w, tab);
  }

  void ChangeTab(PageContext& ctx, Work& w) const {
    const int tab = ctx.controls.Index(kTabs);
    if (tab < 0 || tab >= kCodes || tab == w.shownTab) return;
    // The controls still show the old code here although the tab control has moved on, so the old
    // index is passed.
    LeaveTab(ctx, w, w.shownTab);
    w.shownTab = tab;
    // Needed even when the tab is refused: the second LeaveTab saves the controls into the new
    // tab, which would otherwise receive the refused tab's values.
    ShowCode(ctx, tab);
    if (w.returnTab < 0) return;
    // Back to the refused tab: the tab just entered is left again, without
    // the overlap check.
    const int back = w.returnTab;
    // This call may set returnTab again, to the tab just entered, so the target was read
    // beforehand and the field is reset afterwards.
    LeaveTab(ctx, w, tab);
    ctx.controls.SetIndex(kTabs, back);
    w.shownTab = back;
    w.returnTab = -1;
    ShowCode(ctx, back);
  }

  // A new symbology empties the heading and the range; the working copy's
  // code follows when the list is left.
  void ChangeCode(PageContext& ctx, Work& w) const {
    PageControls& c = ctx.controls;
    // The name is set directly from the list because the copy still holds the previous code.
    c.SetText(kCodeNames[w.shownTab], NameOf(ctx, ListCode(ctx)));
    ClearCharCells(w.codes[w.shownTab].heading, 2);
    for (int id : {kHeading1, kHeading2, kMin, kMax}) c.SetText(id, {});
  }

  void ClearSurplusCodes(PageContext& ctx, Work& w) const {
    // A count of 3 empties indexes 3 to 7, that is codes 4 to 8. Raising the count later does not
    // bring them back.
    for (int i = std::max(Count(ctx.controls), 0); i < kCodes; ++i) {
      MultiCode& code = w.codes[i];
      code.code = kCodeTypeNone;
      code.minLimit = code.maxLimit = 0;
      ClearCharCells(code.heading, 2);
    }
    // The shown tab may be one of the emptied codes, so it is drawn again from the copy.
    ShowCode(ctx, w.shownTab);
    ShowCodeList(ctx);
  }

  static bool Ask(PageContext& ctx, int textId) {
    // Text id 0 means that no question is needed, which counts as consent.
    if (!textId) return true;
    return ShowResMessage(ctx.Ui(), plat::MsgKind::Confirmation, textId, LoadResString(textId),
                          plat::MsgIcon::ByKind, plat::MsgButtons::OkCancel) == plat::MsgAnswer::Ok;
  }

  // Two cells from the single-string picker, asked before they replace or
  // empty cells that hold a character.
  void Pick(PageContext& ctx, CHAR_CELL* cells, int codeType, bool heading,
            std::array<int, 2> boxes) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    CellPickRequest request;
    request.options.capacity = 2;
    request.options.codeType = codeType;
    request.options.heading = heading;
    request.options.specialAvailable = IsSpecificCharAvailable(s);
    request.cells.assign(cells, cells + 2);
    // The picker gets ten cells although two may be filled; the rest are marked as ended.
    request.cells.resize(kPickerCells, CHAR_CELL{{}, kCellEnd});
    std::optional<std::vector<CHAR_CELL>> result = ctx.host.PickCells(request);
    // Without a result the cells stay as they were.
    if (!result) return;
    // Guarantees the two cells that the comparison and the copy below read, even for a shorter
    // result.
    result->resize(std::max<size_t>(result->size(), 2), CHAR_CELL{{}, kCellEnd});
    const bool hasCharacter = (*result)[0].code != kCellEnd;
    if (!CompareCharCells(cells, result->data(), 2) &&
        !Ask(ctx, QuestionBeforeTaking(PickConfirm::ReplaceOrDelete, cells[0].code == kCellEnd,
                                       hasCharacter)))
      return;
    std::copy(result->begin(), result->begin() + 2, cells);
    ShowCells(ctx, cells, boxes);
  }

  void Clear(PageContext& ctx, CHAR_CELL* cells, std::array<int, 2> boxes) const {
    if (!Ask(ctx, QuestionBeforeClearing(PickConfirm::ReplaceOrDelete, cells[0].code == kCellEnd)))
      return;
    ClearCharCells(cells, 2);
    ShowCells(ctx, cells, boxes);
  }

  static constexpr size_t kPickerCells = 10;
};

}  // namespace

// The binding has no data members of its own; its state lives in the page's kept values, which is
// why its methods can be const.
BindingPtr CodeTabs() { return std::make_shared<CodeTabsBinding>(); }

}  // namespace tarnel::multi_code
