#pragma once
// The page tree's one column kept as wide as its widest shown name, so that
// long names scroll sideways instead of being cut. The header's own
// fit-to-contents measured every shown name again on any change of any
// item, an icon too (most of a page switch that changed the interface
// icons); this measures only when names, fonts or the shown items change.
// An item's icon comes with the item: a later one replaces it at the same
// size.
#include <QObject>

class QTreeView;

namespace tarnel {

class TreeColumnFit : public QObject {
 public:
  // The fit belongs to `tree`, whose model must be set.
  static void Install(QTreeView* tree);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TreeColumnFit(QTreeView* tree);
  void Later();  // once, after the changes at hand
  void Fit();

  QTreeView* tree_;
  bool pending_ = false;
};

}  // namespace tarnel
