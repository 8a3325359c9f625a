#include "platform/qt/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <utility>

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
    // it cannot decode; the sound is heard once the file has loaded too.
    const auto heard = [this] {
        if (!player_)
            return; // given up inside the player's own call
        const QMediaPlayer::MediaStatus status = player_->mediaStatus();
        if (pending_ && !playing_ && player_->playbackState() == QMediaPlayer::PlayingState
            && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia
                || status == QMediaPlayer::BufferedMedia)) {
            playing_ = true;
            Q_EMIT started();
        }
    };
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this, heard](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia && pending_ && player_->playbackState() == QMediaPlayer::StoppedState)
            player_->play();
        heard();
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this, heard](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::StoppedState)
            finish(); // played to its end
        else
            heard();
    });
    // A file that cannot be decoded or played is not worth a word: the
    // program goes on in silence.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { discardPlayer(); });
}

void QtSoundPlayer::discardPlayer()
{
    if (!player_)
        return;
    // Let go of the file and the sound device at once.
    QMediaPlayer* player = std::exchange(player_, nullptr);
    QAudioOutput* output = std::exchange(output_, nullptr);
    player->disconnect(this);
    player->stop();
    // Not deleted here: this may run inside one of the player's signals.
    player->deleteLater();
    output->deleteLater();
    finish();
}

// Every play gets a player of its own: a player that has played a file to
// its end, been stopped or met an error does not always start the next one.
void QtSoundPlayer::play(const std::string& path)
{
    stop();
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.isFile()) {
        Q_EMIT stopped(); // over before it began
        return;
    }
    makePlayer();
    pending_ = true;
    player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (!player_)
        return; // given up at once
    if (player_->mediaStatus() == QMediaPlayer::InvalidMedia)
        discardPlayer();
    else if (player_->mediaStatus() == QMediaPlayer::LoadedMedia)
        player_->play();
    // Otherwise it plays once loaded: asked to play while still loading, the
    // player sometimes pauses again at once and stays paused.
}

void QtSoundPlayer::stop()
{
    discardPlayer();
}

void QtSoundPlayer::finish()
{
    if (!pending_)
        return;
    pending_ = false;
    playing_ = false;
    Q_EMIT stopped();
}
