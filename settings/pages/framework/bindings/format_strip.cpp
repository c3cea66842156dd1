#include "settings/pages/framework/bindings/format_strip.h"

#include <algorithm>
#include <array>
#include <vector>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

constexpr int kCellTop = 11;
constexpr int kCellHeight = 20;

struct CellPlace {
  int id;
  int textId;
  int x, w;          // without the scanner id cell
  int xScan, wScan;  // with it
};

// In message order; the scanner id cell only on models that send one.
constexpr std::array<CellPlace, 9> kCells = {{
    {strip::kHeader, 10334, 4, 33, 4, 29},
    {strip::kScannerId, 11278, 0, 0, 34, 39},
    {strip::kFirst, 10336, 38, 39, 74, 35},
    {strip::kSecond, 10335, 78, 43, 110, 39},
    {strip::kDigits, 10337, 122, 41, 150, 37},
    {strip::kData, 10338, 164, 53, 188, 43},
    {strip::kSuffix, 10339, 218, 35, 232, 31},
    {strip::kTerminator, 10340, 254, 43, 264, 39},
    {strip::kBcc, 10520, 298, 30, 304, 24},
}};
constexpr int kPrefixText = 10336;
constexpr int kCodeMarkText = 10335;

class FormatStripBinding : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{strip::kGroup};
    for (const CellPlace& c : kCells) ids.push_back(c.id);
    return ids;
  }
  std::vector<int> TextIds() const override {
    std::vector<int> ids{10323};
    for (const CellPlace& c : kCells) ids.push_back(c.textId);
    return ids;
  }
  // Before a model is known the strip has no scanner id cell.
  void Build(PageControls& c) const override { Lay(c, false); }
  void Texts(int, PageContext& ctx) const override {
    for (const CellPlace& c : kCells) ctx.controls.SetText(c.id, LoadResString(c.textId));
    Lay(ctx.controls, ctx.controls.Shown(strip::kScannerId));
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const bool markFirst = s.Markdig.markPosition == 0;
    ctx.controls.SetText(strip::kFirst, LoadResString(markFirst ? kCodeMarkText : kPrefixText));
    ctx.controls.SetText(strip::kSecond, LoadResString(markFirst ? kPrefixText : kCodeMarkText));
  }
  // Run after every change on the page too: the prefix and the code ID
  // mark change places with the mark's position.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    ctx.controls.SetVisible(
        strip::kBcc, passed.Markdig.availBccTrans != 0 && roles::InterfaceKind(current) == 0);
    Lay(ctx.controls, passed.ScannerId.availScanMode != 0);
  }

 private:
  struct Slot {
    int id, x, w;
    int need;  // the width its longest word takes
  };

  static void Lay(PageControls& c, bool scannerId) {
    std::vector<Slot> slots;
    for (const CellPlace& cell : kCells) {
      if (cell.id == strip::kScannerId) {
        c.SetVisible(strip::kScannerId, scannerId);
        if (!scannerId) continue;
      }
      // A hidden cell gives all its room.
      slots.push_back({cell.id, scannerId ? cell.xScan : cell.x, scannerId ? cell.wScan : cell.w,
                       c.Shown(cell.id) ? c.UnbrokenWidth(cell.id) : 0});
    }
    Widen(slots);
    for (const Slot& s : slots) c.Place(s.id, s.x, -1, s.w, -1);
  }

  // A cell narrower than its longest word (a Japanese word is longer than
  // the English one) takes the width from the cells with room to spare, so
  // that no word breaks where the strip has room for it; the strip keeps
  // its width and the gaps between its cells. Where it has not, the cells
  // keep their widths.
  static void Widen(std::vector<Slot>& slots) {
    int more = 0, spare = 0;
    for (const Slot& s : slots) {
      more += std::max(0, s.need - s.w);
      spare += std::max(0, s.w - s.need);
    }
    if (more == 0 || spare < more) return;
    std::vector<int> gaps;
    for (size_t i = 0; i + 1 < slots.size(); ++i)
      gaps.push_back(slots[i + 1].x - slots[i].x - slots[i].w);
    int taken = 0;
    for (Slot& s : slots) {
      if (s.need > s.w) {
        s.w = s.need;
      } else {
        const int take = (s.w - s.need) * more / spare;
        s.w -= take;
        taken += take;
      }
    }
    // What the shares rounded off, a unit at a time.
    for (size_t i = 0; taken < more; i = (i + 1) % slots.size())
      if (slots[i].w > slots[i].need) {
        --slots[i].w;
        ++taken;
      }
    for (size_t i = 0; i + 1 < slots.size(); ++i)
      slots[i + 1].x = slots[i].x + slots[i].w + gaps[i];
  }
};

}  // namespace

std::vector<ControlDecl> FormatStripControls(int top) {
  std::vector<ControlDecl> out{{strip::kGroup, ControlKind::GroupBox, 10323, 0, top, 332, 36}};
  for (const CellPlace& c : kCells)
    out.push_back({c.id, ControlKind::Cell, 0, c.id == strip::kScannerId ? c.xScan : c.x,
                   top + kCellTop, c.id == strip::kScannerId ? c.wScan : c.w, kCellHeight});
  return out;
}

BindingPtr FormatStrip() { return std::make_shared<FormatStripBinding>(); }

}  // namespace tarnel
