#include "tests/support/layout_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <optional>

#include "platform/qt/phrase_wrap.h"

namespace testing_support {
namespace {

std::string Name(const QWidget* w) {
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  text.remove(QChar(0x2060));  // the joiners of Japanese phrases
  return (w->metaObject()->className() + QStringLiteral(" ") + w->objectName() +
          QStringLiteral(" \"") + text.left(40) + QStringLiteral("\""))
      .toStdString();
}

// The height a group box's title takes above its contents, a line for each
// line of the title.
int TitleHeight(const QGroupBox* g) {
  return g->title().isEmpty() ? 0 : g->fontMetrics().height() * int(g->title().count('\n') + 1);
}

void CheckText(const QWidget* w, std::vector<std::string>& out) {
  const QSize size = w->size();
  auto report = [&](const char* what, int need, int have) {
    out.push_back(Name(w) + ": " + what + " needs " + std::to_string(need) + ", has " +
                  std::to_string(have));
  };
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    if (l->wordWrap()) {
      const int need = l->heightForWidth(size.width());
      if (need > size.height()) report("height", need, size.height());
      // A line wider than the label (a word or a joined phrase that cannot
      // wrap) is reported where its drawn text is measured.
    } else {
      const QSize hint = l->sizeHint();
      if (hint.width() > size.width()) report("width", hint.width(), size.width());
      if (hint.height() > size.height()) report("height", hint.height(), size.height());
    }
    return;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return;
    const QSize hint = b->sizeHint();
    // Push buttons keep a frame margin that dialogs routinely trim.
    const int slack = qobject_cast<const QPushButton*>(w) ? 8 : 0;
    if (hint.width() - slack > size.width()) report("width", hint.width(), size.width());
    const int textHeight = b->fontMetrics().height();
    if (textHeight > size.height()) report("height", textHeight, size.height());
    return;
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return;
    int need = 0;
    for (const QString& line : g->title().split(QLatin1Char('\n')))
      need = std::max(need, g->fontMetrics().horizontalAdvance(line) + 16);
    if (need > size.width()) report("title width", need, size.width());
    return;
  }
  // A grid's rows hold a line of their font: a lower row cuts the bottom of
  // its text ("(", "g", the Japanese face's descent).
  if (auto* t = qobject_cast<const QTableView*>(w)) {
    const QAbstractItemModel* model = t->model();
    const int line = t->fontMetrics().height();
    for (int r = 0; model && r < model->rowCount(); ++r) {
      if (t->isRowHidden(r) || t->rowHeight(r) >= line) continue;
      for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->index(r, c).data().toString();
        if (text.isEmpty()) continue;
        out.push_back(Name(w) + ": row " + std::to_string(r) + " \"" + text.toStdString() +
                      "\" height needs " + std::to_string(line) + ", has " +
                      std::to_string(t->rowHeight(r)));
        break;
      }
    }
    return;
  }
  // A tree shows its names whole, without scrolling sideways (the names of
  // the items unfolded now: a test unfolds what it wants measured).
  if (auto* t = qobject_cast<const QTreeView*>(w)) {
    const int need = static_cast<const QAbstractItemView*>(t)->sizeHintForColumn(0);
    if (need > t->viewport()->width()) report("names width", need, t->viewport()->width());
    return;
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(c);
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    for (int i = 0; i < c->count(); ++i) {
      const int need = c->fontMetrics().horizontalAdvance(c->itemText(i));
      if (need > field.width()) report("item width", need, field.width());
    }
    const int textHeight = c->fontMetrics().height();
    if (textHeight > size.height()) report("height", textHeight, size.height());
  }
}

// Where a plain-text label draws its text, as QLabel paints it: inside its
// contents less the margin (and the indent on an aligned side), at its
// alignment, wrapped at word breaks. A line that cannot wrap (a long word,
// characters joined into one phrase) runs past that box, on both sides when
// centred, and is cut there.
struct DrawnText {
  QRect box, text;  // in the label's coordinates
};

