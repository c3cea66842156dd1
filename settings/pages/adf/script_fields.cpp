#include "settings/pages/adf/script_fields.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/adf/script_text.h"

namespace tarnel {
namespace {

using namespace script_ctl;

constexpr int kTextTooManySeparators = 11160;
constexpr int kTextScriptTooLong = 11167;

constexpr int kSeparatorBoxes[] = {kComma, kSpace, kTab, kGs};
constexpr int kSeparatorControls[] = {kComma, kSpace, kTab, kGs, kOthersLabel, kOthers};
constexpr int kFileButtons[] = {kTransmit, kLoad, kSave};
// Every control but the notice lines, the note-free page's whole content.
constexpr int kContent[] = {
    kSplitGroup,  kByWidths,    kWidths,      kBySeparators, kComma,  kSpace,     kTab,
    kGs,          kOthersLabel, kOthers,      kUnitGroup,    kChars,  kBytes,     kScriptGroup,
    kScriptLabel, kTransmit,    kLoad,        kSave,         kScript, kTestLabel, kAbort,
    kTest,        kTestData,    kResultLabel, kClear,        kResult, kHelpGroup, kSyntaxLabel,
    kSyntax,      kKeysLabel,   kKeys};

std::string Field(const char* chars, std::size_t size) {
  return std::string(chars, strnlen(chars, size));
}

// The whole field: the bytes, then NUL bytes.
void Put(char* out, std::size_t size, const std::string& bytes) {
  std::memset(out, 0, size);
  std::memcpy(out, bytes.data(), std::min(bytes.size(), size - 1));
}

std::string Typed(PageControls& c, int id) { return c.Edit(id)->GetText(); }

std::string& Accepted(PageControls& c, int id) {
  std::any& kept = c.Kept(id);
  if (!std::any_cast<std::string>(&kept)) kept = std::string();
  return *std::any_cast<std::string>(&kept);
}

bool IsAborted(PageControls& c) {
  const bool* aborted = std::any_cast<bool>(&c.Kept(kAbortedMark));
  return aborted && *aborted;
}

void Error(PageContext& ctx, int textId) {
  ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(textId), plat::MsgButtons::Ok,
                           textId);
}

class ScriptFieldsBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kContent), std::end(kContent));
    ids.push_back(kNoticeTop);
    ids.push_back(kNoticeBottom);
    ids.push_back(kAbortedMark);
    return ids;
  }
  std::vector<int> TextIds() const override {
    return {11148, 11464, 11792, 11845, 11577, 11149, 12150,
            11162, 11160, 11163, 11164, 11165, 11167};
  }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{kByWidths, kBySeparators}, {kChars, kBytes}};
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const PelluxValues& p = s.Pellux;
    c.SetChecked(kByWidths, p.separateByChars == 0);
    c.SetChecked(kBySeparators, p.separateByChars == 1);
    c.SetChecked(kChars, p.countUnit == 0);
    c.SetChecked(kBytes, p.countUnit == 1);
    const int32_t boxes[] = {p.sepComma, p.sepSpace, p.sepTab, p.sepGs};
    for (int i = 0; i < 4; ++i) c.SetChecked(kSeparatorBoxes[i], boxes[i] != 0);
    c.Edit(kOthers)->SetText(script_text::FromRecord(Field(p.sepOthers, sizeof p.sepOthers)));
    c.Edit(kWidths)->SetText(script_text::FromRecord(Field(p.fieldCounts, sizeof p.fieldCounts)));
    c.Edit(kScript)->SetText(script_text::FromRecord(Field(p.script, sizeof p.script)));
    Accepted(c, kOthers) = Typed(c, kOthers);
    Accepted(c, kWidths) = Typed(c, kWidths);
    c.Kept(kScript) = true;  // loaded: a store may write
    RefreshScriptControls(c, ctx.host);
  }

  // The fields of the split mode not chosen keep their values.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (!c.Kept(kScript).has_value()) return;
    PelluxValues& p = s.Pellux;
    if (c.Checked(kByWidths)) {
      p.separateByChars = 0;
      Put(p.fieldCounts, sizeof p.fieldCounts,
          script_text::ToRecord(Typed(c, kWidths), sizeof p.fieldCounts - 1));
    } else if (c.Checked(kBySeparators)) {
      p.separateByChars = 1;
      p.sepComma = c.Checked(kComma);
      p.sepSpace = c.Checked(kSpace);
      p.sepTab = c.Checked(kTab);
      p.sepGs = c.Checked(kGs);
      Put(p.sepOthers, sizeof p.sepOthers,
          script_text::ToRecord(Typed(c, kOthers), sizeof p.sepOthers - 1));
    }
    if (c.Checked(kChars)) p.countUnit = 0;
    if (c.Checked(kBytes)) p.countUnit = 1;
    Put(p.script, sizeof p.script, script_text::ToRecord(Typed(c, kScript), sizeof p.script - 1));
  }

  void Texts(int, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    std::string syntax = LoadResString(11148);
    if (s.Blv.availRead) {
      // The word runs in a sentence: lower case.
      std::string device(ctx.host.Model().soundWord);
      for (char& ch : device)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
      if (s.Blv.availVibrator) device += "," + LoadResString(11845);
      syntax += LoadResString(11464) + plat::FormatMessageText(LoadResString(11792), {device});
    } else {
      syntax += LoadResString(11577);
    }
    ctx.controls.SetText(kSyntax, syntax);
    ctx.controls.SetText(
        kKeys, LoadResString(11149) + LoadResString(s.Head.attachedCradle ? 12150 : 11162));
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    switch (id) {
      case kByWidths:
      case kBySeparators:
        RefreshScriptControls(c, ctx.host);
        break;
      case kComma:
      case kSpace:
      case kTab:
      case kGs:
      case kOthers:
        CheckSeparators(ctx);
        break;
      case kWidths:
        CheckWidths(ctx);
        break;
      case kScript:
        CheckScriptLength(ctx);
        break;
      case kClear:
        c.SetText(kResult, "");
        SetAbortedMark(c, ctx.host, false);
        break;
      case kLoad:
        ctx.host.RunHostCommand(HostCommand::OpenAdfFile);
        break;
      case kSave:
        ctx.host.RunHostCommand(HostCommand::SaveAdfFile);
        break;
      case kTransmit:
        ctx.host.RunHostCommand(HostCommand::TransmitAdf);
        break;
      default:
        break;
    }
  }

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
    const std::string others = Typed(c, kOthers);
    std::string& accepted = Accepted(c, kOthers);
    if (boxes + script_text::CharacterCount(others) <= script_text::kMaxSeparators) {
      accepted = others;
      return;
    }
    Error(ctx, kTextTooManySeparators);
    accepted = script_text::FirstCharacters(accepted, script_text::kMaxSeparators - boxes);
    c.Edit(kOthers)->SetText(accepted);
  }

  void CheckWidths(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    const std::string text = Typed(c, kWidths);
    std::string& accepted = Accepted(c, kWidths);
    if (const int refusal = script_text::CheckWidths(text)) {
      Error(ctx, refusal);
      c.Edit(kWidths)->SetText(accepted);
      return;
    }
    accepted = text;
  }

  void CheckScriptLength(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    constexpr std::size_t kMaxBytes = sizeof(PelluxValues::script) - 1;
    script_text::Fit fit = script_text::FitRecord(Typed(c, kScript), kMaxBytes);
    if (fit.fits) return;
    Error(ctx, kTextScriptTooLong);
    c.Edit(kScript)->SetText(fit.text);
  }
};

}  // namespace

