/*
 * Lets the user edit the conversion pairs behind the grid, by way of a picker dialog or a clear
 * button. The pairs live in the cells that KeptCells returns, and the grid is a view of them that
 * ShowCells redraws after a change. A press on the grid's viewport sets gridClicked_, and the next
 * OnSelect uses it to choose the picker's starting pair. OnSelect works on copies and writes them
 * back once the dialog and any confirmation are accepted.
 */
#include "settings/pages/adf/frame_adf.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/adf_rule_dialogs.h"
#include "settings/pages/adf/adf_rule_fields.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/framework/flex_grid_ctrl.h"

namespace tarnel {
namespace {

constexpr int kTextReplace = 10063;
constexpr int kTextDelete = 10064;
constexpr int kPairs = 16;

// The text id serves both as the message and as its identifier; any answer other than Ok counts as
// a refusal.
bool Confirmed(IPageHost& host, int textId) {
  return host.Messages().Show(plat::MsgKind::Confirmation, LoadResString(textId),
                              plat::MsgButtons::OkCancel, textId) == plat::MsgAnswer::Ok;
}

}  // namespace

CFrameAdf::CFrameAdf(const PageDeclaration& declaration, IPageHost& host, QWidget* parent)
    : FramePage(declaration, host, parent) {
  // The block boundaries take digits only.
  for (int id : adf_ctl::kSeparate)
    if (QLineEdit* box = Box(id))
      box->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  // Clicks reach the grid's viewport.
  if (auto* grid = qobject_cast<CFlexGridCtrl*>(Control(adf_ctl::kGrid)))
    grid->viewport()->installEventFilter(this);
}

// The grid shows its characters in Arial in English.
void CFrameAdf::SetGrid(int id, const GridContents& grid) {
  // The base class fills the grid first, then the font is set and the grid redrawn with it.
  FramePage::SetGrid(id, grid);
  if (auto* g = qobject_cast<CFlexGridCtrl*>(Control(id)); g && host_.English()) {
    g->SetFontName(QStringLiteral("Arial"));
    g->Refresh();
  }
}

bool CFrameAdf::eventFilter(QObject* watched, QEvent* event) {
  auto* grid = qobject_cast<CFlexGridCtrl*>(Control(adf_ctl::kGrid));
  if (grid && watched == grid->viewport() && event->type() == QEvent::MouseButtonPress)
    gridClicked_ = true;
  // The press is only noted here; passing the event on lets the grid still move its current cell.
  return FramePage::eventFilter(watched, event);
}

void CFrameAdf::OnChanged(int id) {
  if (id == adf_ctl::kSelect) OnSelect();
  if (id == adf_ctl::kClear) OnClear();
}

// The picker starts at the clicked pair; changed pairs are confirmed.
void CFrameAdf::OnSelect() {
  adf_rule::ConversionCells* cells = adf_rule::KeptCells(*this);
  auto* grid = qobject_cast<CFlexGridCtrl*>(Control(adf_ctl::kGrid));
  // The flag is cleared before the early return, so one click serves one SELECT, even if the
  // picker is then cancelled.
  const bool clicked = std::exchange(gridClicked_, false);
  if (!cells || !grid) return;
  PairPickRequest request;
  request.capacity = kPairs;
  request.search.assign(cells->search.begin(), cells->search.end());
  request.conversion.assign(cells->replace.begin(), cells->replace.end());
  if (clicked && grid->GetRow() >= 1) request.start = PairCell{grid->GetRow(), grid->GetCol()};
  if (!RunPageDialog(host_, kConversionPairPicker, request)) return;
  const FamilyProfile& family = host_.Profile();
  const SETTINGS& s = host_.CurrentSettings();
  auto text = [&](const CHAR_CELL* c) { return FormatCharCells(family, s, c, kPairs); };
  const std::string oldSearch = text(cells->search.data()), newSearch = text(request.search.data());
  const std::string oldReplace = text(cells->replace.data());
  const std::string newReplace = text(request.conversion.data());
  // Compared as formatted text, and a side that was empty never asks: filling an empty search with
  // "AB" goes through silently, while "AB" to "AC" asks with kTextReplace and "AB" to nothing asks
  // with kTextDelete.
  const bool changed = (!oldSearch.empty() && oldSearch != newSearch) ||
                       (!oldReplace.empty() && oldReplace != newReplace);
  if (changed && !Confirmed(host_, newSearch.empty() ? kTextDelete : kTextReplace)) return;
  // Both sides are copied together and in full, so each search cell keeps its replacement; this
  // reads kPairs entries from each side of the request.
  std::copy_n(request.search.begin(), kPairs, cells->search.begin());
  std::copy_n(request.conversion.begin(), kPairs, cells->replace.begin());
  PageContext ctx{*this, host_, Id()};
  adf_rule::ShowCells(*cells, ctx);
  grid->SetRow(1);
  grid->SetCol(0);
  grid->Refresh();
}

void CFrameAdf::OnClear() {
  adf_rule::ConversionCells* cells = adf_rule::KeptCells(*this);
  if (!cells) return;
  // The question depends on the search side alone; with no search cells both sides are emptied at
  // once.
  if (CountCharCells(cells->search.data(), kPairs) > 0 && !Confirmed(host_, kTextDelete)) return;
  ClearCharCells(cells->search.data(), kPairs);
  ClearCharCells(cells->replace.data(), kPairs);
  PageContext ctx{*this, host_, Id()};
  adf_rule::ShowCells(*cells, ctx);
}

}  // namespace tarnel
