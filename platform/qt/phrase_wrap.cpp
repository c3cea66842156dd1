#include "platform/qt/phrase_wrap.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>

namespace plat {
namespace {

enum class Kind { Other, Space, Hiragana, Katakana, Kanji, Closing, Opening };

// Marks a line may break after, and before.
constexpr std::u16string_view kClosing = u"、。，．」』）】〕！？：・";
constexpr std::u16string_view kOpening = u"「『（【〔";

Kind KindOf(QChar c) {
  const char16_t u = c.unicode();
  if (c.isSpace()) return Kind::Space;
  if (u >= 0x3041 && u <= 0x309F) return Kind::Hiragana;
  if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F)) return Kind::Katakana;
  if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005)
    return Kind::Kanji;
  if (kClosing.find(u) != std::u16string_view::npos) return Kind::Closing;
  if (kOpening.find(u) != std::u16string_view::npos) return Kind::Opening;
  return Kind::Other;
}

bool Japanese(Kind k) {
  return k == Kind::Hiragana || k == Kind::Katakana || k == Kind::Kanji || k == Kind::Closing ||
         k == Kind::Opening;
}

// Whether a line may break between `before` and `after`.
bool PhraseBoundary(Kind before, Kind after) {
  if (before == Kind::Space || after == Kind::Space) return true;
  if (before == Kind::Closing || after == Kind::Opening) return true;
  // Hiragana ends a phrase where a word of another script begins.
  return before == Kind::Hiragana && after != Kind::Hiragana && after != Kind::Closing;
}

// One hiragana between two kanji is the inflection inside a compound word
// (読み取る, 書き込む), unless it is a particle, which ends a phrase.
constexpr std::u16string_view kParticles = u"をがにではとのへもや";

bool InsideCompound(const QString& text, qsizetype i) {
  return i >= 2 && KindOf(text[i - 2]) == Kind::Kanji && KindOf(text[i - 1]) == Kind::Hiragana &&
         KindOf(text[i]) == Kind::Kanji &&
         kParticles.find(text[i - 1].unicode()) == std::u16string_view::npos;
}

// Longest run kept on one line: a longer one breaks as the text would.
constexpr int kLongestPhrase = 16;

}  // namespace

QString PhraseWrapped(const QString& text) {
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return Japanese(KindOf(c)); }))
    return text;
  QString out;
  out.reserve(text.size() * 2);
  int run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0) {
      const Kind before = KindOf(text[i - 1]), after = KindOf(text[i]);
      const bool touchesJapanese = Japanese(before) || Japanese(after);
      const bool surrogate = text[i].isLowSurrogate();
      const bool boundary = PhraseBoundary(before, after) && !InsideCompound(text, i);
      if (touchesJapanese && !surrogate && !boundary && run < kLongestPhrase) {
        out += QChar(kWordJoiner);
        ++run;
      } else if (!surrogate) {
        run = 0;
      }
    }
    out += text[i];
  }
  return out;
}

QString PhraseWrapped(const QString& text, const QFontMetrics& metrics, int lineWidth) {
  const QString joined = PhraseWrapped(text);
  if (joined.size() == text.size()) return text;
  // The runs a line cannot break inside (a phrase with a Latin word it
  // holds); the joiners of one wider than a line go.
  QString out;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
  qsizetype start = 0;
  for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
    QString run = joined.mid(start, end - start);
    if (metrics.horizontalAdvance(run) > lineWidth) run.remove(QChar(kWordJoiner));
    out += run;
    start = end;
  }
  return out;
}

int WidestPhrase(const QString& text, const QFontMetrics& metrics) {
  const QString joined = PhraseWrapped(QString(text).remove(QChar(kWordJoiner)));
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
  int widest = 0;
  qsizetype start = 0;
  for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
    // A line ends before the blanks that end its last run.
    const QString run = joined.mid(start, end - start).trimmed();
    widest = std::max(widest, metrics.horizontalAdvance(run));
    start = end;
  }
  return widest;
}

}  // namespace plat
