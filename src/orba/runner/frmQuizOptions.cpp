// The quiz window's Options menu: the switches stored in the settings store,
// the skin setting, the fonts dialog and the recycle tick of the running quiz.

#include "orba/runner/frmQuiz.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/OptionCommands.h"
#include "orba/prefs/SavedSkin.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>

using quizfile::toQString;

namespace {

enum Ticked : std::size_t { Splash, Music, Tips, AutoPic, AutoHelp, TurnOffExplain, PicOnTop, SoundResponses };

// The English caption rides on the entry, so that a change of language can
// caption it again.
QAction* entry(QMenu& menu, const char* name, std::string_view caption, bool checkable)
{
    auto* a = menu.addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setData(QByteArray(caption.data(), static_cast<qsizetype>(caption.size())));
    a->setCheckable(checkable);
    return a;
}

QAction* separator(QMenu& menu, const char* name)
{
    QAction* s = menu.addSeparator();
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

} // namespace

void frmQuiz::buildOptionsMenu()
{
    mnuOptions = new QMenu(menuBar());
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->menuAction()->setData(QByteArray("&Options"));
    menuBar()->insertMenu(menus_.mnuHelp->menuAction(), mnuOptions);
    QMenu& m = *mnuOptions;
    auto ticked = [&](std::size_t i) {
        const options::TickedEntry& e = options::kTickedEntries[i];
        optionTicks_[i] = entry(m, e.name.data(), e.caption, true);
        return optionTicks_[i];
    };

    for (std::size_t i : {Splash, Music, Tips})
        connect(ticked(i), &QAction::triggered, this, [this, i] { introCommand(static_cast<int>(i)); });
    separator(m, "line50");
    mnuChangeSkin = entry(m, "mnuChangeSkin", "Change &Skin", false);
    mnuTurnSkinsOff = entry(m, "mnuTurnSkinsOff", "Turn Skins &Off", true);
    separator(m, "line60");
    mnuOptionsSetFonts = entry(m, "mnuOptionsSetFonts", "Set &Fonts", false);
    separator(m, "line70");
    for (std::size_t i : {AutoPic, AutoHelp, TurnOffExplain})
        ticked(i);
    separator(m, "line75");
    mnuOptionsRecycle = entry(m, "mnuOptionsRecycle", "&Recycle Incorrect", true);
    lineRI = separator(m, "lineRI");
    ticked(PicOnTop);
    separator(m, "linePFAoT");
    ticked(SoundResponses);
    // Shown only for quizzes that recycle, once one is loaded.
    mnuOptionsRecycle->setVisible(false);
    lineRI->setVisible(false);

    // The windows that act on these read the store when they act, so a
    // switch takes effect at the next question or picture.
    for (std::size_t i : {AutoPic, AutoHelp, TurnOffExplain, PicOnTop, SoundResponses}) {
        connect(optionTicks_[i], &QAction::triggered, this, [this, i] {
            const Setting<bool>& key = options::kTickedEntries[i].key;
            // The action has already flipped its own tick: the tick before is its opposite.
            const bool before = !optionTicks_[i]->isChecked();
            const options::Write w = options::toggleSwitch(key, before);
            platform_.settings.save(key.section, w.key, w.text);
            optionTicks_[i]->setChecked(!before);
        });
    }
    connect(mnuChangeSkin, &QAction::triggered, this, &frmQuiz::changeSkin);
    connect(mnuTurnSkinsOff, &QAction::triggered, this, [this] {
        platform_.settings.set(keys::Skin, options::kNoSkin);
        mnuTurnSkinsOff->setChecked(true);
        platform_.skins.remove(*this);
    });
    connect(mnuOptionsSetFonts, &QAction::triggered, this, &frmQuiz::showFontsDialog);
    // Inverting the tick is all: recyclesNow() reads it at each answer.
    relabelOptionsMenu();
}

void frmQuiz::relabelOptionsMenu()
{
    mnuOptions->setTitle(toQString(lang_.text("&Options")));
    for (QAction* a : mnuOptions->actions()) {
        if (!a->isSeparator())
            a->setText(toQString(lang_.text(a->data().toByteArray().toStdString())));
    }
}

void frmQuiz::restoreOptionTicks()
{
    for (std::size_t i = 0; i < optionTicks_.size(); ++i)
        optionTicks_[i]->setChecked(platform_.settings.get(options::kTickedEntries[i].key));
    // The tick starts as the quiz says, whatever it was for the last quiz.
    mnuOptionsRecycle->setVisible(state_.RecycleIncorrect);
    lineRI->setVisible(state_.RecycleIncorrect);
    mnuOptionsRecycle->setChecked(state_.RecycleIncorrect);
}

void frmQuiz::ApplySavedSkin() { mnuTurnSkinsOff->setChecked(!applySavedSkin(platform_, *this)); }

bool frmQuiz::recyclesNow() const { return mnuOptionsRecycle->isChecked(); }

void frmQuiz::introCommand(int entry)
{
    const options::IntroTicks ticks{optionTicks_[Splash]->isChecked(), optionTicks_[Music]->isChecked(),
                                    optionTicks_[Tips]->isChecked()};
    auto& store = platform_.settings;
    const options::IntroOutcome out = entry == Splash ? options::toggleIntroScreen(store.get(keys::Splash))
                                      : entry == Music ? options::toggleIntroMusic(store.get(keys::Music), ticks)
                                                       : options::toggleIntroTips(store.get(keys::Tips), ticks);
    for (const options::Write& w : out.writes)
        store.save(keys::Settings, w.key, w.text);
    optionTicks_[Splash]->setChecked(out.ticks.splash);
    optionTicks_[Music]->setChecked(out.ticks.music);
    optionTicks_[Tips]->setChecked(out.ticks.tips);
}

void frmQuiz::changeSkin()
{
    const std::string folder = platform_.dataFile("~Skins");
    std::error_code ec;
    const bool hasFile = std::filesystem::is_directory(folder, ec)
                         && std::filesystem::directory_iterator(folder, ec) != std::filesystem::directory_iterator();
    const std::string path = platform_.dialogs.openFile(lang_.text("Open") + " Skin",
                                                        "Skin " + lang_.text("Files") + " (*.skn)|*.skn",
                                                        hasFile ? folder : std::string());
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return;
    // A file that is no skin changes nothing: neither the window, nor the
    // tick, nor the skin the next start puts on.
    if (!platform_.skins.load(path))
        return;
    platform_.settings.set(keys::Skin, path);
    mnuTurnSkinsOff->setChecked(false);
    platform_.skins.apply(*this);
}
