#include "platform/qt/QtPlatform.h"

#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

QtPlatform::QtPlatform(std::string programTitle)
    : dialogs_(std::move(programTitle))
    , shell_(folder_)
    , rng_(seeds_.nextSeed())
    , platform_{dialogs_, shell_, rng_, settings_, sound_, seeds_, folder_,
                QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString(),
                printer_, music_, skins_, tray_, downloader_}
{
}

void OfflineDownloader::get(const std::string&, Progress, Done done)
{
    QTimer::singleShot(0, [done = std::move(done)] {
        if (done)
            done({false, {}, "No connection to the server."});
    });
}
