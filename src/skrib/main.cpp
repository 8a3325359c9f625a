/*
 * Reads the command line before Qt starts: help and version print and return 0, a usage error
 * prints to stderr and returns 2, and the Encrypt, Decrypt, Apply and List modes run through
 * runEditorCommand on standard input and return its code. Only Window mode builds the
 * QApplication, the Qt platform, the shared SkribState and the editor, then runs the event loop.
 */
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "shared_ui/ProgramIcon.h"
#include "skrib/EditorCommandLine.h"
#include "skrib/SkribState.h"
#include "skrib/frmSkrib.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // argv[0], the program name, is left out of the parsed arguments.
    const EditorCommand command = parseEditorCommand(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.mode) {
    case EditorCommand::Mode::Help:
        std::cout << editorUsage();
        return 0;
    case EditorCommand::Mode::Version:
        std::cout << "skrib " << ORBA_VERSION_MAJOR << "." << ORBA_VERSION_MINOR << "\n";
        return 0;
    case EditorCommand::Mode::Error:
        std::cerr << usageErrorText(command);
        return 2;
    case EditorCommand::Mode::Encrypt:
    case EditorCommand::Mode::Decrypt:
    case EditorCommand::Mode::Apply:
    case EditorCommand::Mode::List: {
        std::string out, err;
        const int code = runEditorCommand(command, out, err, std::cin);
        std::cout << out;
        std::cerr << err;
        return code;
    }
    case EditorCommand::Mode::Window:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiz Script Editor"));
    QApplication::setOrganizationName(QStringLiteral("ORBA"));
    QApplication::setWindowIcon(programIcon("orba-skrib"));
    QtPlatform qtPlatform("Quiz Script Editor");
    Platform& platform = qtPlatform.platform();
    SkribState state;
    frmSkrib editor(state, platform);
    // The editor's programEnded signal ends the event loop with code 0.
    QObject::connect(&editor, &frmSkrib::programEnded, &app, [] { QCoreApplication::exit(0); });
    // The input from the command line is handed to the editor as it starts.
    editor.start(command.input);
    return app.exec();
}
