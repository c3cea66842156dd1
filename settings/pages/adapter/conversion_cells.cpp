/*
 * Shows a string of adapter cells in boxes and lets the user replace it through the host's picker
 * or clear it. Load copies the record's cells into a working string kept with the page controls;
 * Pick and Clear change that copy, Show redraws the boxes from it, and Store writes it back. The
 * record therefore keeps its old string until Store runs, and Store writes nothing while no copy
 * is kept.
 */
#include "settings/pages/adapter/conversion_cells.h"

#include <algorithm>

#include "settings/core/pickers/pick_confirm.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

using CharCells = std::vector<CHAR_CELL>;

class ConversionCellsBinding : public Binding {
 public:
  explicit ConversionCellsBinding(ConversionCellsDecl d) : d_(std::move(d)) {}

  std::vector<int> Controls() const override {
    std::vector<int> ids = d_.boxes;
    ids.insert(ids.end(), {d_.selectId, d_.clearId});
    return ids;
  }
  std::vector<int> TextIds() const override { return {kReplaceQuestion, kDeleteQuestion}; }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The accessor wants a mutable record, hence the cast; src is only read.
    const CHAR_CELL* src = d_.cells.cells(const_cast<SETTINGS&>(s));
    CharCells kept(src, src + d_.cells.count);
    // Special characters follow the current key-name display.
    UpdateSpecificCharCellTexts(ctx.host.Profile(), s, kept.data(), static_cast<int>(kept.size()));
    ctx.controls.Kept(Key()) = std::move(kept);
    Show(ctx);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // All cells.count cells go back, including those past the last box, which Pick and Clear leave
    // as loaded.
    if (const CharCells* kept = Kept(ctx)) std::copy(kept->begin(), kept->end(), d_.cells.cells(s));
  }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override { Show(ctx); }
  void Changed(int id, PageContext& ctx) const override {
    if (id == d_.selectId) Pick(ctx);
    if (id == d_.clearId) Clear(ctx);
  }
  void Sample(SETTINGS& s, int shift) const override {
    CHAR_CELL* cells = d_.cells.cells(s);
    for (int i = 0; i < d_.cells.count; ++i) {
      SetCellText(cells[i], {});
      cells[i].code = kCellEmpty;
    }
    // The letter wraps after 26: shift 0 gives 'A', shift 27 gives 'B'. Text and code are set to
    // the same letter.
    SetCellText(cells[0], std::string(1, static_cast<char>('A' + shift % 26)));
    cells[0].code = 'A' + shift % 26;
  }

 private:
  // The first box's id names the kept copy, so boxes must not be empty and two bindings on one
  // page need different first boxes.
  int Key() const { return d_.boxes.front(); }
  int Capacity() const { return std::min<int>(d_.cells.count, static_cast<int>(d_.boxes.size())); }
  const CharCells* Kept(PageContext& ctx) const {
    // The pointer form of any_cast yields null instead of throwing when nothing is kept yet.
    return std::any_cast<CharCells>(&ctx.controls.Kept(Key()));
  }
  void Show(PageContext& ctx) const {
    const CharCells* kept = Kept(ctx);
    const SETTINGS& s = ctx.host.CurrentSettings();
    for (size_t i = 0; i < d_.boxes.size(); ++i) {
      // Boxes beyond the kept cells, or all of them before a copy exists, are blanked.
      const bool has = kept && i < kept->size();
      ctx.controls.SetText(
          d_.boxes[i],
          has ? FormatCharCellsEnd255(ctx.host.Profile(), s, &(*kept)[i], 1) : std::string());
    }
  }
  bool Empty(PageContext& ctx) const {
    return std::all_of(d_.boxes.begin(), d_.boxes.end(),
                       [&](int id) { return ctx.controls.Text(id).empty(); });
  }
  bool Ask(int textId, PageContext& ctx) const {
    // Text id 0 stands for no question and counts as consent.
    if (!textId) return true;
    return ctx.Ui().Message(plat::MsgKind::Confirmation, LoadResString(textId),
                            plat::MsgButtons::OkCancel, textId) == plat::MsgAnswer::Ok;
  }

  void Pick(PageContext& ctx) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    CellPickRequest request;
    request.options.capacity = Capacity();
    request.options.end255 = true;
    request.options.tableSwitch = d_.replaceString;
    request.options.specialAvailable = IsSpecificCharAvailable(s);
    // The UO52 adapter also types HOME and END; no adapter types BackSpace.
    request.options.homeEnd = ctx.host.ChosenAdapter() == AdapterModel::Uo52;
    request.options.backSpace = false;
    if (const CharCells* kept = Kept(ctx)) request.cells = *kept;
    // Padding only lengthens the request: a kept string longer than kPickerBoxes stays whole.
    request.cells.resize(std::max<size_t>(request.cells.size(), kPickerBoxes),
                         CHAR_CELL{{}, kCellEmpty});
    std::optional<CharCells> result = ctx.host.PickCells(request);
    // No result, or one too short to fill the capacity, leaves the kept string as it was; the copy
    // below relies on that length.
    if (!result || static_cast<int>(result->size()) < Capacity()) return;
    const int first = (*result)[0].code;
    const bool hasCharacter = first != kCellEmpty && first != kCellEnd;
    // Picking the string shown again changes nothing and asks nothing.
    const bool same = CompareCharCells(request.cells.data(), result->data(), Capacity());
    if (!same &&
        !Ask(QuestionBeforeTaking(PickConfirm::ReplaceOrDelete, Empty(ctx), hasCharacter), ctx))
      return;
    // Starting from the kept cells preserves those beyond Capacity(): with 6 cells and 4 boxes,
    // cells 4 and 5 survive.
    CharCells kept = Kept(ctx) ? *Kept(ctx) : CharCells(d_.cells.count, CHAR_CELL{{}, kCellEmpty});
    std::copy(result->begin(), result->begin() + Capacity(), kept.begin());
    ctx.controls.Kept(Key()) = std::move(kept);
    Show(ctx);
  }

  // CLEAR ends the string with the end code, where the picker pads with 255.
  void Clear(PageContext& ctx) const {
    if (!Ask(QuestionBeforeClearing(PickConfirm::ReplaceOrDelete, Empty(ctx)), ctx)) return;
    CharCells kept = Kept(ctx) ? *Kept(ctx) : CharCells(d_.cells.count);
    for (int i = 0; i < Capacity(); ++i) {
      SetCellText(kept[i], {});
      kept[i].code = kCellEnd;
    }
    ctx.controls.Kept(Key()) = std::move(kept);
    Show(ctx);
  }

  ConversionCellsDecl d_;
};

}  // namespace

BindingPtr ConversionCells(ConversionCellsDecl decl) {
  return std::make_shared<ConversionCellsBinding>(std::move(decl));
}

}  // namespace tarnel
