// Qt's standard buttons follow the desktop's language where the system has Qt's
// translation for it, and stay English where it has none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "ui/platform/MessageBoxes.h"
#include "ui/platform/QtTranslations.h"

namespace vald {
namespace {

struct LocaleCase {
  const char* locale;
  bool translated;
  const char* yes;
  const char* no;
  const char* ok;
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.locale; }

// The button texts as the player sees them, ampersands (keyboard mnemonics) left out.
QStringList ButtonTexts(BoxButtons buttons) {
  QStringList texts;
  SetMessageBoxAnswerer([&texts](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) texts << button->text().remove(QLatin1Char('&'));
    QTest::mouseClick(box.buttons().constFirst(), Qt::LeftButton);
  });
  ShowMessageBox(nullptr, QStringLiteral("text"), QStringLiteral("caption"), buttons);
  SetMessageBoxAnswerer({});
  return texts;
}

class QtTranslationsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(QtTranslationsTest, MessageBoxButtonsReadAsTheLocaleDoes) {
  const LocaleCase& c = GetParam();
  const std::unique_ptr<QTranslator> translator = InstallQtTranslations(QLocale(QString::fromLatin1(c.locale)));
  EXPECT_EQ(translator != nullptr, c.translated);
  QStringList yesNo = ButtonTexts(BoxButtons::YesNo);
  yesNo.sort();
  QStringList expected{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)};
  expected.sort();
  EXPECT_EQ(yesNo, expected);
  EXPECT_EQ(ButtonTexts(BoxButtons::Ok), QStringList{QString::fromUtf8(c.ok)});
}

INSTANTIATE_TEST_SUITE_P(Locales, QtTranslationsTest,
                         ::testing::Values(LocaleCase{"zh_TW", true, "是(Y)", "否(N)", "確定"},
                                           LocaleCase{"sw_KE", false, "Yes", "No", "OK"},
                                           LocaleCase{"xx_XX", false, "Yes", "No", "OK"}));

// Once the translation is gone, so are its texts.
TEST(QtTranslationsRemovedTest, EnglishAgainWhenTheTranslatorGoes) {
  InstallQtTranslations(QLocale(QStringLiteral("zh_TW")));
  EXPECT_EQ(ButtonTexts(BoxButtons::Ok), QStringList{QStringLiteral("OK")});
}

}  // namespace
}  // namespace vald
