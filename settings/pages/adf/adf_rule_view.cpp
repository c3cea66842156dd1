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

using namespace adf_ctl;
using Ids = std::vector<int>;

constexpr int kTextGtinOff = 11226;
constexpr int kMaxZeroPadded = 99;
constexpr int kMaxDigits = 9999;

const Ids kExtractionIds = {kExtractionGroup, kMethodGroup, kByString, kByBlock, kByAi};
const Ids kConditionIds = {kConditionGroup, kCodeTypeLabel, kCodeType, kTransmitAlways};
const Ids kPositionIds = {kStartGroup, kFromFirst,  kFromLast, kFromPosition, kStart,
                          kStartUnit,  kEndGroup,   kToLast,   kToDigits,     kToPosition,
                          kDigits,     kDigitsUnit, kEnd,      kEndUnit};
const Ids kBlockIds = {kBlocksGroup, kBlocks[0], kBlocks[1], kBlocks[2]};
const Ids kAiModeIds = {kAiModeGroup, kAiSplit, kAiParenthesis};
const Ids kAiRowIds = {kAiOn[0], kAiOn[1], kAiOn[2], kAiList[0], kAiList[1], kAiList[2]};
const Ids kAiFrameIds = {kAiSplitGroup, kDelimiterGroup, kByHeader, kByComma, kByTab};
const Ids kConversionIds = {kGrid, kSelect, kClear};
const Ids kOutputIds = {kOutputGroup, kOutputOnly, kOutputWithData, kOutputStandard};
const Ids kCutIds = {kCutGroup, kCutNormal, kZeroPadding, kZeroSuppress};
const Ids kSortingFixedIds = {kSortingGroup, kBlockCountLabel, kBlockCount, kSeparateLabel,
                              kOrderLabel};

