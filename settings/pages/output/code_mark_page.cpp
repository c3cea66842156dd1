// Code mark and digits page: the code ID mark (whether, where, which set),
// the add-on mark output, the number of digits and the BCC, with the table
// of marks of the chosen set beside them and the message-layout strip below.
#include "settings/core/pickers/code_mark_picker_model.h"
#include "settings/core/pickers/pick_confirm.h"
#include "settings/core/pickers/picker_requests.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/output/code_mark_dialogs.h"
#include "settings/pages/output/code_mark_table.h"

namespace tarnel {
namespace {

// The six fields the page's Radios bindings take. The user's marks are not among them:
// CodeMarkRules loads and stores those itself.
constexpr auto kSend = Field<&SETTINGS::Markdig, &MarkdigValues::markSend>();
constexpr auto kPosition = Field<&SETTINGS::Markdig, &MarkdigValues::markPosition>();
constexpr auto kCodeMarkType = Field<&SETTINGS::Markdig, &MarkdigValues::markType>();
constexpr auto kCodeMarkDigits = Field<&SETTINGS::Markdig, &MarkdigValues::digitsSend>();
constexpr auto kBcc = Field<&SETTINGS::Markdig, &MarkdigValues::bccSend>();
constexpr auto kOutput = Field<&SETTINGS::Markdig, &MarkdigValues::outputMode>();

constexpr int kGrid = 1191;
// The index is the mark type: 0 to 3 are the fixed sets and 4 the user's table, so the order has
// to match the columns of the mark table.
constexpr int kTypeRadios[] = {1036, 1037, 1038, 1039, 1040};
constexpr int kCodeMarkSelect = 1185, kCodeMarkClear = 1044, kNote2 = 1148;
constexpr int kBccNote = 1147;
constexpr int kBccControls[] = {1166, 1024, 1025, kBccNote};
// Where the notes stand below the grid's bottom (the grid stands at the top).
constexpr int kNote2Gap = 4, kBccNoteGap = 24;

using Marks = std::vector<CHAR_CELL>;

// Reads the type from the radios, not from the record, so the grid shows what is checked now
// whether or not it has been stored. With 1038 checked the result is 2, with no radio checked it
// is -1.
int ChosenType(const PageControls& c) {
  for (int i = 0; i < 5; ++i)
    if (c.Checked(kTypeRadios[i])) return i;
  return -1;
}

// The user's marks being edited, the table of the chosen set, the strip
// order as the position radios change, and the BCC rule.
class CodeMarkRules : public Binding {
 public:
  // `rows` and `bccShown` have to be set: Fill and Enable call them untested, and calling an empty
  // std::function throws. `gridShape` may stay empty.
  explicit CodeMarkRules(CodeMarkHooks hooks) : hooks_(std::move(hooks)) {}
  std::vector<int> Controls() const override {
    return {kGrid, kCodeMarkSelect, kCodeMarkClear, kNote2, 1014, 1015, 1166, 1024, 1025, 1147};
  }
  // 12185 is loaded in CodeMarkText, for marks that are null in the table; 10335 and 10336 are the
  // two strip parts that Changed swaps.
  std::vector<int> TextIds() const override { return {kDeleteQuestion, 12185, 10335, 10336}; }
  // The grid holds copies of loaded strings, so new texts need its rows built again. The marks
  // being edited are kept apart from the cells and survive this.
  void Texts(int, PageContext& ctx) const override { Fill(ctx); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // Editing works on a copy of the record's cells, kept under the grid's id; SELECT and CLEAR
    // change only that copy, and the record gets it in Store.
    Marks marks(s.Markdig.codeMarks, s.Markdig.codeMarks + kCodeMarkCells);
    // Has to run before the move below, which hands the cells over to the kept copy.
    UpdateSpecificCharCellTexts(ctx.host.Profile(), s, marks.data(),
                                ctx.host.Profile().codeMarkCells());
    ctx.controls.Kept(kGrid) = std::move(marks);
    // Fill takes the marks from the kept copy, so it comes after the copy is set.
    Fill(ctx);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // The pointer form of any_cast gives null when no marks are kept, and the record then keeps
    // its own. The copy writes as many cells as the vector holds, so what is kept must never be
    // longer than the record's array.
    if (const Marks* m = std::any_cast<Marks>(&ctx.controls.Kept(kGrid)))
      std::copy(m->begin(), m->end(), s.Markdig.codeMarks);
  }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int type = ChosenType(c);
    // Whether the model offers the user's table comes from `passed`, the choice itself from the
    // radios; the buttons show only when both agree.
    const bool user = passed.Markdig.availCodetypeuser && type == 4;
    c.SetVisible(kCodeMarkSelect, user);
    c.SetVisible(kCodeMarkClear, user);
    // In the table of marks only type 3 has null entries, the ones shown with the text that points
    // to this note.
    c.SetVisible(kNote2, type == 3);
    const bool bcc = hooks_.bccShown(passed, current);
    for (int id : kBccControls) c.SetVisible(id, bcc);
    if (!hooks_.iapTakesNoBcc) return;
    // An iPhone or iPad over iAP takes no BCC.
    const bool iap = current.Bluetooth.settingsChange == 0 &&
                     current.Bluetooth.connectionDevice == 2 && current.Bluetooth.service == 2;
    // Set both ways each time, so the BCC controls come back as soon as one of the three iAP
    // conditions no longer holds.
    for (int id : kBccControls) c.SetEnabled(id, !iap);
  }
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // The Checked test drops a change reported for the radio that lost its check. Without it, 1014
    // being cleared would put the mark first again.
    if ((id == 1014 || id == 1015) && c.Checked(id)) {
      // The strip follows the position at once; the record on a store.
      const bool markFirst = id == 1014;
      c.SetText(strip::kFirst, LoadResString(markFirst ? 10335 : 10336));
      c.SetText(strip::kSecond, LoadResString(markFirst ? 10336 : 10335));
    }
    // Another type means another column of marks, so the rows are built anew. Showing the buttons
    // and Note 2 is left to Enable.
    for (int radio : kTypeRadios)
      if (id == radio) Fill(ctx);
    if (id == kCodeMarkSelect) Select(ctx);
    if (id == kCodeMarkClear) Clear(ctx);
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Every cell is emptied first, so the sample differs from an empty table in cell 0 alone.
    for (int i = 0; i < kCodeMarkCells; ++i) {
      SetCellText(s.Markdig.codeMarks[i], {});
      s.Markdig.codeMarks[i].code = kCellEmpty;
    }
    // The remainder keeps the letter within A to Z: a shift of 27 gives 'A' + 1, which is B. The
    // code and the text below it use the same sum and have to stay equal.
    s.Markdig.codeMarks[0].code = 'A' + shift % 26;
    SetCellText(s.Markdig.codeMarks[0], std::string(1, static_cast<char>('A' + shift % 26)));
  }

