#include "framework/qt/start/Translations.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// Qt's own texts come in the user's language where Qt has them; English and the C locale
// keep Qt's texts exactly as they are, with no translation loaded at all.
TEST(ToolkitTranslationTest, QtsOwnTextsInTheLanguageOfTheLocale) {
    const struct {
        const char* pszLocale;
        const char* pszCancel; // nullptr: no translation loaded
    } cases[] = {
        {"de_DE", "Abbrechen"}, {"fr_FR", "Annuler"}, {"de_AT", "Abbrechen"},
        {"en_US", nullptr},     {"en_GB", nullptr},   {"C", nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QTranslator> translator =
            framework::LoadToolkitTranslation(QLocale(QString::fromLatin1(c.pszLocale)));
        if (c.pszCancel == nullptr) {
            EXPECT_EQ(translator, nullptr) << c.pszLocale;
            continue;
        }
        ASSERT_NE(translator, nullptr) << c.pszLocale << ": is qt6-translations-l10n installed?";
        QCoreApplication::installTranslator(translator.get());
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), c.pszCancel)
            << c.pszLocale;
        QCoreApplication::removeTranslator(translator.get());
    }
}

} // namespace
