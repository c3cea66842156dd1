/*
 * Moves the parts of a data-editing rule that need conversion between the settings record and the
 * page's controls. Each binding's Load fills its controls and leaves a copy or a mark in a kept
 * slot of the page; Store reads the controls, or that copy, and uses the slot to tell untouched
 * values from edited ones. The state that belongs to an open page lives in those slots, keyed by
 * control id, so two bindings must not share one. Block numbers, conversion pairs, boundaries and
 * output order write nothing until they have been loaded. Sample bypasses the controls and fills
 * the record with values that vary with its shift.
 */
#include "settings/pages/adf/adf_rule_fields.h"

#include <algorithm>
#include <string>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/adf/adf_rule_logic.h"
#include "settings/pages/adf/adf_rule_view.h"

namespace tarnel::adf_rule {
namespace {

constexpr int kTextSearchHeading = 11048;
constexpr int kTextReplaceHeading = 11049;
// Has to match the array size in ConversionCells, because the copies to and from the record run
// over this many cells.
constexpr int kPairs = 16;

// The code type is stored as its row in the full name list, since the
// model's list leaves names out; a name the list lacks keeps its value.
class CodeTypeBinding : public Binding {
  // Page state for the code type: the record's value as a fallback, and the names as last shown,
  // which turn a list position back into a name.
  struct Kept {
    int value = kCodeTypeNone;
    bool loaded = false;  // a store before the first load keeps the record's value
    std::vector<std::string> names;
  };

 public:
  explicit CodeTypeBinding(CodeNamesFn names) : names_(names ? names : &CodeTypeNames) {}
  std::vector<int> Controls() const override { return {adf_ctl::kCodeType}; }
  std::vector<FieldRef> Fields() const override {
    return {Field<&SETTINGS::Adf, &AdfValues::condCode>()};
  }
  // Fills the list anew and carries the selection over by name, since positions may shift. The
  // chosen name has to be read before kept.names is replaced. This is the only place that fills
  // the names, so Load finds a position only after it has run; on the first call there is no old
  // name and nothing is selected.
  void Texts(int, PageContext& ctx) const override {
    Kept& kept = Of(ctx.controls);
    const int at = ctx.controls.Index(adf_ctl::kCodeType);
    const std::string chosen =
        at >= 0 && at < static_cast<int>(kept.names.size()) ? kept.names[at] : std::string();
    kept.names = names_(ctx.host.Profile(), ctx.host.CurrentSettings());
    ctx.controls.SetItems(adf_ctl::kCodeType, kept.names);
    ctx.controls.SetIndex(adf_ctl::kCodeType, IndexOf(kept, chosen));
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    Kept& kept = Of(ctx.controls);
    kept.value = s.Adf.condCode;
    kept.loaded = true;
    ctx.controls.SetIndex(
        adf_ctl::kCodeType,
        IndexOf(kept, std::string(CodeTypeName(ctx.host.Profile(), s.Adf.condCode))));
  }
  // Goes from position to name to row in the full list, because a shorter model list shifts the
  // positions: if it leaves out row 2, its position 2 shows a later row. With nothing selected the
  // loaded value is written back.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    Kept& kept = Of(ctx.controls);
    const int at = ctx.controls.Index(adf_ctl::kCodeType);
    if (at >= 0 && at < static_cast<int>(kept.names.size()))
      s.Adf.condCode = FindCodeNameIndexNoOcr(ctx.host.Profile(), kept.names[at]);
    else if (kept.loaded)
      s.Adf.condCode = kept.value;
  }
  // The shift wraps around the four codes, so shift 5 gives kShown[1], which is kQr.
  void Sample(SETTINGS& s, int shift) const override {
    static constexpr int kShown[] = {kAnyCode, kQr, kPdf417, kAztec};
    s.Adf.condCode = kShown[shift % 4];
  }

 private:
  // Creates the state on first use, whichever method comes first. The cast is dereferenced
  // unchecked, which relies on no one else putting another type into this control's slot.
  static Kept& Of(PageControls& c) {
    std::any& slot = c.Kept(adf_ctl::kCodeType);
    if (!slot.has_value()) slot = Kept{};
    return *std::any_cast<Kept>(&slot);
  }
  // An empty name stands for no selection and gives -1 even if the list should contain an empty
  // entry.
  static int IndexOf(const Kept& kept, const std::string& name) {
    if (name.empty()) return -1;
    auto it = std::find(kept.names.begin(), kept.names.end(), name);
    return it == kept.names.end() ? -1 : static_cast<int>(it - kept.names.begin());
  }

  CodeNamesFn names_;
};

// Edits left as loaded store the loaded values: a position the edits show
// in another form (no end as 9999) stays as it was until the user edits it.
class PositionsBinding : public Binding {
  // What the edits and radios showed right after loading, next to the two raw positions behind
  // them.
  struct Loaded {
    PositionTexts texts;
    int startKind, endKind;
    int startPosition, endPosition;
  };

