/*
 * Resolves the program folder and files inside it. A folder given through setPath wins; an empty
 * one falls back to the executable's folder.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <utility>

ProgramFolder::ProgramFolder(std::string folder)
{
    setPath(std::move(folder));
}

std::string ProgramFolder::path() const
{
    if (!folder_.empty())
        return folder_;
    // Without a QCoreApplication, the folder of /proc/self/exe is used.
    const QString folder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QFile::encodeName(folder).toStdString();
}

std::string ProgramFolder::file(std::string_view name) const
{
    std::string relative(name);
    for (char& c : relative) {
        if (c == '\\')
            c = '/';
    }
    // Leading slashes are dropped, so "\~Sounds\C01.mp3" gives path() + "/~Sounds/C01.mp3".
    const std::size_t start = relative.find_first_not_of('/');
    relative.erase(0, start == std::string::npos ? relative.size() : start);
    return path() + '/' + relative;
}

void ProgramFolder::setPath(std::string folder)
{
    // Trailing slashes go, but a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    folder_ = std::move(folder);
}
