// cmake --install of this build into a scratch prefix, and the menu entries
// and file types as the desktop reads them.

#include "support/TestFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out;
};

Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Result r;
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAll().toStdString();
    return r;
}

QString q(const fs::path& p)
{
    return QString::fromStdString(p.string());
}

} // namespace

// The three programs and all their data land in <prefix>/lib/orba, reached
// through links in <prefix>/bin that the programs follow back to their folder;
// no test program is installed.
TEST(Install, PutsProgramsAndDataInOneFolderWithLinksInBin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path prefix = dir.path().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR"));
    const Result install = run(QStringLiteral(ORBA_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(ORBA_BUILD_DIR), QStringLiteral("--prefix"), q(prefix)}, env);
    ASSERT_EQ(install.code, 0) << install.out;

    const fs::path folder = prefix / "lib/orba";
    for (const char* name : {"orba", "skrib", "renovo", "tips.txt", "QTips.txt", "orbahelp.html", "Bumble.ogg",
                             "~Skins/Daylight.skn", "~Skins/Midnight.skn", "~Skins/HighContrast.skn", "~Sounds/C00.mp3",
                             "~Sounds/W00.mp3"})
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
    for (const fs::directory_entry& e : fs::directory_iterator(ORBA_SOURCE_DIR "/data"))
        EXPECT_TRUE(fs::exists(folder / e.path().filename())) << "data file not installed: " << e.path().filename();

    for (const char* program : {"orba", "skrib", "renovo"}) {
        const fs::path link = prefix / "bin" / program;
        ASSERT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(fs::canonical(link), fs::canonical(folder / program));
        const Result version = run(q(link), {QStringLiteral("--version")});
        EXPECT_EQ(version.code, 0) << version.out;
        EXPECT_EQ(version.out.rfind(std::string(program) + " " + std::to_string(ORBA_VERSION_MAJOR) + ".", 0), 0u)
            << version.out;
    }
    const Result dump = run(q(prefix / "bin/orba"), {QStringLiteral("--dump-script"),
                                                   q(prefix / "share/doc/orba/examples/earth-science.txt"),
                                                   QStringLiteral("--seed"), QStringLiteral("1")});
    EXPECT_EQ(dump.code, 0) << dump.out;
    EXPECT_NE(dump.out.find("\"title\": \"Earth Science Review\""), std::string::npos) << dump.out;

    for (const char* file : {"share/applications/orba.desktop", "share/applications/orba.skrib.desktop",
                             "share/mime/packages/orba.xml"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // With no default named by the desktop, a double-click opens a quiz with the
    // first entry of the menu cache: the quiz taker, the editor after it.
    const Result cache = run(QStringLiteral("update-desktop-database"), {q(prefix / "share/applications")});
    ASSERT_EQ(cache.code, 0) << cache.out;
    const std::string mimeinfo = readAll((prefix / "share/applications/mimeinfo.cache").string());
    EXPECT_NE(mimeinfo.find("\napplication/x-orba-quiz=orba.desktop;orba.skrib.desktop;\n"), std::string::npos) << mimeinfo;
    EXPECT_NE(mimeinfo.find("\napplication/x-orba-saved-test=orba.desktop;\n"), std::string::npos) << mimeinfo;
    fs::remove(prefix / "share/applications/mimeinfo.cache");

    for (const fs::directory_entry& e : fs::recursive_directory_iterator(prefix)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find("_tests"), std::string::npos) << "test program installed: " << e.path();
        EXPECT_EQ(name.find("gtest"), std::string::npos) << e.path();
    }
}

// desktop-file-validate accepts both menu entries; they start the programs on
// the file clicked and name the file types of the MIME package.
TEST(DesktopFiles, ValidateAndOpenTheClickedFile)
{
    const QString folder = QStringLiteral(ORBA_SOURCE_DIR "/dist/linux/");
    const Result check = run(QStringLiteral("desktop-file-validate"),
                          {folder + QStringLiteral("orba.desktop"), folder + QStringLiteral("orba-skrib.desktop")});
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_EQ(check.out, "");

    const std::string orba = readAll(ORBA_SOURCE_DIR "/dist/linux/orba.desktop");
    const std::string skrib = readAll(ORBA_SOURCE_DIR "/dist/linux/orba-skrib.desktop");
    for (const char* line : {"\nExec=orba %f\n", "\nIcon=orba\n", "\nCategories=Education;\n",
                             "\nMimeType=application/x-orba-quiz;application/x-orba-saved-test;text/plain;\n"})
        EXPECT_NE(orba.find(line), std::string::npos) << line;
    for (const char* line : {"\nExec=skrib %f\n", "\nIcon=orba-skrib\n", "\nMimeType=application/x-orba-quiz;text/plain;\n"})
        EXPECT_NE(skrib.find(line), std::string::npos) << line;
    // The other five languages of the programs.
    for (const char* lang : {"es", "pt", "fr", "de", "nb"}) {
        for (const std::string key : {"GenericName", "Comment"}) {
            const std::string entry = "\n" + key + "[" + lang + "]=";
            EXPECT_NE(orba.find(entry), std::string::npos) << "orba.desktop " << entry;
            EXPECT_NE(skrib.find(entry), std::string::npos) << "orba-skrib.desktop " << entry;
        }
    }
}

// The MIME package, compiled as the system compiles it, names a quiz by its
// extension in any letter case or by its first line alone, and a saved test
// by its extension; a plain script stays text.
TEST(MimePackage, NamesQuizzesByExtensionOrFirstLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path data = dir.path().toStdString();
    fs::create_directories(data / "mime/packages");
    fs::copy_file(ORBA_SOURCE_DIR "/dist/linux/orba-mime.xml", data / "mime/packages/orba.xml");
    const Result update = run(QStringLiteral("update-mime-database"), {q(data / "mime")});
    ASSERT_EQ(update.code, 0) << update.out;

    // QMimeDatabase reads the databases once, on first use: nothing in this
    // program has used it before this line.
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QMimeDatabase db;
    const QByteArray encrypted = "[ENCRYPTED ORBA QUIZ FILE]\r\n\x01\x02key\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* type;
    };
    const Case cases[] = {
        {"quiz.qzf", encrypted, "application/x-orba-quiz"},
        {"QUIZ.QZF", encrypted, "application/x-orba-quiz"},
        {"Quiz.Qzf", "Question?\r\n*yes\r\n", "application/x-orba-quiz"},
        {"half.qzp", "saved", "application/x-orba-saved-test"},
        {"HALF.QZP", "saved", "application/x-orba-saved-test"},
        {"script.txt", "Question?\r\n*yes\r\n", "text/plain"},
    };
    for (const Case& c : cases) {
        const std::string path = writeFile(data.string(), c.name, c.bytes.toStdString());
        EXPECT_EQ(db.mimeTypeForFile(QString::fromStdString(path)).name().toStdString(), c.type) << c.name;
    }
    // With no name to go by, the first line tells a quiz from text.
    EXPECT_EQ(db.mimeTypeForData(encrypted).name().toStdString(), "application/x-orba-quiz");
    EXPECT_EQ(db.mimeTypeForData(QByteArray("[ENCRYPTED QUIZ]\r\n")).name().toStdString(), "text/plain");
    EXPECT_EQ(db.mimeTypeForName(QStringLiteral("application/x-orba-quiz")).comment().toStdString(), "ORBA quiz");
}