 private:
  // Rebuilds the whole grid from the current settings, the kept marks and the checked type. It
  // only reads the marks, so it can be called after any change to them.
  void Fill(PageContext& ctx) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    // Null until marks are kept. The row hook is then given nullptr and has to cope with it, as
    // TableRows does.
    const Marks* marks = std::any_cast<Marks>(&ctx.controls.Kept(kGrid));
    GridContents g;
    g.fixedRows = 1;
    g.scrollBars = 2;
    g.cells.push_back({"CODE", "ID"});
    // The hook returns its rows by value and the loop keeps that vector alive, so the strings can
    // be moved out of it.
    for (auto& [label, mark] :
         hooks_.rows(ctx, s, marks ? marks->data() : nullptr, ChosenType(ctx.controls)))
      g.cells.push_back({std::move(label), std::move(mark)});
    if (hooks_.gridShape) {
      const CodeMarkGridShape shape = hooks_.gridShape(ctx, s);
      g.colWidths = shape.colWidths;
      // With height 0 the grid and the notes stay where the page declares them. A height of 150
      // gives 154 and 174, the declared places of the notes; 120 would give 124 and 144.
      if (shape.heightDu > 0) {
        // The notes keep their distance below the grid.
        ctx.controls.Place(kGrid, -1, -1, -1, shape.heightDu);
        ctx.controls.Place(kNote2, -1, shape.heightDu + kNote2Gap);
        ctx.controls.Place(kBccNote, -1, shape.heightDu + kBccNoteGap);
      }
    }
    ctx.controls.SetGrid(kGrid, g);
  }
  // The picker works on a request of its own, so leaving it without OK changes neither the kept
  // marks nor the grid.
  void Select(PageContext& ctx) const {
    const Marks* marks = std::any_cast<Marks>(&ctx.controls.Kept(kGrid));
    if (!marks) return;
    CodeMarkPickRequest request;
    request.marks = MarkBlocksOfRecord(marks->data());
    request.specialAvailable = IsSpecificCharAvailable(ctx.host.CurrentSettings());
    if (!RunPageDialog(ctx.host, kCodeMarkPicker, request)) return;
    // RecordMarksOfBlocks gets a bare pointer and cannot see a length, so the picked marks are
    // first padded with empty cells, or cut, to the full count.
    request.marks.resize(kCodeMarkCells, CHAR_CELL{{}, kCellEmpty});
    ctx.controls.Kept(kGrid) = RecordMarksOfBlocks(request.marks.data());
    Fill(ctx);
  }
  // Clearing always asks, also over an empty table.
  void Clear(PageContext& ctx) const {
    if (ctx.Ui().Message(plat::MsgKind::Confirmation, LoadResString(kDeleteQuestion),
                         plat::MsgButtons::OkCancel, kDeleteQuestion) != plat::MsgAnswer::Ok)
      return;
    Marks marks(kCodeMarkCells);
    // An empty cell needs both a blank text and the code kCellEmpty; Sample empties its cells the
    // same way.
    for (CHAR_CELL& m : marks) {
      SetCellText(m, {});
      m.code = kCellEmpty;
    }
    ctx.controls.Kept(kGrid) = std::move(marks);
    Fill(ctx);
  }

  // The only state of the binding. The marks being edited live with the page's controls, which is
  // why every method can be const.
  CodeMarkHooks hooks_;
};

