/*
 * Keeps the first column of a tree as wide as its contents ask for. Install switches off the
 * header's own sizing and leads the signals of the model and the tree, and the tree's font and
 * style events, to Later. Later queues one Fit for the event loop, however many changes come
 * before it runs, and Fit measures and resizes.
 */
#include "settings/window/controls/tree_column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace tarnel {

TreeColumnFit::TreeColumnFit(QTreeView* tree) : QObject(tree), tree_(tree) {}

void TreeColumnFit::Install(QTreeView* tree) {
  auto* fit = new TreeColumnFit(tree);
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  // The connections go to the model the tree has now; the signals of a model set afterwards would
  // not be heard.
  QAbstractItemModel* model = tree->model();
  connect(model, &QAbstractItemModel::dataChanged, fit,
          [fit](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            // What an icon or a stored number changes takes no more room.
            const bool size = roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                              roles.contains(Qt::FontRole) || roles.contains(Qt::SizeHintRole);
            // An empty role list means that any role may have changed, so it counts as a change of
            // size.
            if (size) fit->Later();
          });
  connect(model, &QAbstractItemModel::rowsInserted, fit, [fit] { fit->Later(); });
  connect(model, &QAbstractItemModel::rowsRemoved, fit, [fit] { fit->Later(); });
  connect(model, &QAbstractItemModel::rowsMoved, fit, [fit] { fit->Later(); });
  connect(model, &QAbstractItemModel::modelReset, fit, [fit] { fit->Later(); });
  connect(model, &QAbstractItemModel::layoutChanged, fit, [fit] { fit->Later(); });
  connect(tree, &QTreeView::expanded, fit, [fit] { fit->Later(); });
  connect(tree, &QTreeView::collapsed, fit, [fit] { fit->Later(); });
  tree->installEventFilter(fit);
  fit->Later();
}

// The filter sees the event before the tree handles it, so measuring at once would use the old
// font; the queued Fit runs afterwards. Returning false lets the tree have the event.
bool TreeColumnFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && (event->type() == QEvent::FontChange ||
                           event->type() == QEvent::StyleChange || event->type() == QEvent::Polish))
    Later();
  return false;
}

void TreeColumnFit::Later() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Fit(); }, Qt::QueuedConnection);
}

void TreeColumnFit::Fit() {
  // Cleared before measuring, so that a change from here on queues another Fit.
  pending_ = false;
  QHeaderView* header = tree_->header();
  if (header->count() == 0) return;
  // As the header's fit-to-contents measures: the shown names and the header.
  const QAbstractItemView* view = tree_;
  // QTreeView makes sizeHintForColumn protected, so it is called through the base class, where it
  // is public; being virtual, it still runs the tree's own measuring.
  const int width = std::max(view->sizeHintForColumn(0), header->sectionSizeHint(0));
  if (width > 0 && header->sectionSize(0) != width) header->resizeSection(0, width);
}

}  // namespace tarnel
