/*
 * Lets a user edit a string of character cells through a picker while the page shows it as text.
 * The working copy is a vector kept with the page's controls under boxId: Load fills it, Select
 * and ClearCells replace it, and Store copies it back into the record. The box text is only a
 * rendering of that copy, redone by Show after each change, and is never parsed back. The end
 * marker is kCellEmpty or kCellEnd depending on options.end255, and the code that fills, counts or
 * compares cells has to use the same one.
 */
#include "settings/pages/framework/bindings/picked_cells.h"

#include <algorithm>
#include <span>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

using CharCells = std::vector<CHAR_CELL>;

class PickedCellsBinding : public Binding {
 public:
  explicit PickedCellsBinding(PickedCellsDecl d) : d_(d) {}

  std::vector<int> Controls() const override {
    std::vector<int> ids{d_.boxId, d_.selectId};
    if (d_.clearId) ids.push_back(d_.clearId);
    ids.insert(ids.end(), d_.cellBoxIds.begin(), d_.cellBoxIds.end());
    return ids;
  }
  std::vector<FieldRef> Fields() const override {
    if (!d_.cells.first) return {};
    return {d_.cells.first};
  }
  std::vector<int> TextIds() const override {
    std::vector<int> ids{kReplaceQuestion, kDeleteQuestion};
    if (d_.emptyWarningId) ids.push_back(d_.emptyWarningId);
    return ids;
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The accessor takes a mutable record, hence the cast; the cells are only read here, and the
    // key names are refreshed in the copy.
    const CHAR_CELL* src = d_.cells.cells(const_cast<SETTINGS&>(s));
    CharCells kept(src, src + d_.cells.count);
    // Special characters follow the current key-name display.
    UpdateSpecificCharCellTexts(ctx.host.Profile(), s, kept.data(), static_cast<int>(kept.size()));
    ctx.controls.Kept(d_.boxId) = std::move(kept);
    Show(ctx);
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    // The copy has cells.count entries, as Load, Select and ClearCells all start from that size,
    // so the record's array is not overrun. Before a first load there is no copy and the record
    // stays untouched.
    if (const CharCells* kept = Kept(ctx)) std::copy(kept->begin(), kept->end(), d_.cells.cells(s));
  }

  // The text depends on the current record and on the button that reveals it, so it is drawn again
  // here.
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override { Show(ctx); }

  void Changed(int id, PageContext& ctx) const override {
    if (id == d_.selectId)
      Select(ctx);
    else if (d_.clearId && id == d_.clearId)
      ClearCells(ctx);
    else if (d_.shownWhileChecked)
      Show(ctx);  // a radio of the group may have changed
  }

  bool Validate(PageContext& ctx) const override {
    // Passes when no warning is declared, when no character is needed now, or when at least one
    // cell comes before the end marker.
    if (!d_.emptyWarningId || !Needed(ctx) || Count(ctx) > 0) return true;
    ctx.Ui().Message(plat::MsgKind::Warning, LoadResString(d_.emptyWarningId), plat::MsgButtons::Ok,
                     d_.emptyWarningId);
    return false;
  }

  void Sample(SETTINGS& s, int shift) const override {
    CHAR_CELL* cells = d_.cells.cells(s);
    const int end = d_.options.end255 ? kCellEmpty : kCellEnd;
    // Each cell gets the end marker first, so the sample is a string of exactly one character.
    // Shift 27 gives 'A' + 1, which is 'B'. The declaration needs at least one cell.
    for (int i = 0; i < d_.cells.count; ++i) {
      SetCellText(cells[i], {});
      cells[i].code = end;
    }
    const int code = 'A' + shift % 26;
    SetCellText(cells[0], std::string(1, static_cast<char>(code)));
    cells[0].code = code;
  }

