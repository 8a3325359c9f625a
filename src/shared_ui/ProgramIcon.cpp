#include "shared_ui/ProgramIcon.h"

#include <QFile>
#include <QString>

#include <array>

namespace {

constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon programIcon(std::string_view name)
{
    // The icons sit in a static library, whose resources the linker drops
    // unless something names them.
    Q_INIT_RESOURCE(program_icons);
    QIcon icon;
    for (const int side : kSizes) {
        const QString path = QStringLiteral(":/icons/%1x%1/").arg(side)
                             + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                             + QStringLiteral(".png");
        if (QFile::exists(path))
            icon.addFile(path, QSize(side, side));
    }
    return icon;
}
