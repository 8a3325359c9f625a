/*
 * Keeps at most one qtbase translator installed, swapping it whenever the program's language
 * changes. qtCatalogueLocale maps each Language to the locale whose file names the translator
 * tries. followLanguageInQtTexts removes the previous translator before loading and installing the
 * new one, so English or a failed load leaves Qt with no catalogue of ours.
 */
#include "orba/prefs/QtCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

QLocale qtCatalogueLocale(Language language)
{
    switch (language) {
    case Language::Esp: return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::Por: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case Language::Fra: return QLocale(QLocale::French, QLocale::France);
    case Language::Deu: return QLocale(QLocale::German, QLocale::Germany);
    case Language::Nor: return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    case Language::Eng: break;
    }
    // English, and any value the switch does not name, fall through to the US English locale.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool followLanguageInQtTexts(Language language, const std::string& folder)
{
    // One catalogue for the whole program, swapped as the language changes.
    static std::unique_ptr<QTranslator> installed;
    // Removing first means a failed load below still drops the old language's catalogue instead of
    // leaving it in place.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == Language::Eng)
        return false;
    const QString dir =
        folder.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : QString::fromStdString(folder);
    auto translator = std::make_unique<QTranslator>();
    // Tries "qtbase_de_DE", then "qtbase_de", and so on.
    if (!translator->load(qtCatalogueLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), dir))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The static keeps the translator alive while Qt holds its pointer; the next call removes it
    // from Qt before destroying it.
    installed = std::move(translator);
    return true;
}
