// Family A's ADF pages. The rule page is the landed one without the cut
// type and the start/stop option, with family A's code types and the edit
// modes laid out and worded by series; data conversion is offered on the
// conversion series, elsewhere only when loaded or behind the service
// options. The script page is the landed one with the help by series.
#include <any>
#include <string>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/adf_rule_fields.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/adf/adf_rule_logic.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/switch_code_names.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/rule_caption.h"

namespace tarnel {

const PageDeclaration& AdfRulePage();
const PageDeclaration& PelluxPage();

namespace {

using adf_rule::kConversion;

// Each further edit-mode row stands this far below the one before.
constexpr int kFirstRowY = 11, kRowStep = 11;
constexpr int kModeNotes[] = {10936, 10577, 10578, 11394, 11173, 11393};
// Kept beside the controls: the note before a load, and whether data
// conversion is offered.
constexpr int kNoteBeforeLoad = adf_ctl::kModeGroup, kOffered = adf_ctl::kConversionGroup;

bool ConversionSeries(PageContext& ctx) { return ctx.host.Model().In(a_rule::kGroupK); }

bool Offered(PageControls& c) {
  const bool* v = std::any_cast<bool>(&c.Kept(kOffered));
  return v && *v;
}

// Remembers the note a load finds, so that a form may keep it.
class NoteBeforeLoad : public Binding {
 public:
  void Load(const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.Kept(kNoteBeforeLoad) = ctx.controls.Text(ctl::kNoteBox);
  }
};

// The edit modes by series: their rows, which are shown, their notes, and
// the data conversion that only some series offer at all times.
class EditModesA : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {adf_ctl::kNonEditRadio,
            adf_ctl::kExtractionRadio,
            adf_ctl::kDelimitedRadio,
            adf_ctl::kConversionRadio,
            adf_ctl::kScriptRadio,
            adf_ctl::kSortingRadio,
            adf_ctl::kGrid,
            adf_ctl::kSelect,
            adf_ctl::kClear,
            adf_ctl::kConversionGroup,
            ctl::kNoteBox};
  }
  std::vector<int> TextIds() const override {
    return {std::begin(kModeNotes), std::end(kModeNotes)};
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.Kept(kOffered) = s.Adf.mode == kConversion || ctx.host.Model().serviceOptions;
    if (!ctx.host.CurrentSettings().Adf.availMode) return;
    if (s.Adf.mode == kConversion && !ConversionSeries(ctx)) {
      const std::string* before = std::any_cast<std::string>(&c.Kept(kNoteBeforeLoad));
      c.SetText(ctl::kNoteBox, before ? *before : std::string());
    } else {
      c.SetText(ctl::kNoteBox, Note(ctx, s.Adf.mode));
    }
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const bool conversionSeries = ConversionSeries(ctx);
    const bool charconv = passed.Adf.availCharconv2 != 0;
    int row = 0;
    auto place = [&](int id, bool shown) {
      c.Place(id, -1, kFirstRowY + kRowStep * row++);
      c.SetVisible(id, shown);
    };
    place(adf_ctl::kNonEditRadio, true);
    place(adf_ctl::kExtractionRadio, true);
    if (conversionSeries) {
      c.SetVisible(adf_ctl::kDelimitedRadio, false);
      place(adf_ctl::kConversionRadio, true);
      place(adf_ctl::kSortingRadio, true);
      place(adf_ctl::kScriptRadio, true);
    } else {
      place(adf_ctl::kDelimitedRadio, true);
      place(adf_ctl::kScriptRadio, true);
      place(adf_ctl::kConversionRadio, charconv && Offered(c));
      place(adf_ctl::kSortingRadio, false);
    }
    const bool conversion = charconv && (conversionSeries || Offered(c));
    for (int id : {adf_ctl::kConversionGroup, adf_ctl::kGrid, adf_ctl::kSelect, adf_ctl::kClear})
      c.SetEnabled(id, conversion);
  }
  void Changed(int id, PageContext& ctx) const override {
    for (int mode = 0; mode < static_cast<int>(adf_ctl::kModes.size()); ++mode)
      if (adf_ctl::kModes[mode] == id && ctx.controls.Checked(id))
        ctx.controls.SetText(ctl::kNoteBox, Note(ctx, mode));
  }

 private:
  // Family A has no notes of its own for OCR models.
  static std::string Note(PageContext& ctx, int mode) {
    if (mode < 0 || mode >= static_cast<int>(std::size(kModeNotes))) return {};
    if (mode == kConversion && !ConversionSeries(ctx)) return {};
    return LoadResString(kModeNotes[mode]);
  }
};

family_a::PageDelta RuleDelta() {
  family_a::PageDelta d;
  // The cut type and the start/stop option stay hidden and bound to nothing:
  // family A's model has no key that shows them.
  d.bindings = {{{adf_ctl::kCodeType}, adf_rule::CodeTypeByName(&family_a::AdfCodeNames)},
                {{adf_ctl::kStartStop}, nullptr},
                {{adf_ctl::kCutNormal, adf_ctl::kZeroPadding, adf_ctl::kZeroSuppress}, nullptr}};
  d.captions = {{adf_ctl::kConversionRadio, 11047}};
  d.firstBindings = {std::make_shared<NoteBeforeLoad>()};
  d.added = {RuleCaption(adf_ctl::kConversionRadio, {{a_rule::kGroupK, 11308}}),
             std::make_shared<EditModesA>()};
  return d;
}

// The script help ends by series: the indicator models' [Z] line, the
// vibrator model's, or the plain one.
constexpr int kBeeperWord = 11844;

class ScriptHelpA : public Binding {
 public:
  std::vector<int> Controls() const override { return {script_ctl::kSyntax, script_ctl::kKeys}; }
  std::vector<int> TextIds() const override {
    return {11148, 11464, 11792, kBeeperWord, 11161, 11577, 11149, 11162};
  }
  void Texts(int, PageContext& ctx) const override {
    const PageModel model = ctx.host.Model();
    std::string help = LoadResString(11148);
    if (model.In(a_rule::kIndicatorAdfHelp)) {
      help += LoadResString(11464) + FormatResString(11792, {LoadResString(kBeeperWord)});
    } else if (model.In(a_rule::kVibratorAdfHelp)) {
      help += LoadResString(11161);
    } else {
      help += LoadResString(11577);
    }
    ctx.controls.SetText(script_ctl::kSyntax, help);
    ctx.controls.SetText(script_ctl::kKeys, LoadResString(11149) + LoadResString(11162));
  }
};

}  // namespace

const PageDeclaration& FamilyAAdfRulePage() {
  static const PageDeclaration page = family_a::Form(AdfRulePage(), RuleDelta());
  return page;
}

const PageDeclaration& FamilyAScriptPage() {
  static const PageDeclaration page =
      family_a::Form(PelluxPage(), {.added = {std::make_shared<ScriptHelpA>()}});
  return page;
}

}  // namespace tarnel
