/*
 * Checks how each language maps to a Qt locale and whether Qt's own dialog texts follow the chosen
 * language. Qt's translations are shared by the whole process, so each test ends by switching back
 * to English and confirming that Qt's Cancel text reads English again.
 */
#include "orba/prefs/QtCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

QString qtCancel()
{
    // Asks Qt for the Cancel text in the context its platform dialogs use, which shows whether a
    // Qt catalogue is in effect.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

TEST(QtCatalogue, EachLanguageNamesItsLocale)
{
    struct Case {
        Language language;
        const char* locale;
    };
    // Norwegian maps to Bokmål, nb_NO, and Portuguese to pt_PT.
    const Case cases[] = {{Language::Eng, "en_US"}, {Language::Esp, "es_ES"}, {Language::Por, "pt_PT"},
                          {Language::Fra, "fr_FR"}, {Language::Deu, "de_DE"}, {Language::Nor, "nb_NO"}};
    for (const Case& c : cases)
        EXPECT_EQ(qtCatalogueLocale(c.language).name().toStdString(), c.locale);
}

TEST(QtCatalogue, MissingCatalogueAndEnglishLeaveQtInEnglish)
{
    // A folder without the catalogue makes the call return false and leaves Qt's texts
    // untranslated.
    EXPECT_FALSE(followLanguageInQtTexts(Language::Deu, "/nonexistent/orba-translations"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
    EXPECT_FALSE(followLanguageInQtTexts(Language::Eng));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}

TEST(QtCatalogue, GermanCatalogueTranslatesAndEnglishTakesItBack)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Skips rather than fails on machines without Qt's German catalogue in Qt's own translations
    // folder, which the one-argument call below is required to find.
    if (!QFileInfo::exists(dir + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German catalogue is not installed (qt6-translations-l10n)";
    ASSERT_TRUE(followLanguageInQtTexts(Language::Deu));
    EXPECT_EQ(qtCancel(), QStringLiteral("Abbrechen"));
    EXPECT_FALSE(followLanguageInQtTexts(Language::Eng));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}
