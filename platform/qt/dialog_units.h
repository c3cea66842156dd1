#pragma once
// Dialog units of a font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height, so a
// layout given in dialog units grows with the font it is shown in.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <cmath>

namespace plat {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics m(font);
    // The average width over the Latin letters, as dialog units define it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (m.horizontalAdvance(letters) / 26 + 1) / 2;
    // A line of text as a text layout takes it (rounded up, not down).
    baseY_ = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
  }
  int X(int du) const { return (du * baseX_ + 2) / 4; }
  int Y(int du) const { return (du * baseY_ + 4) / 8; }
  QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }
  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }

 private:
  int baseX_ = 6, baseY_ = 13;
};

// Labels whose text needs more height than their place (a larger font of
// their own, a wrapped line more) grow to it; controls of the window below a
// grown label move down by as much, and so does the window's bottom edge.
void GrowLabelsToTheirTexts(QWidget* window);

}  // namespace plat
