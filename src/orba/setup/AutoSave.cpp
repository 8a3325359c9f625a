/*
 * Writes the autosave on one worker thread started by the constructor. save and remove post a
 * single pending request under mutex_, which replaces any request not yet started. run takes each
 * request, does the file work unlocked, and wakes flush through idle_ once nothing is left. The
 * destructor sets stopping_, and the worker finishes the last request before join returns.
 */
#include "orba/setup/AutoSave.h"

#include <filesystem>
#include <utility>

std::string autosavePath(const std::string& dataFolder)
{
    return (std::filesystem::path(dataFolder) / "autosave.qzp").string();
}

// worker_ is declared last, so its thread starts only after folder_, path_ and writeFile_ are set.
AutoSaver::AutoSaver(std::string dataFolder, WriteFile writeFile)
    : folder_(std::move(dataFolder)), path_(autosavePath(folder_)), writeFile_(std::move(writeFile)),
      worker_([this] { run(); })
{
}

AutoSaver::~AutoSaver()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AutoSaver::save(const QuizState& state, const savedtest::SubmitButton& submit)
{
    std::string bytes = savedtest::write(state, submit);
    {
        std::lock_guard lock(mutex_);
        pending_ = std::optional<std::string>(std::move(bytes));
    }
    wake_.notify_all();
}

void AutoSaver::remove()
{
    {
        std::lock_guard lock(mutex_);
        pending_ = std::optional<std::string>();
    }
    wake_.notify_all();
}

void AutoSaver::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void AutoSaver::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
        // A wake-up with nothing pending can only mean stopping, so the thread ends.
        if (!pending_)
            return; // stopping, with nothing left to do
        // The inner optional holds bytes to write, or nullopt to delete the file.
        std::optional<std::string> request = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        // Unlocking during the file work lets save post a newer request meanwhile.
        lock.unlock();
        // Errors from making the folder or removing the file go into ec and are not reported.
        std::error_code ec;
        if (request) {
            std::filesystem::create_directories(folder_, ec);
            writeFile_(path_, *request);
        } else {
            std::filesystem::remove(path_, ec);
        }
        lock.lock();
        busy_ = false;
        // idle_ is signalled only if no newer request arrived during the write.
        if (!pending_)
            idle_.notify_all();
    }
}