// SELECT and CLEAR edit the user's marks, which only a block with the mark
// table holds: elsewhere the page greys them with the note.
class UserMarkButtons : public Binding {
 public:
  std::vector<int> Controls() const override { return {kCodeMarkSelect, kCodeMarkClear}; }
  // Names the record field the two buttons depend on. The class loads and stores nothing.
  std::vector<FieldRef> Fields() const override {
    return {Cells<&SETTINGS::Markdig, &MarkdigValues::codeMarks>().first};
  }
};

// Family D's grid: the rows of the code-mark table the model lists.
std::vector<std::array<std::string, 2>> TableRows(PageContext& ctx, const SETTINGS& s,
                                                  const CHAR_CELL* marks, int type) {
  std::vector<std::array<std::string, 2>> rows;
  // `row` is an index into the full table, not a position in the grid; the two differ once the
  // model leaves out a row.
  for (int row : ListedCodeMarkRows(s)) {
    std::string mark;
    // The mark stays blank when no type is chosen, and when the user's table is chosen but there
    // are no marks. The second test also keeps CodeMarkText from indexing a null pointer.
    if (type >= 0 && (type < kMarkTypes || marks))
      mark = CodeMarkText(ctx.host.Profile(), s, marks, row, type);
    rows.push_back({CodeMarkRowName(row), std::move(mark)});
  }
  return rows;
}

}  // namespace

CodeMarkHooks FamilyDCodeMarkHooks() {
  // `gridShape` is left empty, so this family keeps the grid size the page declares.
  return {.rows = TableRows,
          .bccShown =
              [](const SETTINGS& passed, const SETTINGS& current) {
                // Availability is read from the passed record but the interface from the current
                // one, so the group follows a change of interface made while editing.
                return passed.Markdig.availBccTrans && roles::InterfaceKind(current) == 0;
              },
          .iapTakesNoBcc = true};
}

BindingPtr CodeMarkRulesBinding(CodeMarkHooks hooks) {
  return std::make_shared<CodeMarkRules>(std::move(hooks));
}

