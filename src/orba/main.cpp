/*
 * Entry point. Help, version, argument errors, script dumps and printing are handled straight from
 * the parsed command line and return without the quiz windows. Only the print path creates a Qt
 * application, and it falls back to the offscreen platform when no display is set. The normal run
 * builds the Qt application, the platform services, the language table and, if the environment
 * asks for it, an autopilot that stands in for the dialogs. It then starts the quiz application
 * from the event loop. Help and version exit with 0, argument errors with 2, and dump and print
 * with their own codes.
 */
#include "orba/loader/FileInfoText.h"
#include "orba/print/PrintCommand.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/QtCatalogue.h"
#include "orba/setup/Autopilot.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/StartUp.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtPrintTarget.h"
#include "settings/Keys.h"
#include "shared_ui/ProgramIcon.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <iostream>

int main(int argc, char** argv)
{
    // argv[0] is skipped; only the arguments after the program name are parsed.
    const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::cout << usageText();
        return 0;
    case CommandLine::Mode::Version:
        std::cout << "orba " << ORBA_VERSION_MAJOR << "." << ORBA_VERSION_MINOR << "\n";
        return 0;
    case CommandLine::Mode::Error:
        std::cerr << "orba: " << cl.error << "\n" << usageText();
        return 2;
    case CommandLine::Mode::DumpScript: {
        std::string out, err;
        const int code = dumpScript(cl.path, cl.seed, out, err);
        std::cout << out;
        std::cerr << err;
        return code;
    }
    case CommandLine::Mode::Print: {
        // Fonts and printers need a Qt application; with no screen at all the
        // command line still prints.
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QtDialogs dialogs;
        QtPrintTarget target(dialogs);
        std::string err;
        const int code = printFromCommandLine(cl, target, err);
        std::cerr << err;
        return code;
    }
    case CommandLine::Mode::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORBA"));
    QApplication::setOrganizationName(QStringLiteral("ORBA"));
    // Every window, and the tray icon, carry the program's icon.
    QApplication::setWindowIcon(programIcon("orba"));

    QtPlatform qtPlatform("ORBA");
    Platform& platform = qtPlatform.platform();
    // Only the crash test sets this (see Autopilot.h); a person never does.
    std::unique_ptr<Autopilot> autopilot;
    if (const char* commands = std::getenv("ORBA_AUTOPILOT"))
        autopilot = std::make_unique<Autopilot>(autopilotCommands(commands), platform.dialogs);
    // Same services as the platform, except that the dialogs are the autopilot's whenever one
    // exists, so every dialog of the quiz application goes through it.
    Platform piloted{autopilot ? static_cast<Dialogs&>(*autopilot) : platform.dialogs, platform.shell, platform.rng,
                     platform.settings, platform.sound, platform.seeds, platform.folder, platform.userDataFolder,
                     platform.printer, platform.music, platform.skins, platform.tray,
                     platform.downloader};
    QuizState state;
    // The language is read from the settings; an unknown code gives English.
    LanguageTable lang(languageFromCode(platform.settings.get(keys::Language)));
    followLanguageInQtTexts(lang.language());

    if (!cl.path.empty()) {
        std::error_code ec;
        // A path given on the command line is stored absolute. If absolute() reports an error, the
        // path is kept as it was typed.
        const auto absolute = std::filesystem::absolute(cl.path, ec);
        state.PendingPath = ec ? cl.path : absolute.string();
    }
    OrbaApp orba(state, piloted, lang);
    if (autopilot)
        autopilot->drive(orba);
    // The quiz application's end signal leaves the event loop with code 0.
    QObject::connect(&orba, &OrbaApp::programEnded, &app, [] { QCoreApplication::exit(0); });
    // The autopilot drives the quiz from the chapter window on; the splash
    // and tips windows would stand in its way unless it asks for them.
    const bool piloting = autopilot != nullptr && !autopilot->throughStartUp();
    // A zero-delay timer runs the start only once app.exec() is running, so the first windows open
    // inside the event loop.
    QTimer::singleShot(0, &app, [&orba, piloting] {
        if (piloting)
            orba.start();
        else
            orba.startUp();
    });
    return app.exec();
}
