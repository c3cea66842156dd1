/*
 * Keeps the page's controls in step with the chosen edit mode and checks what the user types. A
 * changed control reaches ModeViewBinding, which sets the note, corrects dependent entries and
 * calls RefreshModeControls; that turns the checked radios into a ViewState, asks ShownGroups what
 * to show, and refines the position group last. RuleChecksBinding runs the entry checks when an
 * edit loses focus and when the page is validated. Neither binding has data members: the controls
 * and the host's current settings are the only state, so radios must be set before a refresh reads
 * them.
 */
#include "settings/pages/adf/adf_rule_view.h"

#include <algorithm>
#include <string>

#include "settings/core/checks/field_checks.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/gs1_ai_table.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel::adf_rule {
namespace {

using Ids = std::vector<int>;

constexpr int kTextGtinOff = 11226;
// Both limits must match the defaults LoadPositions uses for an open end. If this one were lower,
// the 99 it fills in under zero padding would be rejected.
constexpr int kAdfRuleViewMaxZeroPadded = 99;
constexpr int kAdfRuleViewMaxDigits = 9999;

const Ids kExtractionIds = {adf_ctl::kExtractionGroup, adf_ctl::kMethodGroup, adf_ctl::kByString,
                            adf_ctl::kByBlock, adf_ctl::kByAi};
// kStartStop is left out because it needs a model flag of its own; RefreshModeControls shows it
// separately.
const Ids kConditionIds = {adf_ctl::kConditionGroup, adf_ctl::kCodeTypeLabel, adf_ctl::kCodeType,
                           adf_ctl::kTransmitAlways};
const Ids kPositionIds = {adf_ctl::kStartGroup,   adf_ctl::kFromFirst, adf_ctl::kFromLast,
                          adf_ctl::kFromPosition, adf_ctl::kStart,     adf_ctl::kStartUnit,
                          adf_ctl::kEndGroup,     adf_ctl::kToLast,    adf_ctl::kToDigits,
                          adf_ctl::kToPosition,   adf_ctl::kDigits,    adf_ctl::kDigitsUnit,
                          adf_ctl::kEnd,          adf_ctl::kEndUnit};
const Ids kBlockIds = {adf_ctl::kBlocksGroup, adf_ctl::kBlocks[0], adf_ctl::kBlocks[1],
                       adf_ctl::kBlocks[2]};
const Ids kAiModeIds = {adf_ctl::kAiModeGroup, adf_ctl::kAiSplit, adf_ctl::kAiParenthesis};
// Kept apart from the frame below, because the rows appear one after another as they are ticked,
// while the frame shows as a whole.
const Ids kAiRowIds = {adf_ctl::kAiOn[0],   adf_ctl::kAiOn[1],   adf_ctl::kAiOn[2],
                       adf_ctl::kAiList[0], adf_ctl::kAiList[1], adf_ctl::kAiList[2]};
const Ids kAiFrameIds = {adf_ctl::kAiSplitGroup, adf_ctl::kDelimiterGroup, adf_ctl::kByHeader,
                         adf_ctl::kByComma, adf_ctl::kByTab};
const Ids kConversionIds = {adf_ctl::kGrid, adf_ctl::kSelect, adf_ctl::kClear};
const Ids kOutputIds = {adf_ctl::kOutputGroup, adf_ctl::kOutputOnly, adf_ctl::kOutputWithData,
                        adf_ctl::kOutputStandard};
const Ids kCutIds = {adf_ctl::kCutGroup, adf_ctl::kCutNormal, adf_ctl::kZeroPadding,
                     adf_ctl::kZeroSuppress};
// Only the parts that do not depend on the block count. The boundary edits and order lists are
// shown one by one in ShowShuffleControls.
const Ids kSortingFixedIds = {adf_ctl::kSortingGroup, adf_ctl::kBlockCountLabel,
                              adf_ctl::kBlockCount, adf_ctl::kSeparateLabel, adf_ctl::kOrderLabel};

// Text id 0 empties the note without looking up a string.
void SetNote(PageContext& ctx, int textId) {
  ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

const SETTINGS& Model(PageContext& ctx) { return ctx.host.CurrentSettings(); }

// The radio alone is not enough: on a model without cut types its state must not lower the digit
// limit from 9999 to 99.
bool ZeroPadded(PageContext& ctx) {
  return Model(ctx).Adf.availCutType && ctx.controls.Checked(adf_ctl::kZeroPadding);
}

// The ids stand in the order of ExtractMethod, so the result compares directly with its values; -1
// means none is checked.
int MethodOf(const PageControls& c) {
  return CheckedIndex(c, {adf_ctl::kByString, adf_ctl::kByBlock, adf_ctl::kByAi});
}

// The list holds 2 to 5, so index 0 means two blocks. A negative index is clamped to 2 as well.
int BlockCount(const PageControls& c) {
  return std::clamp(c.Index(adf_ctl::kBlockCount) + 2, 2, 5);
}

void ShowAiRows(PageControls& c, bool show) {
  if (!show) {
    ShowControls(c, kAiRowIds, false);
    return;
  }
  // Each row needs the ones before it. With only the first box ticked, the first list and the
  // second box show, and the rest stays hidden. A third tick counts for nothing while the second
  // is off.
  const bool one = c.Checked(adf_ctl::kAiOn[0]), two = one && c.Checked(adf_ctl::kAiOn[1]);
  const bool three = two && c.Checked(adf_ctl::kAiOn[2]);
  c.SetVisible(adf_ctl::kAiOn[0], true);
  c.SetVisible(adf_ctl::kAiList[0], one);
  c.SetVisible(adf_ctl::kAiOn[1], one);
  c.SetVisible(adf_ctl::kAiList[1], two);
  c.SetVisible(adf_ctl::kAiOn[2], two);
  c.SetVisible(adf_ctl::kAiList[2], three);
}

// An edit that comes into view holding "0" continues after the one before.
void ShowShuffleControls(PageControls& c, bool show) {
  ShowControls(c, kSortingFixedIds, show);
  const int blocks = BlockCount(c);
  // Three blocks show three order lists but only two boundary edits, as the last block needs no
  // end.
  for (int i = 0; i < 5; ++i) c.SetVisible(adf_ctl::kOrder[i], show && i < blocks);
  for (int i = 0; i < 4; ++i) {
    const bool on = show && i < blocks - 1;
    // Must be read before SetVisible below, which would make the edit count as shown already.
    const bool appearing = on && !c.Shown(adf_ctl::kSeparate[i]);
    c.SetVisible(adf_ctl::kSeparate[i], on);
    // The loop runs upward, so a filled value serves the next edit: after a first boundary of 10,
    // two new edits holding 0 become 11 and 12.
    if (appearing && i > 0 && c.Text(adf_ctl::kSeparate[i]) == "0")
      c.SetText(adf_ctl::kSeparate[i],
                std::to_string(LeadingNumber(c.Text(adf_ctl::kSeparate[i - 1])) + 1));
  }
}

// Writes one line for each ticked row. The table is built with the same model flag as in Texts, so
// a list index finds the same entry here. A list without a valid selection is skipped.
void AiNote(PageContext& ctx) {
  Gs1AiTable table;
  const int rows = InitGs1AiTable(table, Model(ctx).Head.availAi7003);
  std::string note;
  for (int k = 0; k < 3; ++k) {
    if (!ctx.controls.Checked(adf_ctl::kAiOn[k])) continue;
    const int row = ctx.controls.Index(adf_ctl::kAiList[k]);
    if (row < 0 || row >= rows) continue;
    note += table[row].ai + " : " + table[row].description + "\r\n";
  }
  ctx.controls.SetText(ctl::kNoteBox, note);
}

// What string extraction shows of the positions, after the group is shown.
void RefreshPositions(PageContext& ctx) {
  PageControls& c = ctx.controls;
  const int start =
      CheckedIndex(c, {adf_ctl::kFromFirst, adf_ctl::kFromLast, adf_ctl::kFromPosition});
  const int end = CheckedIndex(c, {adf_ctl::kToLast, adf_ctl::kToDigits, adf_ctl::kToPosition});
  // Only a start at a position offers all three kinds of end. From the first or last character the
  // digit count is what remains visible, which is why Changed checks kToDigits for those starts.
  if (start == kStartAt) {
    ShowControls(c, {adf_ctl::kStartUnit, adf_ctl::kStart, adf_ctl::kToLast}, true);
    ShowControls(c, {adf_ctl::kDigits, adf_ctl::kDigitsUnit}, end == kEndDigits);
    ShowControls(c, {adf_ctl::kEnd, adf_ctl::kEndUnit}, end == kEndAt);
  } else {
    ShowControls(c,
                 {adf_ctl::kStartUnit, adf_ctl::kStart, adf_ctl::kToLast, adf_ctl::kToPosition,
                  adf_ctl::kEnd, adf_ctl::kEndUnit},
                 false);
  }
  // Everything below is about cut types. RefreshModeControls hid their radios beforehand, so a
  // model without them shows none.
  if (!Model(ctx).Adf.availCutType) return;
  ShowControls(c, kCutIds, true);
  if (c.Checked(adf_ctl::kZeroPadding)) {
    // Zero padding counts digits from one end of the code, so a start at a position falls back to
    // the first character.
    if (c.Checked(adf_ctl::kFromPosition)) c.SetChecked(adf_ctl::kFromFirst, true);
    c.SetChecked(adf_ctl::kToDigits, true);
    // Runs after the radios are set, because the check reads the start and end kinds from them. It
    // applies the limit of 99 here, and false keeps its corrections of the end silent.
    CheckPositions(ctx, kStartEdit, false);
    // Hides the whole group first, so that just the controls listed next remain, whatever the
    // start kind showed above.
    ShowControls(c, kPositionIds, false);
    ShowControls(c,
                 {adf_ctl::kStartGroup, adf_ctl::kFromFirst, adf_ctl::kFromLast, adf_ctl::kEndGroup,
                  adf_ctl::kToDigits, adf_ctl::kDigits, adf_ctl::kDigitsUnit},
                 true);
  } else if (c.Checked(adf_ctl::kZeroSuppress)) {
    // The end at the last character is offered only with a start at a position, so the start is
    // moved there before the end is checked.
    if (c.Checked(adf_ctl::kFromFirst) || c.Checked(adf_ctl::kFromLast))
      c.SetChecked(adf_ctl::kFromPosition, true);
    c.SetChecked(adf_ctl::kToLast, true);
    ShowControls(c, kPositionIds, false);
  }
}

// The condition list means nothing to AI extraction, the transmit box
// nothing to data conversion.
void EnableCondition(PageControls& c, const SETTINGS& model) {
  // Reads the mode and method from the radios, so it has to run again whenever either changes;
  // RefreshModeControls does this at its end.
  const bool on = model.Adf.availCondCode;
  const int mode = CheckedMode(c);
  const bool ai = mode == kExtraction && MethodOf(c) == kAiExtraction;
  EnableControls(c, {adf_ctl::kConditionGroup}, on);
  EnableControls(c, {adf_ctl::kCodeType, adf_ctl::kCodeTypeLabel}, on && !ai);
  c.SetEnabled(adf_ctl::kTransmitAlways, on && mode != kConversion);
}

// Explanations of single controls (text id 0 empties the note).
struct PlainNote {
  int id, textId;
};
// Notes that depend on the control alone. The first, last and digits radios are absent because
// their text also depends on zero padding, so Changed picks it.
constexpr PlainNote kPlainNotes[] = {
    {adf_ctl::kByString, 10579},
    {adf_ctl::kByBlock, 10580},
    {adf_ctl::kByAi, 0},
    {adf_ctl::kFromPosition, 0},
    {adf_ctl::kToLast, 10939},
    {adf_ctl::kToPosition, 10951},
    {adf_ctl::kCutNormal, 11979},
    {adf_ctl::kZeroPadding, 11981},
    {adf_ctl::kZeroSuppress, 11983},
    {adf_ctl::kAiSplit, 10941},
    {adf_ctl::kAiParenthesis, 10942},
    {adf_ctl::kByHeader, 10943},
    {adf_ctl::kByComma, 10944},
    {adf_ctl::kByTab, 10945},
    {adf_ctl::kTransmitAlways, 10946},
    {adf_ctl::kStartStop, 0},
};

// Shows, enables and explains the controls for the current mode and model. Load and Changed both
// end up in RefreshModeControls, so visibility follows one set of rules however a mode was
// reached. Enable decides separately what the model permits, which leaves some controls visible
// but disabled.
class ModeViewBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    Ids ids = {ctl::kNoteBox};
    // The lists are taken by address, as an initializer list of vectors would copy each one.
    for (const Ids* list :
         {&kExtractionIds, &kConditionIds, &kPositionIds, &kBlockIds, &kAiModeIds, &kAiRowIds,
          &kAiFrameIds, &kConversionIds, &kOutputIds, &kCutIds, &kSortingFixedIds})
      ids.insert(ids.end(), list->begin(), list->end());
    ids.insert(ids.end(), adf_ctl::kModes.begin(), adf_ctl::kModes.end());
    return ids;
  }
  std::vector<int> TextIds() const override {
    // Covers the notes of ModeNoteText and those chosen inside Changed. A new text in either place
    // must be added here by hand; the ones of kPlainNotes follow in the loop.
    Ids ids = {kTextGtinOff, 10936, 10577, 10578, 11394, 11173, 11393, 12110,
               12111,        12112, 11984, 11985, 10937, 10938, 11987, 10940};
    for (const PlainNote& n : kPlainNotes)
      if (n.textId) ids.push_back(n.textId);
    return ids;
  }
  // The groups of the modes share one place: none shows before a load.
  void Build(PageControls& c) const override {
    for (const Ids* list : {&kExtractionIds, &kConditionIds, &kPositionIds, &kBlockIds, &kAiModeIds,
                            &kAiRowIds, &kAiFrameIds, &kConversionIds, &kOutputIds, &kCutIds})
      ShowControls(c, *list, false);
    ShowControls(c, {adf_ctl::kStartStop, adf_ctl::kConversionGroup, adf_ctl::kDelimitedRadio},
                 false);
    ShowShuffleControls(c, false);
    // These boxes are declared with text id 0, so their captions "AI 1" to "AI 3" are set here.
    for (int k = 0; k < 3; ++k) c.SetText(adf_ctl::kAiOn[k], "AI " + std::to_string(k + 1));
  }
  void Texts(int, PageContext& ctx) const override {
    Gs1AiTable table;
    const int rows = InitGs1AiTable(table, Model(ctx).Head.availAi7003);
    std::vector<std::string> items;
    for (int i = 0; i < rows; ++i) items.push_back(table[i].ai);
    for (int id : adf_ctl::kAiList) {
      // The selection is taken before the items are replaced and set again afterwards, so
      // refilling the lists does not lose the user's choice.
      const int at = ctx.controls.Index(id);
      ctx.controls.SetItems(id, items);
      ctx.controls.SetIndex(id, at);
    }
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The refresh reads the radios while the note uses the mode of the record, so the radios must
    // already be filled from that record.
    RefreshModeControls(ctx);
    if (Model(ctx).Adf.availMode) SetNote(ctx, ModeNoteText(s.Adf.mode, Model(ctx).Head.availOcr));
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const AdfAvail& a = passed.Adf;
    EnableControls(c, {adf_ctl::kNonEditRadio, adf_ctl::kExtractionRadio, adf_ctl::kDelimitedRadio},
                   a.availMode);
    c.SetEnabled(adf_ctl::kConversionRadio, true);
    c.SetEnabled(adf_ctl::kScriptRadio, a.availMode && passed.Head.availPellux);
    c.SetEnabled(adf_ctl::kSortingRadio, a.availMode && a.availSubstituteMode);
    // The delimited radio shares its place with the conversion radio, which RefreshModeControls
    // always shows, so it must stay hidden.
    c.SetVisible(adf_ctl::kDelimitedRadio, false);
    c.SetVisible(adf_ctl::kScriptRadio, !passed.Triger.availExternal);
    EnableControls(c, kExtractionIds, a.availCutKind);
    c.SetEnabled(adf_ctl::kExtractionGroup, true);
    // Only narrows the line above: without availCutKind the radio was disabled with its group, and
    // availVer must not enable it again. The last-character radio further down works the same way.
    if (a.availCutKind) c.SetEnabled(adf_ctl::kByAi, a.availVer);
    EnableControls(c, kBlockIds, a.availCutBlock);
    EnableCondition(c, passed);
    EnableControls(c, kAiModeIds, a.availAiMode);
    EnableControls(c, kAiRowIds, a.availAiSprt);
    EnableControls(c, kAiFrameIds, a.availAiSprt);
    EnableControls(c, kPositionIds, a.availCutDigit);
    if (a.availCutDigit) c.SetEnabled(adf_ctl::kFromLast, a.availVer);
    EnableControls(c,
                   {adf_ctl::kConversionGroup, adf_ctl::kGrid, adf_ctl::kSelect, adf_ctl::kClear},
                   a.availCharconv2);
    EnableControls(c, kOutputIds, a.availOutputMode);
    c.SetEnabled(adf_ctl::kSortingGroup, a.availSubstituteMode);
    EnableControls(c, {adf_ctl::kBlockCountLabel, adf_ctl::kBlockCount}, a.availSeparateCnt);
    EnableControls(c,
                   {adf_ctl::kSeparateLabel, adf_ctl::kSeparate[0], adf_ctl::kSeparate[1],
                    adf_ctl::kSeparate[2], adf_ctl::kSeparate[3]},
                   a.availSeparatePos);
    EnableControls(c,
                   {adf_ctl::kOrderLabel, adf_ctl::kOrder[0], adf_ctl::kOrder[1],
                    adf_ctl::kOrder[2], adf_ctl::kOrder[3], adf_ctl::kOrder[4]},
                   a.availOutOrder);
  }
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& model = Model(ctx);
    for (int mode = 0; mode < static_cast<int>(adf_ctl::kModes.size()); ++mode) {
      // A radio that has just lost its check is passed over; the one that gained it does the work.
      if (adf_ctl::kModes[mode] != id || !c.Checked(id)) continue;
      SetNote(ctx, ModeNoteText(mode, model.Head.availOcr));
      // Takes the host's record itself, so the conversion is already off when the warning appears.
      // The page icon is updated only in that case.
      if (EndGtinConversion(ctx.host.CurrentSettings(), mode)) {
        ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(kTextGtinOff),
                                 plat::MsgButtons::Ok, kTextGtinOff);
        ctx.host.SetPageIcon(PageId::Gtin, 0);
      }
      RefreshModeControls(ctx);
      return;
    }
    for (const PlainNote& n : kPlainNotes)
      if (n.id == id) SetNote(ctx, n.textId);
    switch (id) {
      case adf_ctl::kFromFirst:
      case adf_ctl::kFromLast: {
        const bool padded = ZeroPadded(ctx);
        SetNote(ctx,
                id == adf_ctl::kFromFirst ? (padded ? 11984 : 10937) : (padded ? 11985 : 10938));
        // These starts allow no other end, so the digits radio is checked before the check and the
        // refresh read it.
        c.SetChecked(adf_ctl::kToDigits, true);
        // For these starts the check only covers the digits edit itself: an empty one is filled
        // with 9999, or with 99 under zero padding.
        CheckPositions(ctx, kDigitsEdit, false);
        RefreshModeControls(ctx);
        break;
      }
      case adf_ctl::kFromPosition:
        CheckPositions(ctx, kStartEdit, false);
        RefreshModeControls(ctx);
        break;
      case adf_ctl::kToDigits:
        SetNote(ctx, ZeroPadded(ctx) ? 11987 : 10940);
        [[fallthrough]];
      case adf_ctl::kToPosition:
        CheckPositions(ctx, kDigitsEdit, false);
        RefreshModeControls(ctx);
        break;
      case adf_ctl::kZeroPadding:
        // Must come before the refresh, whose check would otherwise move the start: with start 1,
        // 150 digits and a limit of 99 it would compute 99 - 150 + 1 = -50.
        if (LeadingNumber(c.Text(adf_ctl::kDigits)) > kAdfRuleViewMaxZeroPadded)
          c.SetText(adf_ctl::kDigits, std::to_string(kAdfRuleViewMaxZeroPadded));
        [[fallthrough]];
      case adf_ctl::kByString:
      case adf_ctl::kByBlock:
      case adf_ctl::kByAi:
      case adf_ctl::kToLast:
      case adf_ctl::kCutNormal:
      case adf_ctl::kZeroSuppress:
      case adf_ctl::kAiSplit:
      case adf_ctl::kAiParenthesis:
        RefreshModeControls(ctx);
        break;
      case adf_ctl::kBlockCount:
        // The mode does not change, so only the boundary edits and order lists are adjusted to the
        // new count.
        ShowShuffleControls(c, true);
        break;
      default:
        break;
    }
    // The first AI is always used; without the second there is no third.
    if (id == adf_ctl::kAiOn[0] && !c.Checked(id)) c.SetChecked(id, true);
    // Has to precede ShowAiRows, which derives the visible rows from the ticks. Otherwise the
    // third box would keep its tick while hidden.
    if (id == adf_ctl::kAiOn[1] && !c.Checked(id)) c.SetChecked(adf_ctl::kAiOn[2], false);
    if (std::find(adf_ctl::kAiOn.begin(), adf_ctl::kAiOn.end(), id) != adf_ctl::kAiOn.end())
      ShowAiRows(c, true);
    // Ticks and list choices both change which codes the note explains, so either one rebuilds it.
    if (std::find(adf_ctl::kAiOn.begin(), adf_ctl::kAiOn.end(), id) != adf_ctl::kAiOn.end() ||
        std::find(adf_ctl::kAiList.begin(), adf_ctl::kAiList.end(), id) != adf_ctl::kAiList.end())
      AiNote(ctx);
  }
};

