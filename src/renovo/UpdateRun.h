#pragma once

// One run of the updater, without a window: fetches and checks the signed
// update list, downloads the three programs in order, checks each against
// the list, and only when all three are good hands them to the installer.
// Whatever fails, the run stops there and the programs stay as they were.
// The window shows the texts this class keeps and redraws on `changed`.

#include "platform/Downloader.h"
#include "renovo/update/Installer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace renovo {

// major x 1000000 + minor x 100: the version number of this build.
std::int64_t ownVersionNumber();

class UpdateRun final {
public:
    struct Config {
        std::string folder;    // the program folder: programs and update-key.pub
        std::string server;    // "https://orba.example.org", no trailing slash
        std::int64_t ownVersion = 0;
        // Handed to the install; only tests set it (to stop at a step).
        update::StepHook beforeInstallStep;
    };

    enum class State { Idle, Working, Complete, Failed };

    // The sliding picture's left offset at the start of each stage.
    static constexpr int kPictureStart = 15;
    // The track's width less the picture's: where it stands at 100%.
    static constexpr int kPictureTravel = 2790;

    UpdateRun(Downloader& downloader, Config config);
    ~UpdateRun();
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

    // Puts an interrupted earlier update right, then starts this one, unless
    // this user may not change the program folder: then the run fails at
    // once, before anything is downloaded.
    void start();

    // Whether this user may install into the folder: update::checkWritable
    // unless a test decides (root may change any folder).
    using FolderCheck = std::function<quizfile::Status(const std::string& folder)>;
    void setFolderCheck(FolderCheck check) { checkFolder_ = std::move(check); }

    State state() const { return state_; }
    const std::string& connection() const { return connection_; } // lblConnection
    const std::string& status() const { return status_; }         // lblStatus
    const std::string& progress() const { return progress_; }     // lblProgress
    int pictureOffset() const { return pictureOffset_; }          // imgProgress, twips
    // Why the run failed, in one sentence; empty unless Failed.
    const std::string& failure() const { return failure_; }

    // Called after every change of what the window shows.
    std::function<void()> changed;

    // The progress line and the picture's offset for a report.
    static std::string progressText(std::int64_t received, std::int64_t total);
    static int offsetFor(std::int64_t received, std::int64_t total);

private:
    void fetch(const std::string& serverPath, bool showProgress, std::function<void(const DownloadResult&)> then);
    void onManifest(const DownloadResult& result);
    void onSignature(const DownloadResult& result);
    void startStage(std::size_t stage);
    void onProgram(std::size_t stage, const DownloadResult& result);
    void fail(std::string why);
    void notify();

    Downloader& downloader_;
    Config config_;
    FolderCheck checkFolder_;
    State state_ = State::Idle;
    std::string connection_;
    std::string status_;
    std::string progress_;
    int pictureOffset_ = kPictureStart;
    std::string failure_;

    std::string manifestText_;
    struct Checked;
    std::unique_ptr<Checked> checked_;
    std::map<std::string, std::string> newPrograms_;
    // Callbacks that arrive after the run is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace renovo
