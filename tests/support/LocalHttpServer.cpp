/*
 * Accepts each connection, gathers its bytes until the header block ends, records the path from
 * the request line together with the headers, then writes the scripted answer for that path (or a
 * 404) and closes. State for each connection lives in two dynamic properties on the socket,
 * "request" for the bytes so far and "answered", so no separate object per connection is needed.
 * The request list and the table of answers are shared by all sockets.
 */
#include "support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system choose a free port; address() reads the chosen one back through
    // serverPort().
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

QString LocalHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

int LocalHttpServer::count(const QString& path) const
{
    int n = 0;
    for (const Request& r : requests_)
        n += r.path == path ? 1 : 0;
    return n;
}

void LocalHttpServer::onConnection()
{
    // Loops because one newConnection signal may leave several connections pending.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // With the server as parent, sockets still open are destroyed along with it; deleteLater
        // frees them once they disconnect.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::onReadable(QTcpSocket* socket)
{
    // Headers may arrive in several pieces, so the bytes read so far are kept on the socket and
    // appended to.
    QByteArray buffer = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Once a socket is answered, later bytes such as a request body are only buffered and never
    // answered a second time.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QByteArray head = buffer.left(end);
    // The path is the second space-separated word of the first line, e.g. "GET /a.qzp HTTP/1.1"
    // gives "/a.qzp"; a first line with no space gives an empty path.
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    requests_.append({path, head});
    respond(socket, path);
}

void LocalHttpServer::respond(QTcpSocket* socket, const QString& path)
{
    const auto it = answers_.find(path);
    const Answer answer = it != answers_.end() ? it->second : Answer{404, "Not Found", "no such file\n", -1, {}, 0};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    // A test can announce more than it sends, e.g. 100 announced with a 10-byte body, to imitate a
    // download that is cut off.
    const qint64 length = answer.announcedLength >= 0 ? answer.announcedLength : answer.body.size();
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    if (answer.trickleMs <= 0) {
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    }
    // The timer is a child of the socket, so it goes when the socket is deleted; the counter sits
    // behind a shared pointer because the lambda is not mutable and its captures are read-only.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.body] {
        // Each tick sends the next byte, and the tick after the last byte stops the timer and
        // closes, so a 3-byte body takes 4 ticks.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(answer.trickleMs);
}