// Applies the checks of the rule logic to the edits. Leaving an edit looks at that edit alone,
// whereas Validate judges the chosen mode's entries together and returns false to reject them. The
// block-sorting boundaries are checked only in Validate, because their bounds depend on one
// another.
class RuleChecksBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    Ids ids(adf_ctl::kPositionEdits.begin(), adf_ctl::kPositionEdits.end());
    ids.insert(ids.end(), adf_ctl::kBlocks.begin(), adf_ctl::kBlocks.end());
    ids.insert(ids.end(), adf_ctl::kSeparate.begin(), adf_ctl::kSeparate.end());
    return ids;
  }
  std::vector<int> TextIds() const override { return {10024, 10933, 10525, 10527}; }
  void FocusLeft(int id, PageContext& ctx) const override {
    for (int i = 0; i < 3; ++i)
      if (adf_ctl::kPositionEdits[i] == id) CheckPositions(ctx, i, true);
    for (int i = 0; i < 3; ++i) {
      if (adf_ctl::kBlocks[i] != id) continue;
      const std::vector<Finding> findings = CheckBlockNumber(BlockTexts(ctx.controls), i);
      ShowFindings(ctx, findings, {adf_ctl::kBlocks.begin(), adf_ctl::kBlocks.end()});
      // Findings of CheckBlockNumber always name an edit, so the index is valid. The focus goes to
      // the emptied edit, which can be another one than the edit just left.
      if (!findings.empty()) ctx.controls.Focus(adf_ctl::kBlocks[findings.back().edit]);
    }
  }
  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int mode = CheckedMode(c);
    if (mode == kExtraction && MethodOf(c) == kStringExtraction) {
      // Position edits are checked as they lose the focus, so only the one still holding it can
      // contain an unchecked entry.
      for (int i = 0; i < 3; ++i)
        if (c.HasFocus(adf_ctl::kPositionEdits[i])) return CheckPositions(ctx, i, true);
      return true;
    }
    if (mode == kExtraction && MethodOf(c) == kBlockExtraction) {
      const BlocksCheck check = ValidateBlocks(BlockTexts(c));
      ShowFindings(ctx, check.findings, {adf_ctl::kBlocks.begin(), adf_ctl::kBlocks.end()});
      return check.ok;
    }
    if (mode == kBlockSorting) {
      std::array<std::string, 4> texts;
      // All four are read, but ValidateSeparatePositions looks only at the first blocks - 1, so
      // leftovers in hidden edits do no harm.
      for (int i = 0; i < 4; ++i) texts[i] = c.Text(adf_ctl::kSeparate[i]);
      const PositionsCheck check = ValidateSeparatePositions(texts, BlockCount(c));
      ShowFindings(ctx, check.findings, {adf_ctl::kSeparate.begin(), adf_ctl::kSeparate.end()});
      if (check.focus >= 0) c.Focus(adf_ctl::kSeparate[check.focus]);
      return check.ok;
    }
    return true;
  }

 private:
  static std::array<std::string, 3> BlockTexts(const PageControls& c) {
    return {c.Text(adf_ctl::kBlocks[0]), c.Text(adf_ctl::kBlocks[1]), c.Text(adf_ctl::kBlocks[2])};
  }
};

}  // namespace

