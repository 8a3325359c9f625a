#pragma once

// The autosave of a quiz in progress: a saved test kept in the user's data
// folder so that a crash or a power cut never loses a quiz. The file is a
// ".qzp" like any other; it exists exactly while a quiz is unfinished.
//
// Writes go to a thread of their own: the file is replaced through a
// temporary file and synced to disk, which can take far longer than a frame
// on a slow disk. Only the newest request matters, so a request that has not
// started yet is replaced by the next one.

#include "orba/setup/SavedTest.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The autosave's path in a data folder.
std::string autosavePath(const std::string& dataFolder);

class AutoSaver final {
public:
    // `writeFile` replaces the file with the bytes (writeFileSafely in the
    // program); it runs on the writer thread. The folder is made on demand.
    using WriteFile = std::function<void(const std::string& path, const std::string& bytes)>;
    AutoSaver(std::string dataFolder, WriteFile writeFile);
    ~AutoSaver(); // finishes the last request
    AutoSaver(const AutoSaver&) = delete;
    AutoSaver& operator=(const AutoSaver&) = delete;

    const std::string& path() const { return path_; }

    // The state as it is now; the bytes are made at once, the write follows.
    void save(const QuizState& state, const savedtest::SubmitButton& submit);
    // The quiz has ended or been left: the autosave goes.
    void remove();
    // Waits until every request made so far is on disk.
    void flush();

private:
    void run();

    std::string folder_;
    std::string path_;
    WriteFile writeFile_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // The request not yet started: bytes to write, or nullopt to remove.
    std::optional<std::optional<std::string>> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};
