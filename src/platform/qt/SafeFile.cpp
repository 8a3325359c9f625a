#include "platform/qt/SafeFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <filesystem>

namespace {

QString qPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// errno is read right after the failing call; Qt's own text for a full disk
// is lost by the time a buffered save is committed ("Unknown error").
std::string reason(const QFileDevice& file, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return std::string(kDiskFullMessage);
    const QString text = file.errorString();
    return text.isEmpty() ? std::string("Unknown error") : text.toStdString();
}

} // namespace

quizfile::Result<std::string> readFileBytes(const std::string& path, FileKinds kinds, std::size_t maxBytes)
{
    using std::filesystem::file_type;
    std::error_code ec;
    const file_type type = std::filesystem::status(path, ec).type();
    const bool waits = type == file_type::fifo ? kinds == FileKinds::OrdinaryOnly
                                               : type == file_type::character || type == file_type::block
                                                     || type == file_type::socket || type == file_type::unknown;
    if (waits)
        return quizfile::Result<std::string>::failure(std::string(kNotOrdinaryFileMessage));
    QFile file(qPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return quizfile::Result<std::string>::failure(reason(file, 0));
    const bool limited = maxBytes != kNoSizeLimit;
    const auto tooLarge = [&](qint64 size) { return limited && static_cast<std::uint64_t>(size) > maxBytes; };
    if (tooLarge(file.size()))
        return quizfile::Result<std::string>::failure(std::string(kTooLargeMessage));
    // The size on disk may not be the whole story (a file still growing, a
    // pipe): one byte past the limit is enough to know.
    const QByteArray bytes = limited ? file.read(static_cast<qint64>(maxBytes) + 1) : file.readAll();
    if (tooLarge(bytes.size()))
        return quizfile::Result<std::string>::failure(std::string(kTooLargeMessage));
    if (file.error() != QFileDevice::NoError)
        return quizfile::Result<std::string>::failure(reason(file, 0));
    return bytes.toStdString();
}

quizfile::Status writeAllTo(QFileDevice& file, std::string_view bytes)
{
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return quizfile::Status::failure(reason(file, errno));
    return quizfile::success();
}

quizfile::Status writeFileSafely(const std::string& path, std::string_view bytes)
{
    QSaveFile file(qPath(path));
    // A writable file in a folder that is not writable is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return quizfile::Status::failure(reason(file, errno));
    if (const quizfile::Status written = writeAllTo(file, bytes); !written.ok()) {
        file.cancelWriting();
        return written;
    }
    errno = 0;
    if (!file.commit())
        return quizfile::Status::failure(reason(file, errno));
    return quizfile::success();
}
