// The quiz window's Languages menu, and relabelling the window at once when
// the language changes. Other windows pick the language up when they load.

#include "orba/runner/frmQuiz.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/QtCatalogue.h"
#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using quizfile::toQString;

namespace {

struct LanguageEntry {
    const char* caption; // Latin-1, shown the same in every language
    Language language;
};

constexpr LanguageEntry kLanguageEntries[] = {
    {"&English", Language::Eng}, {"E&spa\xF1ol", Language::Esp}, {"&Portuguese", Language::Por},
    {"&Fran\xE7" "ais", Language::Fra}, {"&Deutsch", Language::Deu}, {"&Norsk", Language::Nor},
};

// The quiz window's own menu entries, found by object name so that menus
// built elsewhere (Options, Download) are relabelled without knowing them here.
struct OwnCaption {
    const char* objectName;
    const char* english;
};

constexpr OwnCaption kOwnCaptions[] = {
    {"mnuFileSaveTIP", "&Save Test In Progress"},
    {"mnuFileLoadTIP", "&Load Test in Progress"},
    {"mnuFilePrint(0)", "Print &Test"},
    {"mnuFilePrint(1)", "Print Answer &Key"},
    {"mnuFilePrint(2)", "&Print Both"},
    {"mnuSendSystemTray", "&Send to System Tray"},
    {"mnuOptions", "&Options"},
    {"mnuOptionsSplash", "&Intro Screen"},
    {"mnuOptionsMusic", "Intro Screen &Music"},
    {"mnuChangeSkin", "Change &Skin"},
    {"mnuTurnSkinsOff", "Turn Skins &Off"},
    {"mnuOptionsSetFonts", "Set &Fonts"},
    {"mnuOptionsAutoHelp", "Auto Show &Help Comment / Flash Card Answer"},
    {"mnuOptionsAutoPic", "Auto Show &Pictures"},
    {"mnuOptionsRecycle", "&Recycle Incorrect"},
    {"mnuOptionsPicOnTop", "Picture Form &Always on Top"},
    {"mnuOptionsSoundResponses", "So&und Responses"},
    {"mnuLang", "&Languages"},
    {"mnuDownload", "&Download"},
    // These two are followed by the site's name, which is kept.
    {"mnuCheckVersion", "Check for Latest &Version at "},
    {"mnuDownloadQuizzes", "Check User Submitted &Quizzes at "},
};

// The caption with whatever followed the caption of the language before.
QString relabelled(const QString& shown, const char* english, Language before, Language now)
{
    const QString previous = toQString(lookUpText(english, before).value_or(english));
    const QString suffix = shown.startsWith(previous) ? shown.mid(previous.size()) : QString();
    return toQString(lookUpText(english, now).value_or(english)) + suffix;
}

} // namespace

void frmQuiz::buildLanguageMenu()
{
    mnuLang = new QMenu(this);
    mnuLang->setObjectName(QStringLiteral("mnuLang"));
    mnuLang->setTitle(toQString(lang_.text("&Languages")));
    // Before Help, which stays last.
    menuBar()->insertMenu(menus_.mnuHelp->menuAction(), mnuLang);
    for (std::size_t i = 0; i < mnuLanguages.size(); ++i) {
        QAction* entry = mnuLang->addAction(toQString(kLanguageEntries[i].caption));
        entry->setObjectName(QStringLiteral("mnuLanguages(%1)").arg(i));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, i] { chooseLanguage(static_cast<int>(i)); });
        mnuLanguages[i] = entry;
    }
}

void frmQuiz::applyLanguage()
{
    const Language before = lang_.language();
    const Language now = languageFromCode(platform_.settings.get(keys::Language));
    lang_.setLanguage(now);
    if (now != before)
        followLanguageInQtTexts(now);
    for (std::size_t i = 0; i < mnuLanguages.size(); ++i)
        mnuLanguages[i]->setChecked(kLanguageEntries[i].language == now);

    relabelSharedMenus(menus_, lang_);
    relabelOptionsMenu();
    for (const OwnCaption& c : kOwnCaptions) {
        const QString name = QString::fromLatin1(c.objectName);
        if (auto* menu = findChild<QMenu*>(name))
            menu->setTitle(relabelled(menu->title(), c.english, before, now));
        else if (auto* action = findChild<QAction*>(name))
            action->setText(relabelled(action->text(), c.english, before, now));
    }
    // The tips only come in English.
    if (auto* tips = findChild<QAction*>(QStringLiteral("mnuOptionsTips")))
        tips->setVisible(now == Language::Eng);
    setSubmit(tag_);
}

void frmQuiz::chooseLanguage(int index)
{
    platform_.settings.set(keys::Language, languageCode(kLanguageEntries[index].language));
    applyLanguage();
    UpdateTally();
}
