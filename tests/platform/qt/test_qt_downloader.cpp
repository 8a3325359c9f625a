/*
 * Runs QtDownloader against a local test server and checks its callback rules: progress is
 * reported against the announced total, done is called exactly once per get, never from inside
 * get, and not at all after the downloader is destroyed. The fetch helper turns the asynchronous
 * API into a blocking one by pumping events until done arrives or 15 s pass, then waits 100 ms
 * more to catch a duplicate. The tests cover a full body, an empty body, each kind of bad answer
 * with its reason text, redirects across schemes and addresses that are not web addresses.
 */
#include "platform/qt/QtDownloader.h"
#include "support/LocalHttpServer.h"

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// calls counts done invocations so a duplicate shows, result keeps the last one, and progress
// keeps every (received, total) pair in arrival order.
struct Outcome {
    int calls = 0;
    DownloadResult result;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
};

// Starts one download and runs the event loop until it is done, then a
// little longer to catch a second call of `done`.
Outcome fetch(Downloader& downloader, const QString& url)
{
    Outcome outcome;
    downloader.get(
        url.toStdString(),
        [&outcome](std::int64_t received, std::int64_t total) { outcome.progress.emplace_back(received, total); },
        [&outcome](const DownloadResult& result) {
            ++outcome.calls;
            outcome.result = result;
        });
    // This is checked right after get returns; a done delivered synchronously, say for a bad
    // address, would already have raised calls.
    EXPECT_EQ(outcome.calls, 0) << "done must never be called inside get()";
    QDeadlineTimer deadline(15s);
    // qWait processes events while it waits, which lets the downloader's replies and timers run on
    // this thread.
    while (outcome.calls == 0 && !deadline.hasExpired())
        QTest::qWait(10);
    // The extra 100 ms gives a second done call time to arrive, in which case calls would read 2.
    QTest::qWait(100);
    return outcome;
}

// These limits keep the failure cases fast: 1.5 s for a whole download and 1 s without data, both
// well inside fetch's 15 s deadline.
QtDownloader::Limits shortLimits()
{
    QtDownloader::Limits limits;
    limits.total = 1500ms;
    limits.stall = 1000ms;
    return limits;
}

TEST(QtDownloader, AGoodAnswerDeliversTheBodyByteForByteWithProgressAgainstTheAnnouncedTotal)
{
    LocalHttpServer server;
    QByteArray body;
    // The pattern i*7 mod 256 runs through every byte value because 7 and 256 share no factor, so
    // any text conversion or truncation changes the body.
    for (int i = 0; i < 200000; ++i)
        body.append(static_cast<char>(i * 7 % 256));
    server.serveFile(QStringLiteral("/orbaexe.exe"), body);

    QtDownloader downloader;
    const Outcome outcome = fetch(downloader, server.address() + QStringLiteral("/orbaexe.exe"));

    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.result.ok) << outcome.result.error;
    EXPECT_EQ(outcome.result.body, body.toStdString());
    ASSERT_FALSE(outcome.progress.empty());
    // Every report must carry the full announced size as its total, and the last one must have
    // received all of it.
    for (const auto& [received, total] : outcome.progress)
        EXPECT_EQ(total, body.size());
    EXPECT_EQ(outcome.progress.back().first, body.size());

    // Every cache on the way is told to step aside, and the body comes
    // undecoded so that its length is the announced one.
    ASSERT_EQ(server.requests().size(), 1);
    // Header names are compared lower-cased because HTTP header names are case-insensitive.
    const QByteArray headers = server.requests().front().headers.toLower();
    EXPECT_TRUE(headers.contains("cache-control: no-cache")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("accept-encoding: identity")) << headers.toStdString();
}

TEST(QtDownloader, AnEmptyFileIsAGoodAnswerWhenTheServerSaysSo)
{
    LocalHttpServer server;
    server.serveFile(QStringLiteral("/empty"), QByteArray());
    QtDownloader downloader;
    const Outcome outcome = fetch(downloader, server.address() + QStringLiteral("/empty"));
    ASSERT_EQ(outcome.calls, 1);
    // Zero bytes with a 200 status is a success, not a failure.
    EXPECT_TRUE(outcome.result.ok) << outcome.result.error;
    EXPECT_TRUE(outcome.result.body.empty());
}