 private:
  const CharCells* Kept(PageContext& ctx) const {
    // The pointer form of any_cast gives null when nothing, or another type, is kept, where the
    // reference form would throw.
    return std::any_cast<CharCells>(&ctx.controls.Kept(d_.boxId));
  }
  // Counts up to the first end marker: A, B, end, C gives 2. A string that fills the cells has no
  // marker, so the size bounds the loop.
  int Count(PageContext& ctx) const {
    const CharCells* kept = Kept(ctx);
    if (!kept) return 0;
    const int end = d_.options.end255 ? kCellEmpty : kCellEnd;
    int n = 0;
    while (n < static_cast<int>(kept->size()) && (*kept)[n].code != end) ++n;
    return n;
  }
  // Whether a character is needed now: the button asking for the string is
  // ticked and the user can change it.
  bool Needed(PageContext& ctx) const {
    auto& c = ctx.controls;
    // When a send button is declared it alone decides, and shownWhileChecked is not consulted.
    if (d_.sentWhileChecked)
      return c.Checked(d_.sentWhileChecked) && c.Shown(d_.sentWhileChecked) &&
             c.Enabled(d_.sentWhileChecked);
    return d_.shownWhileChecked && c.Checked(d_.shownWhileChecked) && c.Shown(d_.shownWhileChecked);
  }
  bool Showing(PageContext& ctx) const {
    return !d_.shownWhileChecked || ctx.controls.Checked(d_.shownWhileChecked);
  }
  void Show(PageContext& ctx) const {
    const CharCells* kept = Kept(ctx);
    if (!d_.cellBoxIds.empty()) {
      ShowEachCell(ctx, kept);
      return;
    }
    std::string text;
    if (kept && Showing(ctx)) {
      const SETTINGS& s = ctx.host.CurrentSettings();
      const int n = static_cast<int>(kept->size());
      text = d_.options.end255 ? FormatCharCellsEnd255(ctx.host.Profile(), s, kept->data(), n)
                               : FormatCharCells(ctx.host.Profile(), s, kept->data(), n);
    }
    ctx.controls.SetText(d_.boxId, text);
  }
  void ShowEachCell(PageContext& ctx, const CharCells* kept) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    for (size_t i = 0; i < d_.cellBoxIds.size(); ++i) {
      std::string text;
      // Each cell is formatted as a string of length one. Boxes beyond the kept cells, or while
      // the string is hidden, are emptied so that no old text remains.
      if (kept && i < kept->size() && Showing(ctx))
        text = FormatCharCells(ctx.host.Profile(), s, &(*kept)[i], 1);
      ctx.controls.SetText(d_.cellBoxIds[i], text);
    }
  }
  // Looks at the shown text, so a string hidden by its button counts as empty when the question is
  // chosen.
  bool BoxEmpty(PageContext& ctx) const { return ctx.controls.Text(d_.boxId).empty(); }
  bool Ask(int textId, PageContext& ctx) const {
    // Text id 0 means that no question is needed, which counts as consent.
    if (!textId) return true;
    return ctx.Ui().Message(plat::MsgKind::Confirmation, LoadResString(textId),
                            plat::MsgButtons::OkCancel, textId) == plat::MsgAnswer::Ok;
  }

  void Select(PageContext& ctx) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    CellPickRequest request;
    request.options = d_.options;
    const int capacity = d_.capacityOf ? d_.capacityOf(s) : d_.options.capacity;
    // The model may allow more cells than the record holds: a capacity of 20 with 12 cells gives
    // 12.
    request.options.capacity = std::min(capacity, d_.cells.count);
    request.options.specialAvailable = IsSpecificCharAvailable(s);
    request.options.homeEnd = s.Head.availSpkeyHe == 1;
    request.options.backSpace = s.Head.availSpkeyBs == 1;
    if (const CharCells* kept = Kept(ctx)) request.cells = *kept;
    // Pads the request to at least kPickerBoxes cells with end markers and never shortens it. The
    // comparison below relies on this padding as well.
    request.cells.resize(std::max<size_t>(request.cells.size(), kPickerBoxes),
                         CHAR_CELL{{}, d_.options.end255 ? kCellEmpty : kCellEnd});
    std::optional<CharCells> result = ctx.host.PickCells(request);
    // No result leaves the kept string and the box as they were.
    if (!result) return;
    const int end = d_.options.end255 ? kCellEmpty : kCellEnd;
    const bool hasCharacter = !result->empty() && (*result)[0].code != end;
    // Picking the string shown again changes nothing and asks nothing.
    const bool same =
        static_cast<int>(result->size()) >= request.options.capacity &&
        CompareCharCells(request.cells.data(), result->data(), request.options.capacity);
    if (!same && !Ask(QuestionBeforeTaking(d_.confirm, BoxEmpty(ctx), hasCharacter), ctx)) return;
    CharCells kept = Kept(ctx) ? *Kept(ctx) : CharCells(d_.cells.count);
    // Only cells within the capacity are taken over. With 20 cells, a capacity of 16 and a result
    // of 24, cells 0 to 15 are replaced and 16 to 19 keep their values.
    const int n = std::min<int>(request.options.capacity, static_cast<int>(result->size()));
    std::copy(result->begin(), result->begin() + n, kept.begin());
    ctx.controls.Kept(d_.boxId) = std::move(kept);
    Show(ctx);
  }

  void ClearCells(PageContext& ctx) const {
    if (!Ask(QuestionBeforeClearing(d_.confirm, BoxEmpty(ctx)), ctx)) return;
    // Cells past the model's capacity keep their values.
    const int capacity = d_.capacityOf ? d_.capacityOf(ctx.host.CurrentSettings()) : d_.cells.count;
    CharCells kept = Kept(ctx) ? *Kept(ctx) : CharCells(d_.cells.count);
    const int end = d_.options.end255 ? kCellEmpty : kCellEnd;
    for (CHAR_CELL& c : std::span(kept).first(std::min<size_t>(capacity, kept.size()))) {
      SetCellText(c, {});
      c.code = end;
    }
    ctx.controls.Kept(d_.boxId) = std::move(kept);
    Show(ctx);
  }

  PickedCellsDecl d_;
};

}  // namespace

BindingPtr PickedCells(PickedCellsDecl decl) { return std::make_shared<PickedCellsBinding>(decl); }

}  // namespace tarnel
