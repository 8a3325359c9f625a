#include "platform/Platform.h"
#include "platform/Server.h"
#include "platform/qt/QtPlatform.h"
#include "renovo/UpdateRun.h"
#include "renovo/frmZidaRe.h"
#include "shared_ui/ProgramIcon.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "Usage: renovo\n"
    "Updates orba, skrib and renovo in this program folder to the newest\n"
    "version on the ORBA server, then offers to restart orba.\n"
    "The server is ORBA_SERVER, else the setting Settings/Server, else the\n"
    "built-in https address.\n"
    "  --help     this text\n"
    "  --version  the version of renovo\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        const std::string option = argv[1];
        if (option == "--help" && argc == 2) {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--version" && argc == 2) {
            std::cout << "renovo " << ORBA_VERSION_MAJOR << "." << ORBA_VERSION_MINOR << "\n";
            return 0;
        }
        std::cerr << "renovo: unexpected argument: " << option << "\n" << kUsage;
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORBA"));
    QApplication::setOrganizationName(QStringLiteral("ORBA"));
    QApplication::setWindowIcon(programIcon("orba"));

    QtPlatform qtPlatform("ORBA Updater");
    Platform& platform = qtPlatform.platform();
    // Only the kill test sets ORBA_INSTALL_PAUSE_AT=N: the install then says
    // "paused" before its step N and waits there to be killed. People never need it.
    update::StepHook pause;
    if (const char* at = std::getenv("ORBA_INSTALL_PAUSE_AT")) {
        pause = [stop = std::atoi(at)](int step, std::string_view) {
            if (step == stop) {
                std::cout << "paused" << std::endl;
                for (;;)
                    ::pause();
            }
            return update::StepAction::Go;
        };
    }
    auto* window =
        new frmZidaRe(platform, serverAddress(platform.settings), renovo::ownVersionNumber(), std::move(pause));
    // A tool window's closing does not end a program by itself: the updater
    // would linger unseen after "RESTART ORBA" or the close box.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, window, [window] { window->startUpdate(); });
    return app.exec();
}