std::optional<DrawnText> TextOf(const QLabel* l) {
  const bool rich = l->textFormat() == Qt::RichText ||
                    (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
  if (l->text().isEmpty() || !l->pixmap().isNull() || rich) return std::nullopt;
  QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  int indent = l->indent();
  if (indent < 0 && l->frameWidth()) indent = l->fontMetrics().horizontalAdvance(u'x') / 2;
  if (indent > 0 && (l->alignment() & Qt::AlignLeft)) box.setLeft(box.left() + indent);
  if (indent > 0 && (l->alignment() & Qt::AlignRight)) box.setRight(box.right() - indent);
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  return DrawnText{box, l->fontMetrics().boundingRect(box, flags, l->text())};
}

// A label's text wider than its box is cut (its start too when centred), and
// where it would reach a neighbour the two texts read as one.
void CheckDrawnText(const QLabel* l, const std::vector<const QWidget*>& siblings,
                    std::vector<std::string>& out) {
  const std::optional<DrawnText> drawn = TextOf(l);
  if (!drawn) return;
  const QRect box = drawn->box, text = drawn->text;
  if (text.left() >= box.left() && text.right() <= box.right()) return;
  std::string problem = Name(l) + ": text needs " + std::to_string(text.width()) + ", has " +
                        std::to_string(box.width()) +
                        (text.left() < box.left() ? ", its start cut" : ", its end cut");
  const QRect reach = text.translated(l->pos());
  for (const QWidget* other : siblings) {
    const bool holder =
        qobject_cast<const QGroupBox*>(other) && other->geometry().contains(l->geometry());
    if (other != l && !holder && reach.intersects(other->geometry()))
      problem += ", runs into " + Name(other);
  }
  out.push_back(problem);
}

// A wrapping label breaks a Japanese word (a phrase the window keeps on one
// line) only where that word is wider than the widget holding the label:
// where the holder has room for it, the label is to be made wide enough.
// Latin words do not break; a line too narrow for one is cut (above).
void CheckBrokenWords(const QLabel* l, std::vector<std::string>& out) {
  const std::optional<DrawnText> drawn = TextOf(l);
  if (!drawn || !l->wordWrap() || !l->parentWidget()) return;
  const QString shown = QString(l->text()).replace(QLatin1Char('\n'), QChar::LineSeparator);
  const QString plain = QString(shown).remove(QChar(plat::kWordJoiner));
  // Where the words end, in the text without the joiners.
  const QString joined = plat::PhraseWrapped(plain);
  std::vector<qsizetype> ends;
  QTextBoundaryFinder words(QTextBoundaryFinder::Line, joined);
  for (qsizetype at = words.toNextBoundary(); at > 0; at = words.toNextBoundary())
    ends.push_back(at - joined.left(at).count(QChar(plat::kWordJoiner)));
  // Where the label's lines end, as it draws them.
  QTextLayout layout(shown, l->font());
  QTextOption option(l->alignment());
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<qsizetype> lineStarts;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(drawn->box.width());
    lineStarts.push_back(line.textStart());
  }
  layout.endLayout();
  for (size_t i = 1; i < lineStarts.size(); ++i) {
    const qsizetype at = lineStarts[i] - shown.left(lineStarts[i]).count(QChar(plat::kWordJoiner));
    const auto end = std::lower_bound(ends.begin(), ends.end(), at);
    if (end == ends.end() || *end == at) continue;
    const qsizetype start = end == ends.begin() ? 0 : *(end - 1);
    const QString word = plain.mid(start, *end - start).trimmed();
    const bool japanese = std::any_of(word.begin(), word.end(), [](QChar c) {
      return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
             c.script() == QChar::Script_Han;
    });
    const int need = l->fontMetrics().horizontalAdvance(word);
    if (japanese && need <= l->parentWidget()->width())
      out.push_back(Name(l) + ": breaks \"" + word.toStdString() + "\" (" + std::to_string(need) +
                    " wide) in a line of " + std::to_string(drawn->box.width()));
  }
}

void CheckSiblings(const QWidget* parent, std::vector<std::string>& out) {
  std::vector<const QWidget*> kids;
  for (QObject* o : parent->children())
    if (auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && !w->isHidden())
      kids.push_back(w);
  for (size_t i = 0; i < kids.size(); ++i) {
    for (size_t j = i + 1; j < kids.size(); ++j) {
      const QRect a = kids[i]->geometry(), b = kids[j]->geometry();
      if (!a.intersects(b)) continue;
      auto* ga = qobject_cast<const QGroupBox*>(kids[i]);
      auto* gb = qobject_cast<const QGroupBox*>(kids[j]);
      const QGroupBox* group = ga && a.contains(b) ? ga : gb && b.contains(a) ? gb : nullptr;
      if (!group) {
        out.push_back(Name(kids[i]) + " overlaps " + Name(kids[j]));
        continue;
      }
      const QWidget* inner = group == ga ? kids[j] : kids[i];
      const QRect frame = group->geometry();
      if (inner->geometry().top() < frame.top() + TitleHeight(group))
        out.push_back(Name(inner) + " reaches into the title of " + Name(group));
    }
  }
  const QRect inside(QPoint(0, 0), parent->size());
  for (const QWidget* w : kids) {
    if (!inside.contains(w->geometry()))
      out.push_back(Name(w) + " reaches past the edge of " + Name(parent));
    CheckText(w, out);
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      CheckDrawnText(l, kids, out);
      CheckBrokenWords(l, out);
    }
    // Controls laid out inside a composite control are its own business.
    const bool container = qobject_cast<const QGroupBox*>(w) ||
                           qobject_cast<const QStatusBar*>(w) ||
                           QByteArray(w->metaObject()->className()) == "QWidget" ||
                           QByteArray(w->metaObject()->className()) == "QFrame";
    if (container) CheckSiblings(w, out);
  }
}

}  // namespace

std::vector<std::string> LayoutProblems(const QWidget& window) {
  std::vector<std::string> out;
  // A window's title bar shows its caption whole: the text in a window
  // manager's bold title face beside the bar's icon and buttons (an openbox
  // bar's icon, three buttons and margins take about 150 pixels).
  if (window.isWindow() && !window.windowTitle().isEmpty()) {
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    const int need = QFontMetrics(face).horizontalAdvance(window.windowTitle()) + 150;
    if (need > window.width())
      out.push_back("caption \"" + window.windowTitle().toStdString() + "\" needs " +
                    std::to_string(need) + ", has " + std::to_string(window.width()));
  }
  CheckSiblings(&window, out);
  return out;
}

}  // namespace testing_support
