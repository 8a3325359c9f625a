/*
 * Checks QtShell's ways out of the program. documentUrl decides whether a string is an address
 * with a scheme or a file path, and openDocument must fail for a missing file or an empty name.
 * startProgram runs only programs of a ProgramFolder, with that folder as the working directory.
 * The StartProgram fixture fills a temporary folder with a shell script that records its working
 * directory and arguments, and with a file that is not executable.
 */
#include "platform/ProgramFolder.h"
#include "platform/qt/QtShell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(QtShell, WebAddressesStayAddressesAndEverythingElseIsAFile)
{
    EXPECT_EQ(documentUrl("https://orba.example.org/dloads/list.html"),
              QUrl(QStringLiteral("https://orba.example.org/dloads/list.html")));
    // The scheme is normalised to lower case, so HTTP comes back as http.
    EXPECT_EQ(documentUrl("HTTP://orba.example.org").scheme(), QStringLiteral("http"));
    EXPECT_EQ(documentUrl("mailto:quiz@example.org").scheme(), QStringLiteral("mailto"));

    EXPECT_EQ(documentUrl("/opt/orba/orbahelp.html"), QUrl::fromLocalFile(QStringLiteral("/opt/orba/orbahelp.html")));
    // Spaces and '#' in a plain path stay part of the file name instead of starting a fragment.
    EXPECT_EQ(documentUrl("/tmp/a b#1.html").toLocalFile(), QStringLiteral("/tmp/a b#1.html"));
    // A file name with a colon is not an address; relative names are taken from the working folder.
    EXPECT_EQ(documentUrl("notes:1.txt").toLocalFile(), QDir::current().absoluteFilePath(QStringLiteral("notes:1.txt")));
    EXPECT_TRUE(documentUrl("").isEmpty());
    // The help's address: a local file with a fragment that survives.
    const QUrl help = documentUrl("file:///opt/my%20orba/orbahelp.html#keys");
    EXPECT_EQ(help.toLocalFile(), QStringLiteral("/opt/my orba/orbahelp.html"));
    EXPECT_EQ(help.fragment(), QStringLiteral("keys"));
}

TEST(QtShell, OpeningAMissingFileFailsQuietly)
{
    QTemporaryDir dir;
    const ProgramFolder programs;
    QtShell shell(programs);
    // encodeName gives the path in the local file name encoding, the form openDocument takes.
    EXPECT_FALSE(shell.openDocument(QFile::encodeName(dir.filePath(QStringLiteral("gone.html"))).toStdString()));
    EXPECT_FALSE(shell.openDocument(""));
}

class StartProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The script writes its working directory, then one argument per line, into started.tmp
        // and renames it to started.txt at the end, so the test never reads a half-written file.
        writeFile(QStringLiteral("fake"), "#!/bin/sh\npwd > started.tmp\nprintf '%s\\n' \"$@\" >> started.tmp\n"
                                          "mv started.tmp started.txt\n",
                  true);
        writeFile(QStringLiteral("plain"), "not a program\n", false);
    }

    void writeFile(const QString& name, const char* content, bool executable)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    std::string folder() const { return QFile::encodeName(dir_.path()).toStdString(); }

    QTemporaryDir dir_;
};

TEST_F(StartProgram, StartsAProgramOfTheProgramFolderInThatFolder)
{
    const ProgramFolder programs(folder());
    QtShell shell(programs);
    // "two words" must arrive as one argument, not split at the space.
    ASSERT_TRUE(shell.startProgram("fake", {QStringLiteral("one"), QStringLiteral("two words")}));

    QFile output(dir_.filePath(QStringLiteral("started.txt")));
    const QDeadlineTimer deadline(10000);
    // startProgram returns without waiting for the program, so the test polls up to 10 s for the
    // renamed output file.
    while (!output.exists() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    ASSERT_TRUE(output.open(QIODevice::ReadOnly)) << "the program did not run";
    const QList<QByteArray> lines = output.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    // The first line is pwd's output, compared canonically so that a temporary path reached
    // through a link still matches.
    EXPECT_EQ(QDir(QFile::decodeName(lines[0])).canonicalPath(), QDir(dir_.path()).canonicalPath());
    EXPECT_EQ(lines[1], "one");
    EXPECT_EQ(lines[2], "two words");
}

TEST_F(StartProgram, RefusesWhatIsNotAProgramOfTheFolder)
{
    const ProgramFolder programs(folder());
    QtShell shell(programs);
    EXPECT_FALSE(shell.startProgram("missing"));
    // Refused: a name not in the folder, a file without the execute bit, an empty name, and a path
    // that leaves through .. and comes back to the same script by the folder's name.
    EXPECT_FALSE(shell.startProgram("plain"));
    EXPECT_FALSE(shell.startProgram(""));
    EXPECT_FALSE(shell.startProgram("../" + QFile::encodeName(QDir(dir_.path()).dirName()).toStdString() + "/fake"));
}

} // namespace
