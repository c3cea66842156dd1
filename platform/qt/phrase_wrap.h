#pragma once
// Japanese text wraps between any two characters, so a line could end in the
// middle of a word ("くださ" / "い。"). PhraseWrapped joins the characters of
// each phrase with word joiners, leaving line breaks only between phrases:
// after 、。 and closing brackets, before opening brackets, at blanks, and
// where a run of hiragana (endings and particles) is followed by the next
// word. A phrase longer than a short line still may break inside.
#include <QFontMetrics>
#include <QString>

namespace plat {

// Word joiner, invisible and zero-width.
inline constexpr char16_t kWordJoiner = u'\u2060';

// `text` with word joiners inside its Japanese phrases; text without Japanese
// characters comes back unchanged.
QString PhraseWrapped(const QString& text);

// The same for lines `lineWidth` pixels wide in `metrics`: a phrase wider
// than a line is left free to break inside, as it must to be shown whole.
QString PhraseWrapped(const QString& text, const QFontMetrics& metrics, int lineWidth);

// The width of the widest run of `text` a line does not break inside (a
// word, a phrase): the narrowest line that shows the text without breaking
// a word.
int WidestPhrase(const QString& text, const QFontMetrics& metrics);

}  // namespace plat