BindingPtr ScriptFields() { return std::make_shared<ScriptFieldsBinding>(); }

void RefreshScriptControls(PageControls& c, IPageHost& host) {
  const bool scriptMode = host.CurrentSettings().Adf.mode == kAdfModeScript;
  for (int id : kContent) c.SetVisible(id, scriptMode);
  c.SetVisible(kAbortedMark, scriptMode && IsAborted(c));
  c.SetVisible(kNoticeTop, !scriptMode);
  c.SetVisible(kNoticeBottom, !scriptMode);
  if (!scriptMode) {
    c.SetEnabled(kNoticeTop, true);
    c.SetEnabled(kNoticeBottom, true);
    return;
  }
  for (int id : kFileButtons) c.SetVisible(id, host.Model().serviceOptions);
  if (c.Checked(kByWidths)) {
    c.SetVisible(kWidths, true);
    for (int id : kSeparatorControls) c.SetVisible(id, false);
    for (int id : kSeparatorBoxes) c.SetChecked(id, false);
    c.Edit(kOthers)->SetText("");
  } else if (c.Checked(kBySeparators)) {
    c.SetVisible(kWidths, false);
    c.Edit(kWidths)->SetText("");
    for (int id : kSeparatorControls) c.SetVisible(id, true);
  }
}

void SetAbortedMark(PageControls& c, IPageHost& host, bool aborted) {
  c.Kept(kAbortedMark) = aborted;
  c.SetVisible(kAbortedMark, aborted && host.CurrentSettings().Adf.mode == kAdfModeScript);
}

}  // namespace tarnel
