#include "platform/qt/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <utility>
#include <vector>

namespace {

// Threads that hang for good are never destroyed (that would abort the
// program); they are kept here and go with the process.
std::vector<QThread*>& abandonedThreads()
{
    // Never destroyed either: the threads must outlive every static.
    static auto* threads = new std::vector<QThread*>;
    return *threads;
}

} // namespace

// Lives on the player's thread and owns the media objects there. Reports go
// back to the player's own thread, tagged with the play they belong to.
class SoundWorker final : public QObject {
public:
    explicit SoundWorker(QtSoundPlayer* owner) : owner_(owner) {}
    ~SoundWorker() override { discardPlayer(); }

    // Once abandoned it never reports again: its owner may be gone.
    void orphan() { orphaned_ = true; }

    void play(quint64 id, const QString& path)
    {
        discardPlayer();
        id_ = id;
        heardReported_ = false;
        makePlayer();
        player_->setSource(QUrl::fromLocalFile(path));
        if (player_) {
            if (player_->mediaStatus() == QMediaPlayer::InvalidMedia)
                discardPlayer();
            else if (player_->mediaStatus() == QMediaPlayer::LoadedMedia)
                player_->play();
            // Otherwise it plays once loaded: asked to play while still
            // loading, the player sometimes pauses again and stays paused.
        }
        acknowledge();
    }

    void stop()
    {
        discardPlayer();
        acknowledge();
    }

private:
    // The command is finished: the worker is not hanging.
    void acknowledge()
    {
        if (orphaned_)
            return;
        QtSoundPlayer* owner = owner_;
        QMetaObject::invokeMethod(owner, [owner] { owner->done(); }, Qt::QueuedConnection);
    }
    void report(void (QtSoundPlayer::*what)(quint64), quint64 id)
    {
        if (orphaned_)
            return;
        QtSoundPlayer* owner = owner_;
        QMetaObject::invokeMethod(owner, [owner, what, id] { (owner->*what)(id); }, Qt::QueuedConnection);
    }

    void makePlayer()
    {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        // The player says "playing" as soon as it is asked to, even for a
        // file it cannot decode; the sound is heard once the file has loaded too.
        const auto heard = [this] {
            if (!player_ || heardReported_)
                return;
            const QMediaPlayer::MediaStatus status = player_->mediaStatus();
            if (player_->playbackState() == QMediaPlayer::PlayingState
                && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia
                    || status == QMediaPlayer::BufferedMedia)) {
                heardReported_ = true;
                report(&QtSoundPlayer::heard, id_);
            }
        };
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this, heard](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia && player_->playbackState() == QMediaPlayer::StoppedState)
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

    void discardPlayer()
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

    void finish()
    {
        if (finishedId_ == id_)
            return;
        finishedId_ = id_;
        report(&QtSoundPlayer::over, id_);
    }

    QtSoundPlayer* owner_;
    std::atomic<bool> orphaned_ = false;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    quint64 id_ = 0;
    quint64 finishedId_ = 0;
    bool heardReported_ = false;
};

QtSoundPlayer::QtSoundPlayer(QObject* parent, int stuckAfterMs) : QObject(parent), stuckAfterMs_(stuckAfterMs) {}

QtSoundPlayer::~QtSoundPlayer()
{
    if (!thread_)
        return;
    worker_->orphan();
    post([w = worker_] { w->stop(); });
    thread_->quit();
    if (thread_->wait(3000)) {
        delete thread_; // the worker went with the thread's end
        return;
    }
    abandonedThreads().push_back(thread_);
}

void QtSoundPlayer::startWorker()
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sound"));
    worker_ = new SoundWorker(this);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    unanswered_ = 0;
}

void QtSoundPlayer::abandonWorker()
{
    worker_->orphan();
    thread_->quit();
    abandonedThreads().push_back(std::exchange(thread_, nullptr));
    worker_ = nullptr;
}

template <class Fn>
void QtSoundPlayer::post(Fn&& command)
{
    if (unanswered_++ == 0)
        waiting_.start();
    QMetaObject::invokeMethod(worker_, std::forward<Fn>(command), Qt::QueuedConnection);
}

// Every play is on a fresh media player: a player that has played a file to
// its end, been stopped or met an error does not always start the next one.
void QtSoundPlayer::play(const std::string& path)
{
    stop();
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.isFile()) {
        Q_EMIT stopped(); // over before it began
        return;
    }
    if (thread_ && unanswered_ > 0 && waiting_.elapsed() > stuckAfterMs_)
        abandonWorker();
    if (!thread_)
        startWorker();
    const quint64 id = ++nextId_;
    playId_ = id;
    post([w = worker_, id, p = file.absoluteFilePath()] { w->play(id, p); });
}

void QtSoundPlayer::stop()
{
    if (playId_ == 0)
        return;
    playId_ = 0;
    playing_ = false;
    if (thread_)
        post([w = worker_] { w->stop(); });
    Q_EMIT stopped();
}

void QtSoundPlayer::heard(quint64 id)
{
    if (id != playId_ || playing_)
        return;
    playing_ = true;
    Q_EMIT started();
}

void QtSoundPlayer::over(quint64 id)
{
    if (id != playId_)
        return; // a play already cut off here
    playId_ = 0;
    playing_ = false;
    Q_EMIT stopped();
}

void QtSoundPlayer::done()
{
    if (unanswered_ > 0 && --unanswered_ > 0)
        waiting_.start();
}
