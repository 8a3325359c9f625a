#include "platform/qt/SafeFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>


#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

ino_t inode(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Root is never refused by file permissions, so while a test runs as root it
// takes the rights of "nobody" for a while; others keep their own.
class OrdinaryUser final {
public:
    OrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~OrdinaryUser()
    {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool switched_;
};

} // namespace

TEST(SafeFile, ASaveThatFailsPartWayLeavesTheOldFileByteForByte)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string path = dir + "/quiz.qzf";
    // CR LF, a Windows-1252 byte and a NUL: every byte must survive.
    const std::string old = "Old question\r\n*caf\xE9\r\n\0end\r\n"s;
    writeAll(path, old);
    const ino_t before = inode(path);

    quizfile::Status written = quizfile::success();
    {
        FileSizeLimit limit(4096);
        if (!limit.active())
            GTEST_SKIP() << "the file size limit cannot be set here";
        written = writeFileSafely(path, std::string(70000, 'x'));
    }
    ASSERT_FALSE(written.ok()) << "the save must report that it failed";
    EXPECT_FALSE(written.error().empty());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(inode(path), before);
    // Nothing of the failed save is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(SafeFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string open = dir + "/open";
    const std::string locked = dir + "/locked";
    fs::create_directories(open);
    fs::create_directories(locked);
    for (const std::string& folder : {open, locked}) {
        std::ofstream(folder + "/quiz.txt", std::ios::binary) << "old text";
        fs::permissions(folder + "/quiz.txt", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    }
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                             | fs::perms::others_exec);
    fs::permissions(open, fs::perms::all);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                                | fs::perms::others_read | fs::perms::others_exec);
    const ino_t openBefore = inode(open + "/quiz.txt");
    const ino_t lockedBefore = inode(locked + "/quiz.txt");
    {
        OrdinaryUser user;
        // The folder really is closed to this user: no new file can go there.
        EXPECT_FALSE(writeFileSafely(locked + "/new.txt", "x").ok());

        const auto inPlace = writeFileSafely(locked + "/quiz.txt", "new text");
        EXPECT_TRUE(inPlace.ok()) << inPlace.error();
        const auto atomic = writeFileSafely(open + "/quiz.txt", "new text");
        EXPECT_TRUE(atomic.ok()) << atomic.error();
    }
    fs::permissions(locked, fs::perms::all);
    EXPECT_EQ(readAll(locked + "/quiz.txt"), "new text");
    EXPECT_EQ(readAll(open + "/quiz.txt"), "new text");
    EXPECT_EQ(inode(locked + "/quiz.txt"), lockedBefore);
    // Where the folder allows it, the save still replaces the file whole.
    EXPECT_NE(inode(open + "/quiz.txt"), openBefore);
    EXPECT_FALSE(fs::exists(locked + "/new.txt"));
}

TEST(SafeFile, AFullDiskIsCalledByItsName)
{
    // /dev/full answers every write with "no space left on device". It is
    // opened as a plain file here: a safe save would try to replace it.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "/dev/full cannot be opened here";
    const auto written = writeAllTo(full, std::string(70000, 'x'));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), kDiskFullMessage);
}

TEST(SafeFile, OtherFailuresKeepTheSystemsReason)
{
    QTemporaryDir tmp;
    const auto written = writeFileSafely(tmp.path().toStdString() + "/missing/quiz.txt", "x");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error(), kDiskFullMessage);
    EXPECT_FALSE(written.error().empty());
}

TEST(SafeFile, ReadingRefusesWhatWouldWaitForever)
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("pipe")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string plain = dir.filePath(QStringLiteral("quiz.txt")).toStdString();
    std::ofstream(plain, std::ios::binary) << "Q\r\n*A\r\n";

    struct Case {
        std::string path;
        FileKinds kinds;
        bool refused;
    };
    const Case cases[] = {
        {fifo, FileKinds::OrdinaryOnly, true},   // nobody writes: opening it would hang
        {"/dev/zero", FileKinds::OrdinaryOnly, true}, // reading it would never end
        {"/dev/zero", FileKinds::PipesToo, true},
        {plain, FileKinds::OrdinaryOnly, false},
    };
    for (const Case& c : cases) {
        const auto bytes = readFileBytes(c.path, c.kinds);
        EXPECT_EQ(!bytes.ok(), c.refused) << c.path;
        if (c.refused && !bytes.ok()) {
            EXPECT_EQ(bytes.error(), kNotOrdinaryFileMessage) << c.path;
        }
    }
    EXPECT_EQ(readFileBytes(plain).value(), "Q\r\n*A\r\n");
}

TEST(SafeFile, ReadingWithALimitRefusesALongerFile)
{
    QTemporaryDir dir;
    const std::string file = writeFile(dir.path().toStdString(), "ten.txt", "0123456789");
    EXPECT_EQ(readFileBytes(file, FileKinds::OrdinaryOnly, 10).value(), "0123456789");
    const auto refused = readFileBytes(file, FileKinds::OrdinaryOnly, 9);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), kTooLargeMessage);
}
