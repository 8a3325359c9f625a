#pragma once

// A web server inside the test, on 127.0.0.1 and a free port, that answers
// each path with what the test scripted: good files, error pages, bodies cut
// off or trickling, redirects. Runs on the test's event loop.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <map>

class QTcpSocket;

class LocalHttpServer final : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        // Sent as Content-Length; -1 means the body's own length.
        qint64 announcedLength = -1;
        // Sent as Location (for 301/302 answers).
        QByteArray location;
        // >0: one byte of the body every this many milliseconds.
        int trickleMs = 0;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    // "http://127.0.0.1:PORT", no trailing slash.
    QString address() const;

    void serve(const QString& path, Answer answer) { answers_[path] = std::move(answer); }
    void serveFile(const QString& path, const QByteArray& body) { serve(path, {200, "OK", body, -1, {}, 0}); }

    struct Request {
        QString path;
        QByteArray headers; // the request's header block, as sent
    };
    const QList<Request>& requests() const { return requests_; }
    // How many requests asked for `path`.
    int count(const QString& path) const;

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    std::map<QString, Answer> answers_;
    QList<Request> requests_;
};
