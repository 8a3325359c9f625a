/*
 * Opens documents and web addresses with the desktop's own handler, and starts programs that sit
 * in one program folder, detached from this process. documentUrl turns the text into a QUrl, which
 * openDocument checks before handing it to QDesktopServices; startProgram accepts only a bare file
 * name looked up in that folder.
 */
#include "platform/qt/QtShell.h"

#include "platform/ProgramFolder.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <array>

QUrl documentUrl(const std::string& pathOrUrl)
{
    if (pathOrUrl.empty())
        return {};
    const QString text = QFile::decodeName(QByteArray::fromStdString(pathOrUrl));
    // Only schemes the programs use: a file name with a colon stays a file.
    static constexpr std::array<const char*, 5> schemes = {"http:", "https:", "ftp:", "mailto:", "file:"};
    for (const char* scheme : schemes) {
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return QUrl(text, QUrl::TolerantMode);
    }
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

QtShell::QtShell(const ProgramFolder& programs)
    : programs_(programs)
{
}

bool QtShell::openDocument(const std::string& pathOrUrl)
{
    const QUrl url = documentUrl(pathOrUrl);
    if (!url.isValid() || url.isEmpty())
        return false;
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool QtShell::startProgram(const std::string& programName, const QStringList& args)
{
    // A name with a slash, such as "../x" or "sub/x", could reach outside the program folder, so
    // only bare names are accepted.
    if (programName.empty() || programName.find('/') != std::string::npos)
        return false;
    const QString folder = QFile::decodeName(QByteArray::fromStdString(programs_.path()));
    const QFileInfo program(folder + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(programName)));
    if (!program.isFile() || !program.isExecutable())
        return false;
    // The program runs in the program folder as its working folder, and the call does not wait for
    // it.
    return QProcess::startDetached(program.absoluteFilePath(), args, folder);
}
