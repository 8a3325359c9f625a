/*
 * Opens the help file or a web page through the platform shell. A dialog warns when the help file
 * is missing or no browser starts, with paths converted to Windows-1252 for the message.
 */
#include "platform/ShellCommands.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"

#include <QFile>
#include <QUrl>

#include <filesystem>

std::string helpAddress(const std::string& path, const std::string& section)
{
    if (section.empty())
        return path;
    QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
    url.setFragment(QString::fromStdString(section));
    return url.toEncoded().toStdString();
}

void showHelpContents(Platform& platform, const std::string& section)
{
    const std::string path = platform.dataFile(kHelpFileName);
    std::error_code ec;
    // The error_code form returns false on failure instead of throwing, so an unreadable path gets
    // the same warning as a missing one.
    if (!std::filesystem::is_regular_file(path, ec)) {
        platform.dialogs.message("The help file " + std::string(kHelpFileName) + " is missing from the program folder "
                                     + quizfile::utf8ToAnsi(platform.folder.path()) + ".",
                                 MsgIcon::Warning);
        return;
    }
    if (!platform.shell.openDocument(helpAddress(path, section)))
        platform.dialogs.message("The help file " + quizfile::utf8ToAnsi(path)
                                     + " could not be shown: no web browser could be started.",
                                 MsgIcon::Warning);
}

void showWebPage(Platform& platform, const std::string& url)
{
    if (!platform.shell.openDocument(url))
        platform.dialogs.message("No web browser could be started to show " + quizfile::utf8ToAnsi(url) + ".",
                                 MsgIcon::Warning);
}
