/*
 * Moves the script page's data between SETTINGS::Pellux and the controls. Load decodes the
 * fixed-size record fields into the boxes and marks the page as loaded; Changed then checks each
 * edit, or passes a button press to the host; Store encodes the boxes back, but only after a Load.
 * The binding has no members of its own: the last accepted texts, the loaded mark and the aborted
 * flag live in the Kept slots of PageControls, keyed by control id. RefreshScriptControls derives
 * visibility from the edit mode and the split radios, and runs after a load and after a change of
 * split.
 */
#include "settings/pages/adf/script_fields.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/string_table.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/adf/script_text.h"

namespace tarnel {
namespace {

constexpr int kTextTooManySeparators = 11160;
constexpr int kTextScriptTooLong = 11167;

// Load pairs these by index with sepComma, sepSpace, sepTab and sepGs, so both lists must keep the
// same order.
constexpr int kSeparatorBoxes[] = {script_ctl::kComma, script_ctl::kSpace, script_ctl::kTab,
                                   script_ctl::kGs};
constexpr int kSeparatorControls[] = {script_ctl::kComma,       script_ctl::kSpace,
                                      script_ctl::kTab,         script_ctl::kGs,
                                      script_ctl::kOthersLabel, script_ctl::kOthers};
// Shown only on models with serviceOptions, although kContent lists them too.
constexpr int kFileButtons[] = {script_ctl::kTransmit, script_ctl::kLoad, script_ctl::kSave};
// Every control but the notice lines, the note-free page's whole content.
constexpr int kContent[] = {
    script_ctl::kSplitGroup,   script_ctl::kByWidths,    script_ctl::kWidths,
    script_ctl::kBySeparators, script_ctl::kComma,       script_ctl::kSpace,
    script_ctl::kTab,          script_ctl::kGs,          script_ctl::kOthersLabel,
    script_ctl::kOthers,       script_ctl::kUnitGroup,   script_ctl::kChars,
    script_ctl::kBytes,        script_ctl::kScriptGroup, script_ctl::kScriptLabel,
    script_ctl::kTransmit,     script_ctl::kLoad,        script_ctl::kSave,
    script_ctl::kScript,       script_ctl::kTestLabel,   script_ctl::kAbort,
    script_ctl::kTest,         script_ctl::kTestData,    script_ctl::kResultLabel,
    script_ctl::kClear,        script_ctl::kResult,      script_ctl::kHelpGroup,
    script_ctl::kSyntaxLabel,  script_ctl::kSyntax,      script_ctl::kKeysLabel,
    script_ctl::kKeys};

// A field that fills its whole array has no NUL, so the search for the end stops at size.
std::string ScriptFieldText(const char* chars, std::size_t size) {
  return std::string(chars, strnlen(chars, size));
}

// The whole field: the bytes, then NUL bytes.
void Put(char* out, std::size_t size, const std::string& bytes) {
  // Clearing first keeps the tail of a longer old text out of the record; copying at most size - 1
  // bytes leaves a closing NUL. The size must be at least 1, or size - 1 would wrap.
  std::memset(out, 0, size);
  std::memcpy(out, bytes.data(), std::min(bytes.size(), size - 1));
}

std::string Typed(PageControls& c, int id) { return c.Edit(id)->GetText(); }

// Returns a reference into the Kept slot, so assigning to it updates the kept text. A slot that is
// empty or holds another type is first set to an empty string, which makes the second cast valid.
std::string& Accepted(PageControls& c, int id) {
  std::any& kept = c.Kept(id);
  if (!std::any_cast<std::string>(&kept)) kept = std::string();
  return *std::any_cast<std::string>(&kept);
}

// The pointer form of any_cast gives null for an empty slot, so a page on which no test has run
// counts as not aborted.
bool IsAborted(PageControls& c) {
  const bool* aborted = std::any_cast<bool>(&c.Kept(script_ctl::kAbortedMark));
  return aborted && *aborted;
}

void Error(PageContext& ctx, int textId) {
  ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(textId), plat::MsgButtons::Ok,
                           textId);
}

class ScriptFieldsBinding : public Binding {
 public:
  // The notices and the aborted mark are added here because kContent is shown as one block, while
  // these three follow conditions of their own.
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kContent), std::end(kContent));
    ids.push_back(script_ctl::kNoticeTop);
    ids.push_back(script_ctl::kNoticeBottom);
    ids.push_back(script_ctl::kAbortedMark);
    return ids;
  }
  // Covers the ids used in Texts, the two error constants above and the refusals 11163 to 11165
  // that script_text::CheckWidths returns; keep it in step with them.
  std::vector<int> TextIds() const override {
    return {11148, 11464, 11792, 11845, 11577, 11149, 12150,
            11162, 11160, 11163, 11164, 11165, 11167};
  }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{script_ctl::kByWidths, script_ctl::kBySeparators},
            {script_ctl::kChars, script_ctl::kBytes}};
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const PelluxValues& p = s.Pellux;
    // A value other than 0 or 1 ticks neither radio. Store then leaves the split mode and its
    // fields as they were.
    c.SetChecked(script_ctl::kByWidths, p.separateByChars == 0);
    c.SetChecked(script_ctl::kBySeparators, p.separateByChars == 1);
    c.SetChecked(script_ctl::kChars, p.countUnit == 0);
    c.SetChecked(script_ctl::kBytes, p.countUnit == 1);
    const int32_t boxes[] = {p.sepComma, p.sepSpace, p.sepTab, p.sepGs};
    for (int i = 0; i < 4; ++i) c.SetChecked(kSeparatorBoxes[i], boxes[i] != 0);
    c.Edit(script_ctl::kOthers)
        ->SetText(script_text::FromRecord(ScriptFieldText(p.sepOthers, sizeof p.sepOthers)));
    c.Edit(script_ctl::kWidths)
        ->SetText(script_text::FromRecord(ScriptFieldText(p.fieldCounts, sizeof p.fieldCounts)));
    c.Edit(script_ctl::kScript)
        ->SetText(script_text::FromRecord(ScriptFieldText(p.script, sizeof p.script)));
    // Taken from the boxes before the refresh below, which empties the box of the split mode not
    // chosen. These are the texts a refusal falls back on.
    Accepted(c, script_ctl::kOthers) = Typed(c, script_ctl::kOthers);
    Accepted(c, script_ctl::kWidths) = Typed(c, script_ctl::kWidths);
    c.Kept(script_ctl::kScript) = true;  // loaded: a store may write
    // Must follow the setting of the radios, since it reads them to decide which side to hide and
    // clear.
    RefreshScriptControls(c, ctx.host);
  }

  // The fields of the split mode not chosen keep their values.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // Without a load the boxes do not reflect the record, and storing them would overwrite the
    // saved script.
    if (!c.Kept(script_ctl::kScript).has_value()) return;
    PelluxValues& p = s.Pellux;
    // RefreshScriptControls has emptied the controls of the other mode, so writing both sides
    // would erase the values meant to be kept.
    if (c.Checked(script_ctl::kByWidths)) {
      p.separateByChars = 0;
      // ToRecord cuts at a character boundary to the same size - 1 bytes that Put allows, so Put
      // has nothing left to cut and cannot split a double-byte character.
      Put(p.fieldCounts, sizeof p.fieldCounts,
          script_text::ToRecord(Typed(c, script_ctl::kWidths), sizeof p.fieldCounts - 1));
    } else if (c.Checked(script_ctl::kBySeparators)) {
      p.separateByChars = 1;
      p.sepComma = c.Checked(script_ctl::kComma);
      p.sepSpace = c.Checked(script_ctl::kSpace);
      p.sepTab = c.Checked(script_ctl::kTab);
      p.sepGs = c.Checked(script_ctl::kGs);
      Put(p.sepOthers, sizeof p.sepOthers,
          script_text::ToRecord(Typed(c, script_ctl::kOthers), sizeof p.sepOthers - 1));
    }
    if (c.Checked(script_ctl::kChars)) p.countUnit = 0;
    if (c.Checked(script_ctl::kBytes)) p.countUnit = 1;
    Put(p.script, sizeof p.script,
        script_text::ToRecord(Typed(c, script_ctl::kScript), sizeof p.script - 1));
  }

  void Texts(int, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    std::string syntax = LoadResString(11148);
    if (s.Blv.availRead) {
      // The word runs in a sentence: lower case.
      std::string device(ctx.host.Model().soundWord);
      // Only A to Z are changed; the bytes of other characters pass through untouched.
      for (char& ch : device)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
      if (s.Blv.availVibrator) device += "," + LoadResString(11845);
      syntax += LoadResString(11464) + plat::FormatMessageText(LoadResString(11792), {device});
    } else {
      syntax += LoadResString(11577);
    }
    ctx.controls.SetText(script_ctl::kSyntax, syntax);
    ctx.controls.SetText(
        script_ctl::kKeys,
        LoadResString(11149) + LoadResString(s.Head.attachedCradle ? 12150 : 11162));
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    switch (id) {
      case script_ctl::kByWidths:
      case script_ctl::kBySeparators:
        RefreshScriptControls(c, ctx.host);
        break;
      case script_ctl::kComma:
      case script_ctl::kSpace:
      case script_ctl::kTab:
      case script_ctl::kGs:
      case script_ctl::kOthers:
        // The four boxes and the others text share one limit, so a tick can exceed it just as
        // typing can.
        CheckSeparators(ctx);
        break;
      case script_ctl::kWidths:
        CheckWidths(ctx);
        break;
      case script_ctl::kScript:
        CheckScriptLength(ctx);
        break;
      case script_ctl::kClear:
        c.SetText(script_ctl::kResult, "");
        // The mark describes the result just cleared, so it goes too.
        SetAbortedMark(c, ctx.host, false);
        break;
      case script_ctl::kLoad:
        ctx.host.RunHostCommand(HostCommand::OpenAdfFile);
        break;
      case script_ctl::kSave:
        ctx.host.RunHostCommand(HostCommand::SaveAdfFile);
        break;
      case script_ctl::kTransmit:
        ctx.host.RunHostCommand(HostCommand::TransmitAdf);
        break;
      default:
        break;
    }
  }

  // Fills the record with values that vary with shift. Shift 3 gives countUnit 1, comma and space
  // on, TAB off, and the others text ends in 3.
  void Sample(SETTINGS& s, int shift) const override {
    PelluxValues& p = s.Pellux;
    // The widths keep one value: with the separators chosen they are not
    // stored.
    p.separateByChars = 1;
    p.countUnit = shift % 2;
    p.sepComma = shift & 1;
    p.sepSpace = (shift >> 1) & 1;
    p.sepTab = 1 - (shift & 1);
    p.sepGs = 0;
    Put(p.fieldCounts, sizeof p.fieldCounts, "8,16,0");
    Put(p.sepOthers, sizeof p.sepOthers, "\\2C;" + std::to_string(shift));
    Put(p.script, sizeof p.script, "[=1,A" + std::to_string(shift) + "]\r\n[F1]");
  }

 private:
  // More than ten separator characters: the others text goes back to its
  // last accepted form, cut so that it fits beside the ticked boxes.
  void CheckSeparators(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    int boxes = 0;
    for (int id : kSeparatorBoxes) boxes += c.Checked(id) ? 1 : 0;
    const std::string others = Typed(c, script_ctl::kOthers);
    std::string& accepted = Accepted(c, script_ctl::kOthers);
    if (boxes + script_text::CharacterCount(others) <= script_text::kMaxSeparators) {
      accepted = others;
      return;
    }
    Error(ctx, kTextTooManySeparators);
    // The ticks stay and the text gives way. With two boxes ticked and eight characters accepted,
    // a third tick makes 11, so the text is cut to 10 - 3 = 7. Four boxes at most leave room for
    // six, so the count cannot go negative.
    accepted = script_text::FirstCharacters(accepted, script_text::kMaxSeparators - boxes);
    c.Edit(script_ctl::kOthers)->SetText(accepted);
  }

  // Runs on text that may be half typed, so a trailing comma must pass; a refused text is replaced
  // as a whole by the last accepted one.
  void CheckWidths(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    const std::string text = Typed(c, script_ctl::kWidths);
    std::string& accepted = Accepted(c, script_ctl::kWidths);
    if (const int refusal = script_text::CheckWidths(text)) {
      Error(ctx, refusal);
      c.Edit(script_ctl::kWidths)->SetText(accepted);
      return;
    }
    accepted = text;
  }

  // The script is cut to what a setting file keeps of it, which is less
  // than the record holds: a longer one could never be saved.
  void CheckScriptLength(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    // The limit applies to encoded bytes, not typed characters: a line end takes two bytes, and so
    // does a double-byte character.
    script_text::Fit fit =
        script_text::FitRecord(Typed(c, script_ctl::kScript), kAdfFileScriptMaxBytes);
    if (fit.fits) return;
    Error(ctx, kTextScriptTooLong);
    c.Edit(script_ctl::kScript)->SetText(fit.text);
  }
};

}  // namespace