 public:
  std::vector<int> Controls() const override {
    return {adf_ctl::kStart, adf_ctl::kDigits, adf_ctl::kEnd};
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const PositionTexts texts = LoadPositions(s.Adf);
    for (int i = 0; i < 3; ++i) ctx.controls.SetText(adf_ctl::kPositionEdits[i], texts[i]);
    ctx.controls.Kept(adf_ctl::kStart) =
        Loaded{texts, StartKind(ctx.controls), EndKind(ctx.controls), s.Adf.startPosition,
               s.Adf.endPosition};
  }
  // StorePositions first works out the positions from the texts; if nothing differs from the
  // loaded state, the two raw positions are then put back over its result. The radio kinds are
  // compared too, because the same digits mean something else under another kind.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PositionTexts texts;
    for (int i = 0; i < 3; ++i) texts[i] = ctx.controls.Text(adf_ctl::kPositionEdits[i]);
    const int start = StartKind(ctx.controls), end = EndKind(ctx.controls);
    StorePositions(s.Adf, start, end, texts);
    const auto* loaded = std::any_cast<Loaded>(&ctx.controls.Kept(adf_ctl::kStart));
    if (loaded && loaded->texts == texts && loaded->startKind == start && loaded->endKind == end) {
      s.Adf.startPosition = loaded->startPosition;
      s.Adf.endPosition = loaded->endPosition;
    }
  }
  // The kinds are sampled by their radios, declared before.
  void Sample(SETTINGS& s, int shift) const override {
    // With shift 2, a start at a position gives 5 to 12, or end 0 if the range runs to the last
    // character. A start mode outside these three leaves the positions alone.
    AdfValues& a = s.Adf;
    if (a.startMode == kFirstChar || a.startMode == kLastChar) {
      a.startPosition = a.startMode == kFirstChar ? 1 : 0;
      a.endPosition = 5 + shift;
    } else if (a.startMode == kStartAt) {
      a.startPosition = 3 + shift;
      a.endPosition = a.endMode == kEndToLast ? 0 : 10 + shift;
    }
  }

 private:
  // The radios are loaded before the edits.
  static int StartKind(const PageControls& c) {
    // The order of the ids decides the number handed to StorePositions as the kind, so it must not
    // be rearranged on its own.
    return CheckedIndex(c, {adf_ctl::kFromFirst, adf_ctl::kFromLast, adf_ctl::kFromPosition});
  }
  static int EndKind(const PageControls& c) {
    return CheckedIndex(c, {adf_ctl::kToLast, adf_ctl::kToDigits, adf_ctl::kToPosition});
  }
};

class BlockNumbersBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {adf_ctl::kBlocks.begin(), adf_ctl::kBlocks.end()};
  }
  // A place holding -1 is unused and shows as an empty edit.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    for (int i = 0; i < 3; ++i) {
      const int n = s.Adf.extractBlockNumbers[i];
      ctx.controls.SetText(adf_ctl::kBlocks[i], n == -1 ? std::string() : std::to_string(n));
    }
    // Marks the edits as loaded. Without the mark, Store would take edits that were never filled
    // for empty ones and wipe the three numbers.
    ctx.controls.Kept(adf_ctl::kBlocks[0]) = true;
  }
  // The filled edits go to the front.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(adf_ctl::kBlocks[0]).has_value()) return;
    int filled = 0;
    // All places are reset first, so those left over after packing stay unused: edits of blank, 4
    // and 2 store 4, 2, -1.
    for (int i = 0; i < 3; ++i) s.Adf.extractBlockNumbers[i] = -1;
    for (int id : adf_ctl::kBlocks) {
      const std::string text = ctx.controls.Text(id);
      if (text.find_first_not_of(" \t") != std::string::npos)
        s.Adf.extractBlockNumbers[filled++] =
            LeadingNumber(text.substr(text.find_first_not_of(" \t")));
    }
  }
  // Keeps the used places in front, as Store does: shift 1 gives 2, 7, -1 and shift 2 gives 3, -1,
  // -1.
  void Sample(SETTINGS& s, int shift) const override {
    s.Adf.extractBlockNumbers[0] = 1 + shift;
    s.Adf.extractBlockNumbers[1] = shift % 2 ? 7 : -1;
    s.Adf.extractBlockNumbers[2] = -1;
  }
};

class ConversionBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {adf_ctl::kGrid, adf_ctl::kSelect, adf_ctl::kClear};
  }
  // The count goes with the pairs it counts.
  std::vector<FieldRef> Fields() const override {
    return {Field<&SETTINGS::Adf, &AdfValues::searchCount>()};
  }
  std::vector<int> TextIds() const override { return {kTextSearchHeading, kTextReplaceHeading}; }
  // The headings are resource strings, so the grid is drawn again when texts are set. Before the
  // first load there are no kept pairs and nothing is drawn.
  void Texts(int, PageContext& ctx) const override {
    if (ConversionCells* cells = KeptCells(ctx.controls)) ShowCells(*cells, ctx);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ConversionCells cells;
    std::copy_n(s.Adf.searchChars, kPairs, cells.search.begin());
    std::copy_n(s.Adf.convertChars, kPairs, cells.replace.begin());
    ctx.controls.Kept(adf_ctl::kGrid) = cells;
    ShowCells(cells, ctx);
  }
  // Takes the pairs from the kept slot; the grid only displays them and is not read back. The
  // count is made from the record's search cells, so it has to follow the copy.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const ConversionCells* cells = KeptCells(ctx.controls);
    if (!cells) return;
    std::copy(cells->search.begin(), cells->search.end(), s.Adf.searchChars);
    std::copy(cells->replace.begin(), cells->replace.end(), s.Adf.convertChars);
    s.Adf.searchCount = CountCharCells(s.Adf.searchChars, kPairs);
  }
  // Uses one to three pairs: shift 4 gives two, A to a and B to b. The cells are cleared first so
  // that no earlier pair remains behind the count.
  void Sample(SETTINGS& s, int shift) const override {
    ClearCharCells(s.Adf.searchChars, kPairs);
    ClearCharCells(s.Adf.convertChars, kPairs);
    const int used = 1 + shift % 3;
    for (int i = 0; i < used; ++i) {
      s.Adf.searchChars[i].code = 'A' + i;
      SetCellText(s.Adf.searchChars[i], std::string(1, static_cast<char>('A' + i)));
      s.Adf.convertChars[i].code = 'a' + i;
      SetCellText(s.Adf.convertChars[i], std::string(1, static_cast<char>('a' + i)));
    }
    s.Adf.searchCount = used;
  }
};

// The first boundary shows 1 for none; an edit left as loaded keeps its value.
class SeparatePositionsBinding : public Binding {
  struct Loaded {
    std::array<std::string, 4> texts;
    std::array<int, 4> values;
  };

 public:
  std::vector<int> Controls() const override {
    return {adf_ctl::kSeparate.begin(), adf_ctl::kSeparate.end()};
  }
  // The row that writes the four boundaries goes by the first.
  std::vector<FieldRef> Fields() const override {
    return {FieldAt<&SETTINGS::Adf, &AdfValues::blockPositions, 0>()};
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    Loaded loaded;
    for (int i = 0; i < 4; ++i) {
      const int v = s.Adf.blockPositions[i];
      loaded.values[i] = v;
      // Only the first boundary turns 0 into 1; a 0 in the other three is shown as 0.
      loaded.texts[i] = i == 0 && v == 0 ? "1" : std::to_string(v);
      ctx.controls.SetText(adf_ctl::kSeparate[i], loaded.texts[i]);
    }
    ctx.controls.Kept(adf_ctl::kSeparate[0]) = loaded;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const auto* loaded = std::any_cast<Loaded>(&ctx.controls.Kept(adf_ctl::kSeparate[0]));
    if (!loaded) return;
    // Each edit is judged alone by its text. A first boundary of 0 shows 1, and as long as the
    // edit reads 1 the stored value stays 0; changed to 12, it stores 12.
    for (int i = 0; i < 4; ++i) {
      const std::string text = ctx.controls.Text(adf_ctl::kSeparate[i]);
      s.Adf.blockPositions[i] = text == loaded->texts[i] ? loaded->values[i] : LeadingNumber(text);
    }
  }
  void Sample(SETTINGS& s, int shift) const override {
    for (int i = 0; i < 4; ++i) s.Adf.blockPositions[i] = 10 * (i + 1) + shift;
  }
};

// The empty first item makes a list position equal to its block number, with 0 for no block. Load,
// Store and Select rely on this.
std::vector<std::string> OrderItems(int blocks) {
  std::vector<std::string> items{""};
  for (int k = 1; k <= blocks; ++k) items.push_back("BLOCK" + std::to_string(k));
  return items;
}

class OutputOrderBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids(adf_ctl::kOrder.begin(), adf_ctl::kOrder.end());
    ids.push_back(adf_ctl::kBlockCount);
    return ids;
  }
  std::vector<FieldRef> Fields() const override {
    using A = AdfValues;
    return {FieldAt<&SETTINGS::Adf, &A::outputOrder, 0>(),
            FieldAt<&SETTINGS::Adf, &A::outputOrder, 1>(),
            FieldAt<&SETTINGS::Adf, &A::outputOrder, 2>(),
            FieldAt<&SETTINGS::Adf, &A::outputOrder, 3>(),
            FieldAt<&SETTINGS::Adf, &A::outputOrder, 4>()};
  }
  // The record counts blocks from 0 for two, and the clamp holds odd values within 2 to 5. An
  // entry of -1 takes its natural place: blockCount 1 with all entries -1 gives 1, 2, 3, 0, 0, the
  // last two lists showing the empty item.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    OrderState state;
    state.blocks = std::clamp(s.Adf.blockCount + 2, 2, 5);
    for (int i = 0; i < state.blocks; ++i)
      state.order[i] = s.Adf.outputOrder[i] == -1 ? i + 1 : s.Adf.outputOrder[i];
    for (int id : adf_ctl::kOrder) ctx.controls.SetItems(id, OrderItems(state.blocks));
    ctx.controls.Kept(adf_ctl::kOrder[0]) = state;
    Select(state, ctx.controls);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(adf_ctl::kOrder[0]).has_value()) return;
    for (int i = 0; i < 5; ++i) s.Adf.outputOrder[i] = ctx.controls.Index(adf_ctl::kOrder[i]);
  }
  void Changed(int id, PageContext& ctx) const override {
    auto* state = std::any_cast<OrderState>(&ctx.controls.Kept(adf_ctl::kOrder[0]));
    if (!state) return;
    if (id == adf_ctl::kBlockCount) {
      const int blocks = std::clamp(ctx.controls.Index(adf_ctl::kBlockCount) + 2, 2, 5);
      // Fewer blocks empty the order; more only add entries.
      if (blocks < state->blocks) state->order = {};
      state->blocks = blocks;
      // The items are replaced before Select, because the positions refer to the new items. Going
      // from three blocks to four keeps 1, 2, 3 and offers BLOCK4 as well; going from four to
      // three starts from an empty order.
      for (int list : adf_ctl::kOrder) ctx.controls.SetItems(list, OrderItems(blocks));
      Select(*state, ctx.controls);
      return;
    }
    for (int i = 0; i < 5; ++i) {
      if (adf_ctl::kOrder[i] != id) continue;
      // One choice can alter other entries of the order, so all five lists are set again from the
      // result. A list without a selection counts as 0, the empty item.
      state->order = SetOutputOrder(state->order, i, std::max(0, ctx.controls.Index(id)));
      Select(*state, ctx.controls);
    }
  }
  // Reads blockCount from the same record, so the count has to be sampled before. With three
  // blocks and shift 1 the order is 2, 3, 1, 0, 0: each block once, then empty places.
  void Sample(SETTINGS& s, int shift) const override {
    const int blocks = std::clamp(s.Adf.blockCount + 2, 2, 5);
    for (int i = 0; i < 5; ++i) s.Adf.outputOrder[i] = i < blocks ? (i + shift) % blocks + 1 : 0;
  }

 private:
  static void Select(const OrderState& state, PageControls& c) {
    for (int i = 0; i < 5; ++i) c.SetIndex(adf_ctl::kOrder[i], state.order[i]);
  }
};

}  // namespace

// Gives null until Conversion has loaded. The pointer leads into the slot itself, so a caller's
// change to the pairs is what Store later writes.
ConversionCells* KeptCells(PageControls& controls) {
  return std::any_cast<ConversionCells>(&controls.Kept(adf_ctl::kGrid));
}

// Builds the whole grid each time, one heading row and sixteen pair rows of two columns. Each cell
// is formatted under the host's current settings, so callers repeat this after changing a pair.
void ShowCells(const ConversionCells& cells, PageContext& ctx) {
  GridContents grid;
  grid.fixedRows = 1;
  grid.colWidth = 1500;
  grid.rowHeight = 240;
  grid.scrollBars = 3;
  grid.cells.push_back({LoadResString(kTextSearchHeading), LoadResString(kTextReplaceHeading)});
  const SETTINGS& s = ctx.host.CurrentSettings();
  for (int i = 0; i < kPairs; ++i)
    grid.cells.push_back({FormatCharCells(ctx.host.Profile(), s, &cells.search[i], 1),
                          FormatCharCells(ctx.host.Profile(), s, &cells.replace[i], 1)});
  ctx.controls.SetGrid(adf_ctl::kGrid, grid);
}

// The binding classes stay private to this namespace; a page sees only the BindingPtr that these
// functions return.
BindingPtr CodeTypeByName(CodeNamesFn names) { return std::make_shared<CodeTypeBinding>(names); }
BindingPtr Positions() { return std::make_shared<PositionsBinding>(); }
BindingPtr BlockNumbers() { return std::make_shared<BlockNumbersBinding>(); }
BindingPtr Conversion() { return std::make_shared<ConversionBinding>(); }
BindingPtr SeparatePositions() { return std::make_shared<SeparatePositionsBinding>(); }
BindingPtr OutputOrder() { return std::make_shared<OutputOrderBinding>(); }

}  // namespace tarnel::adf_rule