TEST(QtDownloader, EveryAnswerButACompleteHttp200FailsWithAReason)
{
    struct Case {
        const char* name;
        LocalHttpServer::Answer answer;
        const char* reasonContains;
    };
    // Each row expects a failure whose message contains the given text. Non-200 statuses name
    // their code, and a body shorter than its announced 4096 bytes is cut off. The last two rows
    // slow the answer: one past the 1.5 s total, one silent past the 1 s stall limit.
    const std::vector<Case> cases{
        {"404", {404, "Not Found", "no such file", -1, {}, 0}, "404"},
        {"500 with a body", {500, "Internal Server Error", "<html>oops</html>", -1, {}, 0}, "500"},
        {"204 without a body", {204, "No Content", {}, -1, {}, 0}, "204"},
        {"206 partial", {206, "Partial Content", "half", -1, {}, 0}, "206"},
        {"longer Content-Length, then closed", {200, "OK", "only part of it", 4096, {}, 0}, "cut off"},
        {"trickling past the time-out", {200, "OK", QByteArray(100, 'x'), -1, {}, 100}, "longer than"},
        {"stalled after the headers", {200, "OK", QByteArray(2, 'x'), -1, {}, 5000}, "nothing for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh server and downloader so that no state carries over.
        LocalHttpServer server;
        server.serve(QStringLiteral("/file"), c.answer);
        QtDownloader downloader(shortLimits());
        const Outcome outcome = fetch(downloader, server.address() + QStringLiteral("/file"));
        ASSERT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.result.ok);
        // A failed download hands back no partial body, even if some bytes had arrived.
        EXPECT_TRUE(outcome.result.body.empty());
        EXPECT_FALSE(outcome.result.error.empty());
        EXPECT_NE(outcome.result.error.find(c.reasonContains), std::string::npos) << outcome.result.error;
    }
}

TEST(QtDownloader, ARedirectIsFollowedOnlyWithinTheSameScheme)
{
    LocalHttpServer server;
    server.serveFile(QStringLiteral("/new"), "moved here");
    // /old answers 302 to /new on the same server and scheme.
    server.serve(QStringLiteral("/old"), {302, "Found", {}, -1, (server.address() + QStringLiteral("/new")).toLatin1(), 0});
    // Same host and port, other scheme: the download must not go there.
    QString https = server.address();
    https.replace(QStringLiteral("http:"), QStringLiteral("https:"));
    server.serve(QStringLiteral("/elsewhere"), {301, "Moved Permanently", {}, -1, (https + QStringLiteral("/new")).toLatin1(), 0});
    QtDownloader downloader(shortLimits());

    const Outcome followed = fetch(downloader, server.address() + QStringLiteral("/old"));
    ASSERT_EQ(followed.calls, 1);
    EXPECT_TRUE(followed.result.ok) << followed.result.error;
    EXPECT_EQ(followed.result.body, "moved here");

    // Counting /new requests before and after shows the refused redirect was never followed, not
    // merely that it failed.
    const int before = server.count(QStringLiteral("/new"));
    const Outcome refused = fetch(downloader, server.address() + QStringLiteral("/elsewhere"));
    ASSERT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.result.ok);
    EXPECT_NE(refused.result.error.find("another scheme"), std::string::npos) << refused.result.error;
    EXPECT_EQ(server.count(QStringLiteral("/new")), before);
}

TEST(QtDownloader, AnAddressThatIsNotAWebAddressFailsLater)
{
    QtDownloader downloader;
    // An empty string, non-HTTP schemes and plain words must each fail through done after get has
    // returned, which fetch checks.
    for (const char* url : {"", "ftp://127.0.0.1/file", "file:///etc/passwd", "no address at all"}) {
        SCOPED_TRACE(url);
        const Outcome outcome = fetch(downloader, QString::fromLatin1(url));
        ASSERT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.result.ok);
        EXPECT_FALSE(outcome.result.error.empty());
    }
}

TEST(QtDownloader, NothingIsCalledBackOnceTheDownloaderIsGone)
{
    LocalHttpServer server;
    // The slowed answer keeps the download running when the downloader goes out of scope after 100
    // ms.
    server.serve(QStringLiteral("/slow"), {200, "OK", QByteArray(50, 'x'), -1, {}, 20});
    int calls = 0;
    {
        QtDownloader downloader;
        // The progress callback is an empty function here, so get must cope without one.
        downloader.get((server.address() + QStringLiteral("/slow")).toStdString(), {},
                       [&calls](const DownloadResult&) { ++calls; });
        QTest::qWait(100);
    }
    // 300 ms of event processing after destruction gives any late reply or timer the chance to
    // call done.
    QTest::qWait(300);
    EXPECT_EQ(calls, 0);
}

} // namespace
