// Adapter header and terminator conversion page: the communications adapter
// replaces one search character at the head or the end of the data by a
// string of up to four characters before it types the data into the host.
// The conversion exists only on the adapter's USB keyboard interface.
#include <any>
#include <vector>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/adapter/conversion_cells.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr int kNoticeStart = 1204, kNoticeEnd = 1203;  // one sentence on two statics
constexpr int kTerminatorSearchBox = 1019;

// The header or the terminator: its frame, switch, explanation and its two
// strings with their buttons.
struct Conversion {
  int group, check, note;
  int searchGroup, searchBox, searchSelect, searchClear;
  int replaceGroup, replaceBoxes[4], replaceSelect, replaceClear;
  int titleId;
  FieldRef on;
  CellsRef search, replace;
  AvailRef avail;

  std::vector<int> Strings() const {
    return {searchGroup,     searchBox,       searchSelect,    searchClear,
            replaceGroup,    replaceBoxes[0], replaceBoxes[1], replaceBoxes[2],
            replaceBoxes[3], replaceSelect,   replaceClear};
  }
};

const Conversion kConversions[] = {
    {1159,
     1017,
     11246,
     1161,
     1015,
     1026,
     1027,
     1162,
     {1016, 1021, 1022, 1023},
     1030,
     1031,
     10138,
     Field<&SETTINGS::UoHeadTerm, &UoHeadTermValues::headerOn>(),
     Cells<&SETTINGS::UoHeadTerm, &UoHeadTermValues::headerLead>(),
     Cells<&SETTINGS::UoHeadTerm, &UoHeadTermValues::headerChars>(),
     Avail<&SETTINGS::UoHeadTerm, &UoHeadTermAvail::availHeader>()},
    {1160,
     1018,
     11247,
     1163,
     kTerminatorSearchBox,
     1028,
     1029,
     1164,
     {1020, 1024, 1025, 1034},
     1032,
     1033,
     10139,
     Field<&SETTINGS::UoHeadTerm, &UoHeadTermValues::terminatorOn>(),
     Cells<&SETTINGS::UoHeadTerm, &UoHeadTermValues::terminatorLead>(),
     Cells<&SETTINGS::UoHeadTerm, &UoHeadTermValues::terminatorChars>(),
     Avail<&SETTINGS::UoHeadTerm, &UoHeadTermAvail::availTerminator>()},
};

bool Uo52(const IPageHost& host) { return host.ChosenAdapter() == AdapterModel::Uo52; }

// The adapter's serial interfaces (RS-232C, USB-COM) take no conversion.
bool SerialHost(const SETTINGS& s) {
  const int host = roles::AdapterHostInterface(s);
  return host == 0 || host == 2;
}

// The explanation names the first special code the adapter types.
std::string Explanation(int textId, const IPageHost& host) {
  return FormatResString(textId, {Uo52(host) ? "E5" : "E7"});
}

std::vector<BindingPtr> StringsOf(const Conversion& c) {
  const int* r = c.replaceBoxes;
  return {Check(c.check, c.on),
          ConversionCells({{c.searchBox}, c.searchSelect, c.searchClear, c.search, false}),
          ConversionCells(
              {{r[0], r[1], r[2], r[3]}, c.replaceSelect, c.replaceClear, c.replace, true})};
}

