#pragma once

// Fetches files from the maker's web server. Asynchronous: the callbacks run
// later on the thread of the caller's event loop, never inside get().

#include <cstdint>
#include <functional>
#include <string>

struct DownloadResult {
    bool ok = false;
    std::string body;  // the whole body, byte for byte, when ok
    std::string error; // what went wrong, in English, when not ok
};

class Downloader {
public:
    // Bytes received so far and the total the server announced (0 while
    // not known).
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;
    using Done = std::function<void(const DownloadResult& result)>;

    virtual ~Downloader() = default;
    // Starts fetching `url`, bypassing every cache. Only a complete HTTP 200
    // answer whose length matches the announced length is ok; an error
    // page, a redirect to another scheme, a cut-off body or a time-out is
    // not. `done` is called exactly once.
    virtual void get(const std::string& url, Progress progress, Done done) = 0;
};