// The order of the ids gives the meaning of the result, so callers must list them in the order of
// the enum they compare with. The result is -1 when none is checked.
int CheckedIndex(const PageControls& c, std::initializer_list<int> ids) {
  int i = 0;
  for (int id : ids) {
    if (c.Checked(id)) return i;
    ++i;
  }
  return -1;
}

// Returns -1 when no mode radio is checked; ShownGroups then shows no group and ModeNoteText gives
// no text.
int CheckedMode(const PageControls& c) {
  for (size_t i = 0; i < adf_ctl::kModes.size(); ++i)
    if (c.Checked(adf_ctl::kModes[i])) return static_cast<int>(i);
  return -1;
}

// A finding's edit is an index into edits, not a control id. CheckPositions passes no edits,
// because it writes its texts itself and its findings carry -1.
void ShowFindings(PageContext& ctx, const std::vector<Finding>& findings,
                  const std::vector<int>& edits) {
  for (const Finding& f : findings) {
    if (f.edit >= 0 && f.edit < static_cast<int>(edits.size()))
      ctx.controls.SetText(edits[f.edit], f.newText);
    // The range text needs its two bounds, hence the separate call. Of the others, a start after
    // the end is a warning, while duplicates and a missing block are errors.
    if (f.textId == 10024) {
      ShowRangeWarning(ctx.Ui(), f.low, f.high);
    } else if (f.textId) {
      const bool warning = f.textId == 10933;
      ctx.host.Messages().Show(warning ? plat::MsgKind::Warning : plat::MsgKind::Error,
                               LoadResString(f.textId), plat::MsgButtons::Ok, f.textId);
    }
  }
}

