#pragma once

// Plays sound files through Qt Multimedia. Sound is decoration: a missing or
// damaged file, a missing decoder or no sound device leaves the program
// silent and says nothing. Each play makes its own media objects, so a
// program that never plays a sound never starts the media backend.

#include "platform/SoundPlayer.h"

#include <QObject>

#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const std::string& path) override;
    void stop() override;

    bool isPlaying() const { return playing_; }

Q_SIGNALS:
    // The file is being heard from now on.
    void started();
    // A play is over: the file played out, was stopped, was cut off by the
    // next play, or could not be played at all. Every play ends with one.
    void stopped();

private:
    void makePlayer();
    void discardPlayer();
    void finish();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    bool pending_ = false; // a play was asked for and is not over yet
    bool playing_ = false;
};
