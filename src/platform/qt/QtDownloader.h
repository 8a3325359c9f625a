#pragma once

// Downloads over HTTP(S) with QNetworkAccessManager. Nothing is trusted that
// is not a complete HTTP 200 answer: caches are bypassed, certificate errors
// fail the download, a redirect may not change the scheme (an https address
// never falls back to plain http), a body shorter or longer than the
// announced Content-Length fails, and a server that stalls or trickles is
// cut off.

#include "platform/Downloader.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <cstdint>
#include <string>

class QtDownloader final : public Downloader {
public:
    struct Limits {
        // The whole download, from request to last byte.
        std::chrono::milliseconds total{std::chrono::seconds(120)};
        // Between two pieces of the answer.
        std::chrono::milliseconds stall{std::chrono::seconds(30)};
        // The programs are a few megabytes; a server that sends more is
        // not sending them.
        std::int64_t maxBytes = 256LL * 1024 * 1024;
        int maxRedirects = 5;
    };

    QtDownloader() = default;
    explicit QtDownloader(Limits limits) : limits_(limits) {}
    ~QtDownloader() override;
    QtDownloader(const QtDownloader&) = delete;
    QtDownloader& operator=(const QtDownloader&) = delete;

    void get(const std::string& url, Progress progress, Done done) override;

private:
    Limits limits_;
    QNetworkAccessManager manager_;
};
