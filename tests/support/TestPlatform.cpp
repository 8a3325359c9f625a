/*
 * Builds one test's platform inside a temporary folder, where the settings file and data folder
 * sit, both paths in native file-name encoding, and one seed feeds the generator and the fixed
 * seed source. Downloads are answered in the order they were asked.
 */
#include "support/TestPlatform.h"

#include <QFile>

#include <filesystem>
#include <utility>

namespace {

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

TestPlatform::TestPlatform(std::uint64_t seed)
    : rng(seed)
    , settings(nativePath(dir_.filePath(QStringLiteral("ORBA.ini"))))
    , seeds(seed)
    , platform{dialogs, shell, rng, settings, sound, seeds, folder,
               nativePath(dir_.filePath(QStringLiteral("data"))), printer, music, skins, tray, downloader}
{
}

bool ScriptedDownloader::answer(const DownloadResult& result)
{
    if (answered >= requests.size())
        return false;
    // Copied first: the callback may ask for the next download.
    Done done = requests[answered++].done;
    if (done)
        done(result);
    return true;
}

bool RecordingSkinEngine::load(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    loaded = path;
    return true;
}

std::string TestPlatform::dir() const
{
    return nativePath(dir_.path());
}

// The previous path is read in the initializer, before the body replaces it, so the destructor can
// restore it.
ScopedProgramFolder::ScopedProgramFolder(ProgramFolder& folder, std::string path)
    : folder_(folder)
    , previous_(folder.path())
{
    folder_.setPath(std::move(path));
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    folder_.setPath(previous_);
}