void SetNote(PageContext& ctx, int textId) {
  ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

const SETTINGS& Model(PageContext& ctx) { return ctx.host.CurrentSettings(); }

bool ZeroPadded(PageContext& ctx) {
  return Model(ctx).Adf.availCutType && ctx.controls.Checked(kZeroPadding);
}

int MethodOf(const PageControls& c) { return CheckedIndex(c, {kByString, kByBlock, kByAi}); }

int BlockCount(const PageControls& c) { return std::clamp(c.Index(kBlockCount) + 2, 2, 5); }

void ShowAiRows(PageControls& c, bool show) {
  if (!show) {
    ShowControls(c, kAiRowIds, false);
    return;
  }
  const bool one = c.Checked(kAiOn[0]), two = one && c.Checked(kAiOn[1]);
  const bool three = two && c.Checked(kAiOn[2]);
  c.SetVisible(kAiOn[0], true);
  c.SetVisible(kAiList[0], one);
  c.SetVisible(kAiOn[1], one);
  c.SetVisible(kAiList[1], two);
  c.SetVisible(kAiOn[2], two);
  c.SetVisible(kAiList[2], three);
}

// An edit that comes into view holding "0" continues after the one before.
void ShowShuffleControls(PageControls& c, bool show) {
  ShowControls(c, kSortingFixedIds, show);
  const int blocks = BlockCount(c);
  for (int i = 0; i < 5; ++i) c.SetVisible(kOrder[i], show && i < blocks);
  for (int i = 0; i < 4; ++i) {
    const bool on = show && i < blocks - 1;
    const bool appearing = on && !c.Shown(kSeparate[i]);
    c.SetVisible(kSeparate[i], on);
    if (appearing && i > 0 && c.Text(kSeparate[i]) == "0")
      c.SetText(kSeparate[i], std::to_string(LeadingNumber(c.Text(kSeparate[i - 1])) + 1));
  }
}

void AiNote(PageContext& ctx) {
  Gs1AiTable table;
  const int rows = InitGs1AiTable(table, Model(ctx).Head.availAi7003);
  std::string note;
  for (int k = 0; k < 3; ++k) {
    if (!ctx.controls.Checked(kAiOn[k])) continue;
    const int row = ctx.controls.Index(kAiList[k]);
    if (row < 0 || row >= rows) continue;
    note += table[row].ai + " : " + table[row].description + "\r\n";
  }
  ctx.controls.SetText(ctl::kNoteBox, note);
}

// What string extraction shows of the positions, after the group is shown.
void RefreshPositions(PageContext& ctx) {
  PageControls& c = ctx.controls;
  const int start = CheckedIndex(c, {kFromFirst, kFromLast, kFromPosition});
  const int end = CheckedIndex(c, {kToLast, kToDigits, kToPosition});
  if (start == kStartAt) {
    ShowControls(c, {kStartUnit, kStart, kToLast}, true);
    ShowControls(c, {kDigits, kDigitsUnit}, end == kEndDigits);
    ShowControls(c, {kEnd, kEndUnit}, end == kEndAt);
  } else {
    ShowControls(c, {kStartUnit, kStart, kToLast, kToPosition, kEnd, kEndUnit}, false);
  }
  if (!Model(ctx).Adf.availCutType) return;
  ShowControls(c, kCutIds, true);
  if (c.Checked(kZeroPadding)) {
    if (c.Checked(kFromPosition)) c.SetChecked(kFromFirst, true);
    c.SetChecked(kToDigits, true);
    CheckPositions(ctx, kStartEdit, false);
    ShowControls(c, kPositionIds, false);
    ShowControls(
        c, {kStartGroup, kFromFirst, kFromLast, kEndGroup, kToDigits, kDigits, kDigitsUnit}, true);
  } else if (c.Checked(kZeroSuppress)) {
    if (c.Checked(kFromFirst) || c.Checked(kFromLast)) c.SetChecked(kFromPosition, true);
    c.SetChecked(kToLast, true);
    ShowControls(c, kPositionIds, false);
  }
}

// The condition list means nothing to AI extraction, the transmit box
// nothing to data conversion.
void EnableCondition(PageControls& c, const SETTINGS& model) {
  const bool on = model.Adf.availCondCode;
  const int mode = CheckedMode(c);
  const bool ai = mode == kExtraction && MethodOf(c) == kAiExtraction;
  EnableControls(c, {kConditionGroup}, on);
  EnableControls(c, {kCodeType, kCodeTypeLabel}, on && !ai);
  c.SetEnabled(kTransmitAlways, on && mode != kConversion);
}

// Explanations of single controls (text id 0 empties the note).
struct PlainNote {
  int id, textId;
};
constexpr PlainNote kPlainNotes[] = {
    {kByString, 10579},  {kByBlock, 10580},       {kByAi, 0},
    {kFromPosition, 0},  {kToLast, 10939},        {kToPosition, 10951},
    {kCutNormal, 11979}, {kZeroPadding, 11981},   {kZeroSuppress, 11983},
    {kAiSplit, 10941},   {kAiParenthesis, 10942}, {kByHeader, 10943},
    {kByComma, 10944},   {kByTab, 10945},         {kTransmitAlways, 10946},
    {kStartStop, 0},
};

class ModeViewBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    Ids ids = {ctl::kNoteBox};
    for (const Ids* list :
         {&kExtractionIds, &kConditionIds, &kPositionIds, &kBlockIds, &kAiModeIds, &kAiRowIds,
          &kAiFrameIds, &kConversionIds, &kOutputIds, &kCutIds, &kSortingFixedIds})
      ids.insert(ids.end(), list->begin(), list->end());
    ids.insert(ids.end(), kModes.begin(), kModes.end());
    return ids;
  }
  std::vector<int> TextIds() const override {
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
    ShowControls(c, {kStartStop, kConversionGroup, kDelimitedRadio}, false);
    ShowShuffleControls(c, false);
    for (int k = 0; k < 3; ++k) c.SetText(kAiOn[k], "AI " + std::to_string(k + 1));
  }
  void Texts(int, PageContext& ctx) const override {
    Gs1AiTable table;
    const int rows = InitGs1AiTable(table, Model(ctx).Head.availAi7003);
    std::vector<std::string> items;
    for (int i = 0; i < rows; ++i) items.push_back(table[i].ai);
    for (int id : kAiList) {
      const int at = ctx.controls.Index(id);
      ctx.controls.SetItems(id, items);
      ctx.controls.SetIndex(id, at);
    }
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    RefreshModeControls(ctx);
    if (Model(ctx).Adf.availMode) SetNote(ctx, ModeNoteText(s.Adf.mode, Model(ctx).Head.availOcr));
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const AdfAvail& a = passed.Adf;
    EnableControls(c, {kNonEditRadio, kExtractionRadio, kDelimitedRadio}, a.availMode);
    c.SetEnabled(kConversionRadio, true);
    c.SetEnabled(kScriptRadio, a.availMode && passed.Head.availPellux);
    c.SetEnabled(kSortingRadio, a.availMode && a.availSubstituteMode);
    c.SetVisible(kDelimitedRadio, false);
    c.SetVisible(kScriptRadio, !passed.Triger.availExternal);
    EnableControls(c, kExtractionIds, a.availCutKind);
    c.SetEnabled(kExtractionGroup, true);
    if (a.availCutKind) c.SetEnabled(kByAi, a.availVer);
    EnableControls(c, kBlockIds, a.availCutBlock);
    EnableCondition(c, passed);
    EnableControls(c, kAiModeIds, a.availAiMode);
    EnableControls(c, kAiRowIds, a.availAiSprt);
    EnableControls(c, kAiFrameIds, a.availAiSprt);
    EnableControls(c, kPositionIds, a.availCutDigit);
    if (a.availCutDigit) c.SetEnabled(kFromLast, a.availVer);
    EnableControls(c, {kConversionGroup, kGrid, kSelect, kClear}, a.availCharconv2);
    EnableControls(c, kOutputIds, a.availOutputMode);
    c.SetEnabled(kSortingGroup, a.availSubstituteMode);
    EnableControls(c, {kBlockCountLabel, kBlockCount}, a.availSeparateCnt);
    EnableControls(c, {kSeparateLabel, kSeparate[0], kSeparate[1], kSeparate[2], kSeparate[3]},
                   a.availSeparatePos);
    EnableControls(c, {kOrderLabel, kOrder[0], kOrder[1], kOrder[2], kOrder[3], kOrder[4]},
                   a.availOutOrder);
  }
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& model = Model(ctx);
    for (int mode = 0; mode < static_cast<int>(kModes.size()); ++mode) {
      if (kModes[mode] != id || !c.Checked(id)) continue;
      SetNote(ctx, ModeNoteText(mode, model.Head.availOcr));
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
      case kFromFirst:
      case kFromLast: {
        const bool padded = ZeroPadded(ctx);
        SetNote(ctx, id == kFromFirst ? (padded ? 11984 : 10937) : (padded ? 11985 : 10938));
        c.SetChecked(kToDigits, true);
        CheckPositions(ctx, kDigitsEdit, false);
        RefreshModeControls(ctx);
        break;
      }
      case kFromPosition:
        CheckPositions(ctx, kStartEdit, false);
        RefreshModeControls(ctx);
        break;
      case kToDigits:
        SetNote(ctx, ZeroPadded(ctx) ? 11987 : 10940);
        [[fallthrough]];
      case kToPosition:
        CheckPositions(ctx, kDigitsEdit, false);
        RefreshModeControls(ctx);
        break;
      case kZeroPadding:
        if (LeadingNumber(c.Text(kDigits)) > kMaxZeroPadded)
          c.SetText(kDigits, std::to_string(kMaxZeroPadded));
        [[fallthrough]];
      case kByString:
      case kByBlock:
      case kByAi:
      case kToLast:
      case kCutNormal:
      case kZeroSuppress:
      case kAiSplit:
      case kAiParenthesis:
        RefreshModeControls(ctx);
        break;
      case kBlockCount:
        ShowShuffleControls(c, true);
        break;
      default:
        break;
    }
    // The first AI is always used; without the second there is no third.
    if (id == kAiOn[0] && !c.Checked(id)) c.SetChecked(id, true);
    if (id == kAiOn[1] && !c.Checked(id)) c.SetChecked(kAiOn[2], false);
    if (std::find(kAiOn.begin(), kAiOn.end(), id) != kAiOn.end()) ShowAiRows(c, true);
    if (std::find(kAiOn.begin(), kAiOn.end(), id) != kAiOn.end() ||
        std::find(kAiList.begin(), kAiList.end(), id) != kAiList.end())
      AiNote(ctx);
  }
};

class RuleChecksBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    Ids ids(kPositionEdits.begin(), kPositionEdits.end());
    ids.insert(ids.end(), kBlocks.begin(), kBlocks.end());
    ids.insert(ids.end(), kSeparate.begin(), kSeparate.end());
    return ids;
  }
  std::vector<int> TextIds() const override { return {10024, 10933, 10525, 10527}; }
  void FocusLeft(int id, PageContext& ctx) const override {
    for (int i = 0; i < 3; ++i)
      if (kPositionEdits[i] == id) CheckPositions(ctx, i, true);
    for (int i = 0; i < 3; ++i) {
      if (kBlocks[i] != id) continue;
      const std::vector<Finding> findings = CheckBlockNumber(BlockTexts(ctx.controls), i);
      ShowFindings(ctx, findings, {kBlocks.begin(), kBlocks.end()});
      if (!findings.empty()) ctx.controls.Focus(kBlocks[findings.back().edit]);
    }
  }
  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int mode = CheckedMode(c);
    if (mode == kExtraction && MethodOf(c) == kStringExtraction) {
      for (int i = 0; i < 3; ++i)
        if (c.HasFocus(kPositionEdits[i])) return CheckPositions(ctx, i, true);
      return true;
    }
    if (mode == kExtraction && MethodOf(c) == kBlockExtraction) {
      const BlocksCheck check = ValidateBlocks(BlockTexts(c));
      ShowFindings(ctx, check.findings, {kBlocks.begin(), kBlocks.end()});
      return check.ok;
    }
    if (mode == kBlockSorting) {
      std::array<std::string, 4> texts;
      for (int i = 0; i < 4; ++i) texts[i] = c.Text(kSeparate[i]);
      const PositionsCheck check = ValidateSeparatePositions(texts, BlockCount(c));
      ShowFindings(ctx, check.findings, {kSeparate.begin(), kSeparate.end()});
      if (check.focus >= 0) c.Focus(kSeparate[check.focus]);
      return check.ok;
    }
    return true;
  }

 private:
  static std::array<std::string, 3> BlockTexts(const PageControls& c) {
    return {c.Text(kBlocks[0]), c.Text(kBlocks[1]), c.Text(kBlocks[2])};
  }
};

}  // namespace