const PageDeclaration& CodeMarkPage() {
  constexpr auto kAvailSend = Avail<&SETTINGS::Markdig, &MarkdigAvail::availTransmission>();
  constexpr auto kAvailPosition = Avail<&SETTINGS::Markdig, &MarkdigAvail::availPosition>();
  constexpr auto kAvailDigits = Avail<&SETTINGS::Markdig, &MarkdigAvail::availDigitsTrans>();
  constexpr auto kAvailDigits4 = Avail<&SETTINGS::Markdig, &MarkdigAvail::availDigits4>();
  constexpr auto kAvailType = Avail<&SETTINGS::Markdig, &MarkdigAvail::availType>();
  // Types 3 and 4 and the user's table each have a flag of their own, so a model can lack one of
  // these radios and keep the rest of the group.
  constexpr auto kAvailType3 = Avail<&SETTINGS::Markdig, &MarkdigAvail::availCodetype3>();
  constexpr auto kAvailType4 = Avail<&SETTINGS::Markdig, &MarkdigAvail::availCodetype4>();
  constexpr auto kAvailUser = Avail<&SETTINGS::Markdig, &MarkdigAvail::availCodetypeuser>();
  constexpr auto kAvailAddon = Avail<&SETTINGS::Markdig, &MarkdigAvail::availUpceanAddonCode>();
  using K = ControlKind;
  constexpr auto H = GateMode::Hide;
  // A lambda fills the static because the strip's controls have to be appended to the list before
  // the page is final. It runs once, on the first call.
  static const PageDeclaration page = [&] {
    PageDeclaration p{
        .id = PageId::Markdig,
        .className = "CFrameMarkdig",
        .dialogId = 145,
        .treeTextId = 11040,
        .validate = CheckKind::AlwaysTrue,
        .checkDefault = CheckKind::AlwaysTrue,
        .widthDu = 335,
        .heightDu = 270,
        .controls = {{1162, K::GroupBox, 10319, 0, 0, 150, 22},
                     {1067, K::Radio, 10233, 8, 10, 66, 10},
                     {1068, K::Radio, 10400, 76, 10, 66, 10},
                     {1163, K::GroupBox, 10320, 0, 26, 150, 33},
                     {1014, K::Radio, 10324, 8, 36, 136, 10},
                     {1015, K::Radio, 10325, 8, 47, 136, 10},
                     {1165, K::GroupBox, 10321, 0, 63, 150, 82},
                     {1036, K::Radio, 11310, 8, 73, 136, 10},
                     {1037, K::Radio, 11276, 8, 84, 136, 10},
                     {1038, K::Radio, 10329, 8, 95, 136, 10},
                     {1039, K::Radio, 11277, 8, 106, 136, 10},
                     {1040, K::Radio, 11036, 8, 117, 136, 10},
                     {1185, K::Button, 10290, 8, 128, 60, 14},
                     {1044, K::Button, 10291, 72, 128, 60, 14},
                     {1178, K::GroupBox, 10735, 0, 149, 150, 22},
                     {1026, K::Radio, 10737, 8, 159, 66, 10},
                     {1027, K::Radio, 10738, 76, 159, 66, 10},
                     {1164, K::GroupBox, 10322, 0, 175, 150, 22},
                     {1022, K::Radio, 10331, 4, 185, 52, 10},
                     {1023, K::Radio, 10332, 57, 185, 44, 10},
                     {1028, K::Radio, 10333, 102, 185, 44, 10},
                     {1166, K::GroupBox, 10521, 0, 201, 150, 22},
                     {1024, K::Radio, 10331, 8, 211, 66, 10},
                     {1025, K::Radio, 10400, 76, 211, 66, 10},
                     {1191, K::Grid, 0, 156, 0, 176, 150},
                     {1148, K::Static, 12184, 156, 154, 176, 18},
                     {1147, K::Static, 10573, 156, 174, 176, 34}},
        .bindings = {Radios({1067, 1068}, kSend), Radios({1014, 1015}, kPosition),
                     Radios({1036, 1037, 1038, 1039, 1040}, kCodeMarkType),
                     Radios({1022, 1023, 1028}, kCodeMarkDigits), Radios({1024, 1025}, kBcc),
                     Radios({1026, 1027}, kOutput),
                     Gate({1162, 1067, 1068}, WhenAvail({kAvailSend}), H),
                     Gate({1163, 1014, 1015}, WhenAvail({kAvailPosition}), H),
                     Gate({1164, 1022, 1023}, WhenAvail({kAvailDigits}), H),
                     Gate({1028}, WhenAvail({kAvailDigits4}), H),
                     Gate({1165, 1036, 1037}, WhenAvail({kAvailType}), H),
                     Gate({1038}, WhenAvail({kAvailType3}), H),
                     Gate({1039}, WhenAvail({kAvailType4}), H),
                     Gate({1040}, WhenAvail({kAvailUser}), H),
                     Gate({1178, 1026, 1027}, WhenAvail({kAvailAddon}), H), FormatStrip(),
                     CodeMarkRulesBinding(FamilyDCodeMarkHooks()),
                     std::make_shared<UserMarkButtons>()},
    };
    // 228 leaves five units below the BCC group, which ends at 201 + 22 = 223.
    for (const ControlDecl& c : FormatStripControls(228)) p.controls.push_back(c);
    return p;
  }();
  return page;
}

}  // namespace tarnel