// Which controls the adapter's interface and the switches show, the
// model's greying, the explanations and the terminator's search character.
class ConversionRules : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{kNoticeStart, kNoticeEnd, ctl::kNoteBox};
    for (const Conversion& c : kConversions) {
      ids.insert(ids.end(), {c.group, c.check});
      for (int id : c.Strings()) ids.push_back(id);
    }
    return ids;
  }
  std::vector<int> TextIds() const override { return {11246, 11247, 11210}; }
  void Build(PageControls& c) const override {
    for (int id : {kNoticeStart, kNoticeEnd}) c.SetVisible(id, false);
  }
  void Load(const SETTINGS&, PageContext& ctx) const override {
    Arrange(ctx.host.CurrentSettings(), ctx);
    // The header's explanation wins when both are on.
    std::string note;
    for (int i : {1, 0})
      if (ctx.controls.Checked(kConversions[i].check))
        note = Explanation(kConversions[i].note, ctx.host);
    ctx.controls.SetText(ctl::kNoteBox, note);
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    Arrange(passed, ctx);
  }
  void Changed(int id, PageContext& ctx) const override {
    for (const Conversion& c : kConversions) {
      if (id != c.check) continue;
      ctx.controls.SetText(ctl::kNoteBox, ctx.controls.Checked(c.check)
                                              ? Explanation(c.note, ctx.host)
                                              : std::string());
    }
  }
  // The terminator needs its search character; the header's may be left
  // out. Only a switch the user can reach holds the page (not one greyed
  // for a conversion the page only shows).
  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int check = kConversions[1].check;
    // Arrange keeps whether the user can reach the switch.
    const bool* reachable = std::any_cast<bool>(&c.Kept(kConversions[1].group));
    if (!c.Checked(check) || !reachable || !*reachable || !c.Enabled(check) ||
        !c.Text(kTerminatorSearchBox).empty())
      return true;
    ShowResMessage(ctx.Ui(), plat::MsgKind::Error, 11210, LoadResString(11210));
    return false;
  }

 private:
  void Arrange(const SETTINGS& availFrom, PageContext& ctx) const {
    PageControls& c = ctx.controls;
    const bool serial = SerialHost(ctx.host.CurrentSettings());
    for (int id : {kNoticeStart, kNoticeEnd}) {
      c.SetVisible(id, serial);
      c.SetEnabled(id, serial);
    }
    c.SetVisible(ctl::kNoteBox, !serial);
    c.SetEnabled(ctl::kNoteBox, !serial);
    for (const Conversion& conv : kConversions) {
      const bool on = !serial && conv.avail(availFrom);
      for (int id : {conv.group, conv.check}) {
        c.SetVisible(id, !serial);
        c.SetEnabled(id, on);
      }
      const bool strings = !serial && c.Checked(conv.check);
      for (int id : conv.Strings()) {
        c.SetVisible(id, strings);
        c.SetEnabled(id, on);
      }
    }
    c.Kept(kConversions[1].group) = !serial && kConversions[1].avail(availFrom);
  }
};

}  // namespace

const PageDeclaration& UoHeadTermPage() {
  using K = ControlKind;
  static const PageDeclaration page = [] {
    PageDeclaration p{
        .id = PageId::UoHeadTerm,
        .className = "CFrameUoHeadTerm",
        .dialogId = 205,
        .treeTextId = 11035,
        .validate = CheckKind::Own,
        .checkDefault = CheckKind::NotCalled,
        .widthDu = 335,
        .heightDu = 263,
    };
    for (int i = 0; i < 2; ++i) {
      const Conversion& c = kConversions[i];
      const int y = 78 * i;
      p.controls.insert(p.controls.end(),
                        {{c.group, K::GroupBox, c.titleId, 0, y, 332, 74},
                         {c.check, K::CheckBox, i == 0 ? 10991 : 10992, 8, y + 11, 150, 10},
                         {c.searchGroup, K::GroupBox, 10989, 8, y + 24, 110, 46},
                         {c.searchBox, K::CellsBox, 0, 16, y + 36, 94, 12},
                         {c.searchSelect, K::Button, 10290, 16, y + 52, 45, 14},
                         {c.searchClear, K::Button, 10291, 65, y + 52, 45, 14},
                         {c.replaceGroup, K::GroupBox, 10990, 122, y + 24, 202, 46},
                         {c.replaceSelect, K::Button, 10290, 130, y + 52, 45, 14},
                         {c.replaceClear, K::Button, 10291, 177, y + 52, 45, 14}});
      for (int k = 0; k < 4; ++k)
        p.controls.push_back({c.replaceBoxes[k], K::CellsBox, 0, 130 + 47 * k, y + 36, 45, 12});
      for (BindingPtr& b : StringsOf(c)) p.bindings.push_back(std::move(b));
    }
    p.controls.push_back({kNoticeStart, K::Static, 11186, 4, 90, 326, 30});
    p.controls.push_back({kNoticeEnd, K::Static, 10993, 4, 124, 326, 30});
    p.controls.push_back({ctl::kNoteBox, K::NoteBox, 0, 0, 240, 330, 20});
    p.bindings.push_back(std::make_shared<ConversionRules>());
    return p;
  }();
  return page;
}

}  // namespace tarnel
