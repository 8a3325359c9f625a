/*
 * Runs each get() as a reply of the shared QNetworkAccessManager, with one Pending shared by all
 * of that reply's handlers. Two single-shot timers owned by the reply abort it when the whole
 * download or a silence lasts too long. The redirect and progress handlers can abort it as well,
 * and each abort first records its reason in Pending::failure. The finished handler then picks the
 * one result: a recorded reason, a network or HTTP error, a status other than 200, a body whose
 * size differs from Content-Length, or else success with the body.
 */
#include "platform/qt/QtDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// What one running download keeps between the reply's signals.
struct Pending {
    Downloader::Progress progress;
    Downloader::Done done;
    QString failure; // set when this side cut the download off, with why
    bool finished = false;

    // The finished flag ensures done runs at most once, whichever handler reaches finish first.
    void finish(DownloadResult result)
    {
        if (finished)
            return;
        finished = true;
        // Moved out first: the callback may start the next download.
        Downloader::Done callback = std::move(done);
        if (callback)
            callback(result);
    }
};

QString httpFailure(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status there was no HTTP answer, and the empty text makes the caller fall back to
    // Qt's own error text.
    if (!status.isValid())
        return {};
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // A status of 404 with reason "Not Found" gives "The server answered 404 Not Found."; without
    // a reason it gives "The server answered 404."
    return QStringLiteral("The server answered %1%2.")
        .arg(status.toInt())
        .arg(reason.isEmpty() ? QString() : QStringLiteral(" ") + reason);
}

DownloadResult failed(const QString& why)
{
    return {false, {}, why.toStdString()};
}

} // namespace

QtDownloader::~QtDownloader()
{
    // The replies die with the manager; none may call back into an owner
    // that is being torn down.
    const auto replies = manager_.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        // Disconnected first, so the finished signal that the abort raises reaches no handler, and
        // no done callback runs.
        reply->disconnect();
        reply->abort();
    }
}

void QtDownloader::get(const std::string& address, Progress progress, Done done)
{
    auto pending = std::make_shared<Pending>();
    pending->progress = std::move(progress);
    pending->done = std::move(done);

    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Needs a valid address with a host and an http or https scheme, compared in any case; "ftp:"
    // or "file:" addresses fail here.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))) {
        // A bad address is still answered through done, but from the event loop after get()
        // returns, as for a real download. The timer's context is the manager, so it cannot fire
        // once the downloader is gone.
        QTimer::singleShot(0, &manager_, [pending, address] {
            pending->finish(failed(QStringLiteral("Not a web address: ") + QString::fromStdString(address)));
        });
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Undecoded bytes, so that the body is what Content-Length counts.
    request.setRawHeader("Accept-Encoding", "identity");
    // Each redirect must be approved by the redirected handler below, and maxRedirects caps the
    // chain.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);

    QNetworkReply* reply = manager_.get(request);
    // The timers are children of the reply and are deleted with it.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    auto* stall = new QTimer(reply);
    stall->setSingleShot(true);

    // The first reason recorded is kept; a later cut-off still aborts but does not replace it.
    const auto cutOff = [pending, reply](const QString& why) {
        if (pending->failure.isEmpty())
            pending->failure = why;
        reply->abort();
    };

    // The limit is shown in seconds: the default 120000 ms reads as 120.
    QObject::connect(deadline, &QTimer::timeout, reply, [cutOff, seconds = limits_.total.count() / 1000.0] {
        cutOff(QStringLiteral("The download took longer than %1 seconds.").arg(seconds));
    });
    QObject::connect(stall, &QTimer::timeout, reply, [cutOff, seconds = limits_.stall.count() / 1000.0] {
        cutOff(QStringLiteral("The server sent nothing for %1 seconds.").arg(seconds));
    });
    deadline->start(limits_.total);
    stall->start(limits_.stall);

    // Only a redirect to the same scheme continues; https to http, and http to https too, is cut
    // off.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, cutOff, scheme](const QUrl& target) {
        if (target.scheme().toLower() == scheme)
            Q_EMIT reply->redirectAllowed();
        else
            cutOff(QStringLiteral("The server redirected to another scheme: ") + target.toDisplayString());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [pending, stall, cutOff, maxBytes = limits_.maxBytes](qint64 received, qint64 total) {
                         // Any piece of data restarts the stall timer with its interval.
                         stall->start();
                         // Both the bytes so far and the announced total are checked, so a large
                         // Content-Length is refused before its body arrives; an unknown total of
                         // -1 never exceeds the limit.
                         if (received > maxBytes || total > maxBytes) {
                             cutOff(QStringLiteral("The file on the server is too large."));
                             return;
                         }
                         // Progress is reported only when the total is known, and never after done
                         // has been called.
                         if (total > 0 && pending->progress && !pending->finished)
                             pending->progress(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [pending, reply] {
        // Deleted later rather than here, since the reply is still emitting this signal.
        reply->deleteLater();
        // A cut-off made by this side wins over the abort error it caused.
        if (!pending->failure.isEmpty()) {
            pending->finish(failed(pending->failure));
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        const auto cutOffAt = [&announced](qint64 arrived) {
            return QStringLiteral("The download was cut off: %1 of %2 bytes arrived.").arg(arrived).arg(announced.toLongLong());
        };
        if (reply->error() != QNetworkReply::NoError) {
            // A 200 answer that still failed and had a Content-Length was cut short, so the bytes
            // that arrived are reported against those announced; with no better reason, Qt's error
            // text is used.
            QString why = status != 200 ? httpFailure(*reply) : QString();
            if (why.isEmpty() && status == 200 && announced.isValid())
                why = cutOffAt(reply->readAll().size());
            pending->finish(failed(why.isEmpty() ? reply->errorString() : why));
            return;
        }
        if (status != 200) {
            const QString why = httpFailure(*reply);
            pending->finish(failed(why.isEmpty() ? QStringLiteral("The server gave no HTTP answer.") : why));
            return;
        }
        const QByteArray body = reply->readAll();
        // Announced 5000 with 4096 bytes arrived gives "The download was cut off: 4096 of 5000
        // bytes arrived."; without Content-Length any body size is accepted.
        if (announced.isValid() && announced.toLongLong() != body.size()) {
            pending->finish(failed(cutOffAt(body.size())));
            return;
        }
        pending->finish({true, body.toStdString(), {}});
    });
}
