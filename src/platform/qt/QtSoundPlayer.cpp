#include "platform/qt/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

QtSoundPlayer::~QtSoundPlayer()
{
    if (player_) {
        // Quietly: nobody listens for the end of a sound any more.
        blockSignals(true);
        player_->stop();
    }
}

void QtSoundPlayer::makePlayer()
{
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    // The player says "playing" as soon as it is asked to, even for a file
    // it cannot decode; sound is flowing only once the position moves.
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (position > 0 && pending_ && !playing_ && player_->playbackState() == QMediaPlayer::PlayingState) {
            playing_ = true;
            Q_EMIT started();
        }
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::StoppedState)
            finish(); // played to its end
    });
    // A file that cannot be decoded or played is not worth a word: the
    // player stops and the program goes on in silence.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (player_->playbackState() != QMediaPlayer::StoppedState)
            player_->stop();
        finish();
    });
}

void QtSoundPlayer::play(const std::string& path)
{
    stop();
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.isFile()) {
        Q_EMIT stopped(); // over before it began
        return;
    }
    if (!player_)
        makePlayer();
    pending_ = true;
    player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (player_->mediaStatus() == QMediaPlayer::InvalidMedia)
        finish();
    else if (pending_)
        player_->play();
}

void QtSoundPlayer::stop()
{
    if (!player_)
        return;
    // Let go of the file even when it has played out: a player left at the
    // end of one file does not always start the next.
    player_->stop();
    player_->setSource(QUrl());
    finish();
}

void QtSoundPlayer::finish()
{
    if (!pending_)
        return;
    pending_ = false;
    playing_ = false;
    Q_EMIT stopped();
}
