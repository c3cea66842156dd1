// Japanese text wraps between its phrases: at every width a line could take
// the longest phrase, each line ends where a phrase ends.
#include "platform/qt/phrase_wrap.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/qt/qt_services.h"

namespace plat {
namespace {

// Sentences with their phrases marked by '|'.
const char* const kSentences[] = {
    "スキャナを|充電器に|置いてください。",
    "トリガー半押しまたは|トリガー全押しの|動作を|読取りに|設定してください。",
    "操作を|始める|前に、|Bluetoothアダプタを|次のように|設定してください。",
    "シリアル番号が|正しく|ありません。|スキャナを|接続し|直してください。",
    "設定用バーコードを|読み取ってください。|設定を|書き込み中です。",
};

struct Lines {
  std::set<int> ends;  // in characters of the text without joiners
  qreal widest = 0;
};

// `text` laid out as a word-wrapped label lays it out.
Lines LaidOut(const QString& text, const QFont& font, qreal width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  Lines lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    const int end = line.textStart() + line.textLength();
    lines.ends.insert(static_cast<int>(text.left(end).remove(QChar(kWordJoiner)).size()));
    lines.widest = std::max(lines.widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return lines;
}

TEST(PhraseWrap, LinesEndOnlyWherePhrasesEnd) {
  const QFont font = DialogFont(false);
  const QFontMetricsF metrics(font);
  for (const char* sentence : kSentences) {
    const QStringList phrases = QString::fromUtf8(sentence).split(QLatin1Char('|'));
    const QString text = phrases.join(QString());
    std::set<int> boundaries;
    qreal longest = 0;
    int at = 0;
    for (const QString& phrase : phrases) {
      boundaries.insert(at += static_cast<int>(phrase.size()));
      longest = std::max(longest, metrics.horizontalAdvance(phrase));
    }
    const QString wrapped = PhraseWrapped(text);
    EXPECT_EQ(QString(wrapped).remove(QChar(kWordJoiner)), text);
    for (qreal width = longest + 1; width < metrics.horizontalAdvance(text); width += 3)
      for (int end : LaidOut(wrapped, font, width).ends)
        EXPECT_TRUE(boundaries.count(end))
            << sentence << " at " << width << " px: a line ends after "
            << text.left(end).toStdString();
  }
}

// Lines narrower than a phrase: no line runs past the width, the phrase
// breaks inside instead.
TEST(PhraseWrap, NoLineRunsPastTheWidthItIsWrappedFor) {
  const QFont font = DialogFont(false);
  const QFontMetrics metrics(font);
  std::vector<const char*> texts(std::begin(kSentences), std::end(kSentences));
  // Names of single words in narrow cells.
  for (const char* word : {"プリフィックス", "コードIDマーク", "サフィックス"})
    texts.push_back(word);
  for (const char* sentence : texts) {
    const QString text = QString::fromUtf8(sentence).remove(QLatin1Char('|'));
    // Down to lines that still take three characters (a small kana does not
    // start a line) and a whole Latin word.
    int narrowest = 3 * metrics.horizontalAdvance(u'\u30A2');
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[^A-Za-z]+"))))
      narrowest = std::max(narrowest, metrics.horizontalAdvance(word));
    for (int width = narrowest; width < metrics.horizontalAdvance(text); width += 5) {
      const QString wrapped = PhraseWrapped(text, metrics, width);
      EXPECT_EQ(QString(wrapped).remove(QChar(kWordJoiner)), text);
      EXPECT_LE(LaidOut(wrapped, font, width).widest, width) << sentence << " at " << width;
    }
  }
}

// Which phrases a line width frees: only those wider than it ('+' marks a
// joiner; widths in full-width characters).
TEST(PhraseWrap, OnlyAPhraseWiderThanTheLineLosesItsJoiners) {
  struct Case {
    const char* text;
    int chars;
    const char* wrapped;
  };
  const Case cases[] = {
      {"スキャナを充電器に置いてください。", 8, "ス+キ+ャ+ナ+を充+電+器+に置+い+て+く+だ+さ+い+。"},
      {"スキャナを充電器に置いてください。", 6, "ス+キ+ャ+ナ+を充+電+器+に置いてください。"},
      {"前にBluetoothアダプタを設定", 9, "前+にBluetoothアダプタを設+定"},
      {"プリフィックス", 7, "プ+リ+フ+ィ+ッ+ク+ス"},
      {"プリフィックス", 6, "プリフィックス"},
  };
  const QFontMetrics metrics(DialogFont(false));
  const int wide = metrics.horizontalAdvance(u'\u30A2');
  for (const Case& c : cases) {
    const QString wrapped = PhraseWrapped(QString::fromUtf8(c.text), metrics, c.chars * wide)
                                .replace(QChar(kWordJoiner), QLatin1Char('+'));
    EXPECT_EQ(wrapped.toStdString(), c.wrapped) << c.text << " in " << c.chars;
  }
}

// `phrases` (split at '|') with word joiners between the characters of each
// phrase and none between two phrases.
QString JoinedPhrases(const char* phrases) {
  QString out;
  for (const QString& phrase : QString::fromUtf8(phrases).split(QLatin1Char('|'))) {
    for (qsizetype i = 0; i < phrase.size(); ++i) {
      if (i > 0) out += QChar(kWordJoiner);
      out += phrase[i];
    }
  }
  return out;
}

// One hiragana between two kanji: a particle ends the phrase, any other is
// an inflection inside one word.
TEST(PhraseWrap, ParticleBetweenKanjiEndsThePhrase) {
  const char* const cases[] = {
      "設定を|変更",  // を
      "電池が|不足",  // が
      "本体に|接続",  // に
      "有線で|接続",  // で
      "設定は|無効",  // は
      "読取と|出力",  // と
      "本体の|設定",  // の
      "本体へ|送信",  // へ
      "設定も|変更",  // も
      "数字や|記号",  // や
      "読み取",       // inflection
      "書き込",       // inflection
  };
  for (const char* phrases : cases) {
    const QString text = QString::fromUtf8(phrases).remove(QLatin1Char('|'));
    EXPECT_EQ(PhraseWrapped(text), JoinedPhrases(phrases)) << phrases;
  }
}

TEST(PhraseWrap, TextWithoutJapaneseStaysAsItIs) {
  for (const char* text : {"", "Please wait for a while.", "Transmission speed : 115200\r\n"}) {
    EXPECT_EQ(PhraseWrapped(QString::fromUtf8(text)), QString::fromUtf8(text));
    EXPECT_EQ(PhraseWrapped(QString::fromUtf8(text), QFontMetrics(QFont()), 10),
              QString::fromUtf8(text));
  }
}

}  // namespace
}  // namespace plat
