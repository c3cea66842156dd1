// Message boxes: caption and icon by kind, never narrower than the caption,
// and Qt's own button texts in the chosen language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "platform/qt/qt_services.h"

namespace plat {
namespace {

TEST(QtMessageBox, CaptionAndIconFollowTheKind) {
  struct Case {
    MsgKind kind;
    const char* caption;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {MsgKind::Error, "ERROR", QMessageBox::Critical},
      {MsgKind::Warning, "WARNING", QMessageBox::Warning},
      {MsgKind::Information, "INFORMATION", QMessageBox::Information},
      {MsgKind::Confirmation, "CONFIRMATION", QMessageBox::Question},
      {MsgKind::Plain, "", QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    auto box = BuildMessageBox(MessageRequest{c.kind, "Completed"}, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(box->icon(), c.icon) << c.caption;
  }
}

TEST(QtMessageBox, CaptionsSpeakTheChosenLanguage) {
  struct Case {
    MsgKind kind;
    const char* japanese;
  };
  const Case cases[] = {{MsgKind::Error, "エラー"},
                        {MsgKind::Warning, "警告"},
                        {MsgKind::Information, "情報"},
                        {MsgKind::Confirmation, "確認"},
                        {MsgKind::Plain, ""}};
  // BuildMessageBox is given no language and follows the one installed last. The titles are
  // therefore kept as strings while Japanese is installed, and English goes back in before the
  // first check, so later tests start from English.
  InstallQtTranslations(Language::Japanese);
  QStringList japanese;
  for (const Case& c : cases)
    japanese << BuildMessageBox(MessageRequest{c.kind, "?"}, nullptr)->windowTitle();
  InstallQtTranslations(Language::English);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(japanese[static_cast<int>(i)], QString::fromUtf8(cases[i].japanese));
  // Back in English the captions are English again.
  EXPECT_EQ(BuildMessageBox(MessageRequest{MsgKind::Warning, "?"}, nullptr)->windowTitle(),
            "WARNING");
}

TEST(QtMessageBox, ShortTextStillLeavesRoomForTheWholeCaption) {
  for (MsgKind kind : {MsgKind::Information, MsgKind::Confirmation}) {
    auto box = BuildMessageBox(MessageRequest{kind, "Completed"}, nullptr);
    box->show();
    // Pending show and layout events are handled first, so the width read below is that of a box
    // laid out.
    QApplication::processEvents();
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // The caption is measured in the font Qt gives that title bar class; the box must exceed it by
    // at least 120 pixels, however short the message.
    EXPECT_GE(box->width(), title.horizontalAdvance(box->windowTitle()) + 120) << CaptionText(kind);
    box->hide();
  }
}

// Makes button texts comparable: the '&' marking a shortcut letter is dropped, and sorting removes
// the button order, which differs between platforms.
QStringList ButtonTexts(MsgButtons buttons) {
  auto box = BuildMessageBox(MessageRequest{MsgKind::Confirmation, "?", buttons}, nullptr);
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text().remove('&');
  texts.sort();
  return texts;
}

TEST(QtMessageBox, ButtonsSpeakTheChosenLanguage) {
  InstallQtTranslations(Language::Japanese);
  const QStringList japanese = ButtonTexts(MsgButtons::YesNo);
  const QStringList japaneseCancel = ButtonTexts(MsgButtons::OkCancel);
  InstallQtTranslations(Language::English);
  // Asserted because the next lines index the list; sorted by code point, いいえ comes before はい. A
  // failure returns only after English is back.
  ASSERT_EQ(japanese.size(), 2);
  // Only the start is compared, since a Japanese button text may end in its shortcut letter, as
  // はい(Y) does once its '&' is gone.
  EXPECT_TRUE(japanese[0].startsWith(QStringLiteral("いいえ"))) << japanese[0].toStdString();
  EXPECT_TRUE(japanese[1].startsWith(QStringLiteral("はい"))) << japanese[1].toStdString();
  EXPECT_TRUE(japaneseCancel.filter(QStringLiteral("キャンセル")).size() == 1);
  EXPECT_EQ(ButtonTexts(MsgButtons::YesNo), (QStringList{"No", "Yes"}));
}

}  // namespace
}  // namespace plat
