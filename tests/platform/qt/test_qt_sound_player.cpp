#include "platform/qt/QtSoundPlayer.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Generous bounds for a loaded machine: a play that needs them has failed.
constexpr int kStartMs = 15000;
constexpr int kEndMs = 20000;

std::string shipped(const std::string& name)
{
    return std::string(ORBA_BIN_DIR) + "/" + name;
}

TEST(QtSoundPlayer, EveryShippedRecordingIsHeardToItsEnd)
{
    // Each of these must decode and reach the speakers (or the fallback sink
    // of a machine without sound); the intro tune is long enough to stop.
    QtSoundPlayer player;
    QSignalSpy started(&player, &QtSoundPlayer::started);
    QSignalSpy stopped(&player, &QtSoundPlayer::stopped);
    for (const char* name : {"~Sounds/C00.mp3", "~Sounds/C01.mp3", "~Sounds/C02.mp3", "~Sounds/W00.mp3",
                             "~Sounds/W01.mp3", "~Sounds/W02.mp3"}) {
        SCOPED_TRACE(name);
        started.clear();
        stopped.clear();
        player.play(shipped(name));
        ASSERT_TRUE(started.count() > 0 || started.wait(kStartMs));
        EXPECT_TRUE(player.isPlaying());
        ASSERT_TRUE(stopped.count() > 0 || stopped.wait(kEndMs)) << "never played out";
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST(QtSoundPlayer, StopAndANewPlayCutOffWhatIsPlaying)
{
    QtSoundPlayer player;
    QSignalSpy started(&player, &QtSoundPlayer::started);
    QSignalSpy stopped(&player, &QtSoundPlayer::stopped);
    player.play(shipped("Bumble.ogg"));
    ASSERT_TRUE(started.wait(kStartMs));
    ASSERT_EQ(stopped.count(), 0);

    // A response cuts the tune off at once and is heard in its place.
    player.play(shipped("~Sounds/C00.mp3"));
    EXPECT_EQ(stopped.count(), 1);
    ASSERT_TRUE(started.count() == 2 || started.wait(kStartMs));
    EXPECT_TRUE(player.isPlaying());

    player.stop();
    EXPECT_EQ(stopped.count(), 2);
    EXPECT_FALSE(player.isPlaying());
    // Nothing more is heard of it: no late start, no second end.
    EXPECT_FALSE(started.wait(1500));
    EXPECT_EQ(stopped.count(), 2);
    player.stop(); // stopping twice is harmless
    EXPECT_EQ(stopped.count(), 2);
}

TEST(QtSoundPlayer, FilesThatCannotBePlayedStaySilent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    std::ofstream(folder + "/empty.mp3").flush();
    std::ofstream(folder + "/text.mp3") << "This is no sound at all.\n";
    {
        // An MP3 frame header followed by garbage, and a cut-off Ogg page.
        std::ofstream damaged(folder + "/damaged.mp3", std::ios::binary);
        damaged << std::string("\xFF\xFB\x90\x64", 4);
        for (int i = 0; i < 4000; ++i)
            damaged.put(static_cast<char>((i * 7919) % 251));
        std::ofstream ogg(folder + "/cut.ogg", std::ios::binary);
        ogg << std::string("OggS\0\x02", 6) << std::string(30, '\0');
    }

    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing file", folder + "/none.mp3"},
        {"missing folder", folder + "/~Sounds/C00.mp3"},
        {"a folder", folder},
        {"empty file", folder + "/empty.mp3"},
        {"text file", folder + "/text.mp3"},
        {"damaged MP3", folder + "/damaged.mp3"},
        {"cut-off Ogg", folder + "/cut.ogg"},
    };
    QtSoundPlayer player;
    QSignalSpy started(&player, &QtSoundPlayer::started);
    QSignalSpy stopped(&player, &QtSoundPlayer::stopped);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        stopped.clear();
        player.play(c.path);
        // The player gives up by itself (or never begins): it neither plays
        // nor waits for ever.
        ASSERT_TRUE(stopped.count() > 0 || stopped.wait(kEndMs));
        EXPECT_EQ(stopped.count(), 1);
        EXPECT_EQ(started.count(), 0);
        EXPECT_FALSE(player.isPlaying());
    }
    // After all that the player still plays a good file.
    player.play(shipped("~Sounds/W00.mp3"));
    EXPECT_TRUE(started.count() > 0 || started.wait(kStartMs));
}

TEST(QtSoundPlayer, ASoundThreadThatHangsIsLeftBehind)
{
    // The media backend can lock up inside a call. Here the sound thread is
    // made to hang on purpose: the player must not wait for it, and the next
    // play goes to a fresh thread and is heard.
    QtSoundPlayer player(nullptr, 300);
    QSignalSpy started(&player, &QtSoundPlayer::started);
    player.play(shipped("~Sounds/C00.mp3"));
    ASSERT_TRUE(started.wait(kStartMs));
    QThread* first = player.soundThread();
    ASSERT_NE(first, nullptr);

    QSemaphore release;
    auto* blocker = new QObject;
    blocker->moveToThread(first);
    QMetaObject::invokeMethod(blocker, [&release, blocker] {
        release.acquire();
        delete blocker;
    }, Qt::QueuedConnection);
    started.clear();
    player.play(shipped("~Sounds/C01.mp3")); // taken up by no one
    EXPECT_FALSE(started.wait(600));
    EXPECT_EQ(player.soundThread(), first);

    player.play(shipped("~Sounds/C02.mp3"));
    EXPECT_NE(player.soundThread(), first);
    EXPECT_TRUE(started.count() > 0 || started.wait(kStartMs));
    EXPECT_TRUE(player.isPlaying());

    // The hung thread comes back to life and ends; nothing it says counts.
    release.release();
    EXPECT_TRUE(first->wait(5000));
    EXPECT_EQ(started.count(), 1);
}

} // namespace
