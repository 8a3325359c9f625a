// Skin files as style sheets: what is read, what is refused, and what a
// window wears afterwards.

#include "platform/qt/QtSkinEngine.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A sheet with a visible effect: the apply test checks a pixel for this exact blue.
const char* const kBlue = "QWidget { background: #0000aa; }";

// Path of a file in the temporary folder, whether or not the file exists.
std::string path(const QTemporaryDir& dir, const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

} // namespace

TEST(QtSkinEngine, ASkinIsStyleSheetTextAndAnythingElseIsRefusedLeavingTheLastSkin)
{
    QTemporaryDir dir;
    const std::string blue = writeFile(dir.path().toStdString(), "Blue.skn", kBlue);
    // 1 GB that takes no disk: it must be refused without being read.
    const std::string huge = path(dir, "Huge.skn");
    {
        QFile f(QString::fromStdString(huge));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    struct Case {
        const char* what;
        std::string file;
    };
    // The refusals are a missing file, a folder, text with NUL bytes, and bytes that are not valid
    // UTF-8 because 0xE9 is followed by 'd'. They also cover a file one byte over kMaxSkinBytes
    // and the 1 GB file.
    const Case refused[] = {
        {"missing", path(dir, "Gone.skn")},
        {"a folder", dir.path().toStdString()},
        {"binary with NUL bytes", writeFile(dir.path().toStdString(), "Bin.skn", std::string("QWidget\0\x01\x02", 10))},
        {"not UTF-8", writeFile(dir.path().toStdString(), "Latin.skn", "QLabel { color: r\xe9" "d; }")},
        {"one byte too long", writeFile(dir.path().toStdString(), "Long.skn",
                                        std::string(QtSkinEngine::kMaxSkinBytes + 1, ' '))},
        {"1 GB", huge},
    };
    for (const Case& c : refused) {
        QtSkinEngine engine;
        // Each case starts from a loaded blue skin, so the check below shows a refused load leaves
        // that skin in place.
        ASSERT_TRUE(engine.load(blue));
        EXPECT_FALSE(engine.load(c.file)) << c.what;
        QWidget window;
        engine.apply(window);
        EXPECT_TRUE(window.styleSheet().contains(QString::fromLatin1(kBlue))) << c.what;
    }

    QtSkinEngine engine;
    // A file of exactly kMaxSkinBytes is accepted, so the limit is inclusive; valid UTF-8 with an
    // accented letter is accepted too.
    EXPECT_TRUE(engine.load(writeFile(dir.path().toStdString(), "Full.skn", std::string(QtSkinEngine::kMaxSkinBytes, ' '))));
    EXPECT_TRUE(engine.load(writeFile(dir.path().toStdString(), "Utf8.skn", "/* Couleur d\xc3\xa9" "faut */ QLabel {}")));
}

TEST(QtSkinEngine, ApplyDressesTheWindowAndRemoveUndressesAndForgets)
{
    QTemporaryDir dir;
    QtSkinEngine engine;
    QWidget window;
    // With no skin loaded, apply leaves the window's sheet empty.
    engine.apply(window); // nothing loaded yet
    EXPECT_TRUE(window.styleSheet().isEmpty());

    ASSERT_TRUE(engine.load(writeFile(dir.path().toStdString(), "Blue.skn", kBlue)));
    engine.apply(window);
    EXPECT_TRUE(window.styleSheet().contains(QString::fromLatin1(kBlue)));
    window.resize(40, 30);
    // grab renders the widget, so the blue pixel shows the sheet was drawn, not merely stored.
    EXPECT_EQ(window.grab().toImage().pixelColor(20, 15), QColor(0, 0, 0xaa));

    // remove clears the window's sheet and forgets the skin, so a later apply to another window
    // sets nothing.
    engine.remove(window);
    EXPECT_TRUE(window.styleSheet().isEmpty());
    QWidget other;
    engine.apply(other);
    EXPECT_TRUE(other.styleSheet().isEmpty());
}

// A skin that is text but no style sheet, or one whose pictures are no
// pictures (a device that never ends), is harmless: the window still draws.
TEST(QtSkinEngine, NonsenseIsWornHarmlessly)
{
    QTemporaryDir dir;
    const char* const sheets[] = {
        "}}} {{{ QWidget::::: @import",
        "QWidget { border-image: url(/dev/zero) 9 9 9 9; background-image: url(/dev/urandom); }",
        "QWidget { background-image: url(/no/such/picture.png); color: notacolour; font-size: -40000px; }",
    };
    // Every sheet loads because it is UTF-8 text of allowed size; the only check is that applying
    // it still lets the window draw at full size.
    for (const char* sheet : sheets) {
        QtSkinEngine engine;
        ASSERT_TRUE(engine.load(writeFile(dir.path().toStdString(), "Nonsense.skn", sheet)));
        QWidget window;
        window.resize(50, 40);
        engine.apply(window);
        EXPECT_EQ(window.grab().size(), QSize(50, 40)) << sheet;
    }
}