BindingPtr ScriptFields() { return std::make_shared<ScriptFieldsBinding>(); }

void RefreshScriptControls(PageControls& c, IPageHost& host) {
  const bool scriptMode = host.CurrentSettings().Adf.mode == kAdfModeScript;
  // Shows or hides the whole block first; the steps below then hide what does not apply, so they
  // must stay after this loop.
  for (int id : kContent) c.SetVisible(id, scriptMode);
  c.SetVisible(script_ctl::kAbortedMark, scriptMode && IsAborted(c));
  c.SetVisible(script_ctl::kNoticeTop, !scriptMode);
  c.SetVisible(script_ctl::kNoticeBottom, !scriptMode);
  if (!scriptMode) {
    c.SetEnabled(script_ctl::kNoticeTop, true);
    c.SetEnabled(script_ctl::kNoticeBottom, true);
    return;
  }
  for (int id : kFileButtons) c.SetVisible(id, host.Model().serviceOptions);
  // With neither radio ticked both sides stay visible and keep their contents.
  if (c.Checked(script_ctl::kByWidths)) {
    c.SetVisible(script_ctl::kWidths, true);
    for (int id : kSeparatorControls) c.SetVisible(id, false);
    // Clears what has just been hidden, so no stale separators count if the user switches back.
    for (int id : kSeparatorBoxes) c.SetChecked(id, false);
    c.Edit(script_ctl::kOthers)->SetText("");
  } else if (c.Checked(script_ctl::kBySeparators)) {
    c.SetVisible(script_ctl::kWidths, false);
    c.Edit(script_ctl::kWidths)->SetText("");
    for (int id : kSeparatorControls) c.SetVisible(id, true);
  }
}

void SetAbortedMark(PageControls& c, IPageHost& host, bool aborted) {
  // The flag is kept even while the edit mode hides the mark, so RefreshScriptControls can show it
  // again when script mode returns.
  c.Kept(script_ctl::kAbortedMark) = aborted;
  c.SetVisible(script_ctl::kAbortedMark,
               aborted && host.CurrentSettings().Adf.mode == kAdfModeScript);
}

}  // namespace tarnel
