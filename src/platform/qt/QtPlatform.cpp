/*
 * Builds every part in member declaration order, so folder_ and seeds_ exist before shell_ and
 * rng_ use them. All parts, and the writable app-data folder, are bound into the one Platform.
 */
#include "platform/qt/QtPlatform.h"

#include <QFile>
#include <QStandardPaths>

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