// Reads the three edits, lets CheckPositionEdit correct them for the checked start and end kinds,
// and writes back those that changed. Without warn a correction between edits stays silent, but a
// value out of range by itself is still reported.
bool CheckPositions(PageContext& ctx, int index, bool warn) {
  PageControls& c = ctx.controls;
  PositionTexts texts;
  for (int i = 0; i < 3; ++i) texts[i] = c.Text(adf_ctl::kPositionEdits[i]);
  const PositionCheck check = CheckPositionEdit(
      texts, CheckedIndex(c, {adf_ctl::kFromFirst, adf_ctl::kFromLast, adf_ctl::kFromPosition}),
      CheckedIndex(c, {adf_ctl::kToLast, adf_ctl::kToDigits, adf_ctl::kToPosition}), index,
      ZeroPadded(ctx) ? kAdfRuleViewMaxZeroPadded : kAdfRuleViewMaxDigits, warn);
  for (int i = 0; i < 3; ++i)
    if (check.texts[i] != texts[i]) c.SetText(adf_ctl::kPositionEdits[i], check.texts[i]);
  ShowFindings(ctx, check.messages);
  return check.ok;
}

void RefreshModeControls(PageContext& ctx) {
  PageControls& c = ctx.controls;
  const SETTINGS& model = Model(ctx);
  c.SetVisible(adf_ctl::kConversionRadio, true);
  // Hidden up front, since RefreshPositions is the place that shows them again, and it runs only
  // for string extraction.
  ShowControls(c, kCutIds, false);
  const int mode = CheckedMode(c);
  // The members are filled by position, so this must follow the order of ViewState: mode, method,
  // AI split, VER flag, cut type flag.
  const ViewState view{mode, MethodOf(c), c.Checked(adf_ctl::kAiSplit), model.Adf.availVer != 0,
                       model.Adf.availCutType != 0};
  const std::set<Group> shown = ShownGroups(view);
  auto on = [&](Group g) { return shown.count(g) > 0; };
  ShowControls(c, kExtractionIds, on(Group::ExtractionMethod));
  ShowControls(c, kConditionIds, on(Group::Condition));
  c.SetVisible(adf_ctl::kStartStop, on(Group::Condition) && model.Adf.availIncludeStsp);
  // Shows the whole group; RefreshPositions below then hides what the start, end and cut type do
  // not use, so it has to come later.
  ShowControls(c, kPositionIds, on(Group::Positions));
  ShowControls(c, kBlockIds, on(Group::Blocks));
  ShowControls(c, kAiModeIds, on(Group::AiMode));
  ShowControls(c, kAiFrameIds, on(Group::AiSplit));
  ShowAiRows(c, on(Group::AiSplit));
  ShowControls(c, kConversionIds, on(Group::Conversion));
  ShowControls(c, kOutputIds, false);
  c.SetVisible(adf_ctl::kConversionGroup, false);
  ShowShuffleControls(c, on(Group::BlockSorting));
  if (on(Group::Positions)) RefreshPositions(ctx);
  // Conversion ticks the transmit box, and EnableCondition then disables it, so the user sees it
  // ticked but cannot clear it.
  if (mode == kConversion) c.SetChecked(adf_ctl::kTransmitAlways, true);
  if (model.Adf.availCondCode) EnableCondition(c, model);
}

// The binding classes are local to this source file, so the page declaration can obtain them only
// through these two functions.
BindingPtr ModeView() { return std::make_shared<ModeViewBinding>(); }
BindingPtr RuleChecks() { return std::make_shared<RuleChecksBinding>(); }

}  // namespace tarnel::adf_rule
