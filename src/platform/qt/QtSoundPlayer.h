#pragma once

// Plays sound files through Qt Multimedia. Sound is decoration: a missing or
// damaged file, a missing decoder or no sound device leaves the program
// silent and says nothing. The media objects live on a thread of their own,
// made at the first play: the media backend can lock up inside a call now and
// then, and that must never freeze the windows. A thread that stops answering
// is left behind and the next play gets a fresh one.

#include "platform/SoundPlayer.h"

#include <QElapsedTimer>
#include <QObject>

#include <string>

class QThread;
class SoundWorker;

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    // A sound thread that has not taken up a command for `stuckAfterMs` is
    // taken to hang.
    explicit QtSoundPlayer(QObject* parent = nullptr, int stuckAfterMs = 4000);
    ~QtSoundPlayer() override;

    void play(const std::string& path) override;
    void stop() override;

    bool isPlaying() const { return playing_; }
    // The thread the media objects live on; none before the first play.
    QThread* soundThread() const { return thread_; }

Q_SIGNALS:
    // The file is being heard from now on.
    void started();
    // A play is over: the file played out, was stopped, was cut off by the
    // next play, or could not be played at all. Every play ends with one.
    void stopped();

private:
    friend class SoundWorker;

    void startWorker();
    void abandonWorker();
    // Hands a command to the worker's thread.
    template <class Fn>
    void post(Fn&& command);
    void heard(quint64 id);
    void over(quint64 id);
    void done();

    int stuckAfterMs_;
    QThread* thread_ = nullptr;
    SoundWorker* worker_ = nullptr;
    quint64 nextId_ = 0;
    quint64 playId_ = 0;   // the play now asked for; 0 when none
    bool playing_ = false;
    int unanswered_ = 0;   // commands the worker has not finished yet
    QElapsedTimer waiting_; // since the worker last finished one, while some are unanswered
};