int CheckedIndex(const PageControls& c, std::initializer_list<int> ids) {
  int i = 0;
  for (int id : ids) {
    if (c.Checked(id)) return i;
    ++i;
  }
  return -1;
}

int CheckedMode(const PageControls& c) {
  for (size_t i = 0; i < kModes.size(); ++i)
    if (c.Checked(kModes[i])) return static_cast<int>(i);
  return -1;
}

void ShowFindings(PageContext& ctx, const std::vector<Finding>& findings,
                  const std::vector<int>& edits) {
  for (const Finding& f : findings) {
    if (f.edit >= 0 && f.edit < static_cast<int>(edits.size()))
      ctx.controls.SetText(edits[f.edit], f.newText);
    if (f.textId == 10024) {
      ShowRangeWarning(ctx.Ui(), f.low, f.high);
    } else if (f.textId) {
      const bool warning = f.textId == 10933;
      ctx.host.Messages().Show(warning ? plat::MsgKind::Warning : plat::MsgKind::Error,
                               LoadResString(f.textId), plat::MsgButtons::Ok, f.textId);
    }
  }
}

bool CheckPositions(PageContext& ctx, int index, bool warn) {
  PageControls& c = ctx.controls;
  PositionTexts texts;
  for (int i = 0; i < 3; ++i) texts[i] = c.Text(kPositionEdits[i]);
  const PositionCheck check =
      CheckPositionEdit(texts, CheckedIndex(c, {kFromFirst, kFromLast, kFromPosition}),
                        CheckedIndex(c, {kToLast, kToDigits, kToPosition}), index,
                        ZeroPadded(ctx) ? kMaxZeroPadded : kMaxDigits, warn);
  for (int i = 0; i < 3; ++i)
    if (check.texts[i] != texts[i]) c.SetText(kPositionEdits[i], check.texts[i]);
  ShowFindings(ctx, check.messages);
  return check.ok;
}

void RefreshModeControls(PageContext& ctx) {
  PageControls& c = ctx.controls;
  const SETTINGS& model = Model(ctx);
  c.SetVisible(kConversionRadio, true);
  ShowControls(c, kCutIds, false);
  const int mode = CheckedMode(c);
  const ViewState view{mode, MethodOf(c), c.Checked(kAiSplit), model.Adf.availVer != 0,
                       model.Adf.availCutType != 0};
  const std::set<Group> shown = ShownGroups(view);
  auto on = [&](Group g) { return shown.count(g) > 0; };
  ShowControls(c, kExtractionIds, on(Group::ExtractionMethod));
  ShowControls(c, kConditionIds, on(Group::Condition));
  c.SetVisible(kStartStop, on(Group::Condition) && model.Adf.availIncludeStsp);
  ShowControls(c, kPositionIds, on(Group::Positions));
  ShowControls(c, kBlockIds, on(Group::Blocks));
  ShowControls(c, kAiModeIds, on(Group::AiMode));
  ShowControls(c, kAiFrameIds, on(Group::AiSplit));
  ShowAiRows(c, on(Group::AiSplit));
  ShowControls(c, kConversionIds, on(Group::Conversion));
  ShowControls(c, kOutputIds, false);
  c.SetVisible(kConversionGroup, false);
  ShowShuffleControls(c, on(Group::BlockSorting));
  if (on(Group::Positions)) RefreshPositions(ctx);
  if (mode == kConversion) c.SetChecked(kTransmitAlways, true);
  if (model.Adf.availCondCode) EnableCondition(c, model);
}

BindingPtr ModeView() { return std::make_shared<ModeViewBinding>(); }
BindingPtr RuleChecks() { return std::make_shared<RuleChecksBinding>(); }

}  // namespace tarnel::adf_rule
