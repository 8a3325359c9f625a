/*
 * Runs one update as a chain of download callbacks. start recovers the folder, checks it and
 * fetches the manifest; the manifest's signature follows. The signature is checked against the
 * local key file, then the manifest is parsed and its version checked. Each program is then
 * downloaded in stage order and matched to its manifest entry. Only after the last stage are all
 * programs installed together. Every failure goes through fail, which clears the downloaded
 * programs. Each callback is dropped once the run is destroyed or no longer Working, and notify
 * follows every change the window shows.
 */
#include "renovo/UpdateRun.h"

#include "quizfile/Numbers.h"
#include "renovo/update/Installer.h"
#include "renovo/update/Manifest.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <utility>

namespace renovo {

namespace {

constexpr const char* kConnecting = "connecting . . .";
constexpr const char* kInProgress = "Update in progress.";
constexpr const char* kComplete = "Update complete.";
constexpr const char* kFailed = "The update could not be completed; nothing was changed.";

// What lblStatus reads while each program downloads, in the installer's order.
constexpr std::array<const char*, 3> kStageTexts{
    "Updating ORBA to latest version.",
    "Updating Skrib to latest version.",
    "Updating ORBA Updater.",
};
constexpr const char* kManifestPath = "/update-manifest.txt";
constexpr const char* kSignaturePath = "/update-manifest.txt.sig";
constexpr const char* kKeyFile = "update-key.pub";

// The key is 32 bytes; anything much longer is not a key file.
constexpr std::streamsize kKeyFileLimit = 4096;

// Reads at most one byte more than the limit, and gcount trims the buffer to what was read. A file
// that cannot be opened returns false; an empty file returns true with empty bytes.
bool readSmallFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(kKeyFileLimit + 1, '\0');
    in.read(bytes.data(), kKeyFileLimit + 1);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

} // namespace

std::int64_t ownVersionNumber()
{
    // Major 3 and minor 2 give 3000200.
    return std::int64_t{ORBA_VERSION_MAJOR} * 1000000 + std::int64_t{ORBA_VERSION_MINOR} * 100;
}

// Holds the manifest once its signature, parsing and version have been checked; onProgram reads
// it.
struct UpdateRun::Checked {
    update::Manifest manifest;
};

UpdateRun::UpdateRun(Downloader& downloader, Config config)
    : downloader_(downloader)
    , config_(std::move(config))
    , connection_(kConnecting)
    , status_(kStageTexts[0])
    , progress_(kStageTexts[0])
{
}

// Defined here, where Checked is complete, because unique_ptr needs the full type to destroy it.
UpdateRun::~UpdateRun() = default;

std::string UpdateRun::progressText(std::int64_t received, std::int64_t total)
{
    // 512 of 2048 reads "512 of 2048 = 25%". Halves go to the even neighbour, so 1 of 8 shows 12%.
    // The fetch progress callback skips totals of 0 or less before calling this.
    const long long percent = quizfile::roundHalfEven(static_cast<double>(received) * 100 / static_cast<double>(total));
    return std::to_string(received) + " of " + std::to_string(total) + " = " + std::to_string(percent) + "%";
}

int UpdateRun::offsetFor(std::int64_t received, std::int64_t total)
{
    // Received is clamped to 0..total so that the picture never passes its track: 1024 of 2048
    // gives 1395.
    const std::int64_t shown = std::clamp<std::int64_t>(received, 0, total);
    return static_cast<int>(
        quizfile::roundHalfEven(static_cast<double>(shown) * kPictureTravel / static_cast<double>(total)));
}

void UpdateRun::start()
{
    if (state_ != State::Idle)
        return;
    // Recovery runs before the folder check and before anything is downloaded.
    update::recover(config_.folder);
    const quizfile::Status mayInstall =
        checkFolder_ ? checkFolder_(config_.folder) : update::checkWritable(config_.folder);
    if (!mayInstall) {
        // Nothing is being updated, so no stage line may say otherwise.
        status_.clear();
        progress_.clear();
        return fail(mayInstall.error());
    }
    state_ = State::Working;
    connection_ = kConnecting;
    notify();
    fetch(kManifestPath, false, [this](const DownloadResult& r) { onManifest(r); });
    // The downloader may answer inside get; if that answer already ended the run, its final text
    // is kept.
    if (state_ == State::Working) {
        connection_ = kInProgress;
        notify();
    }
}

void UpdateRun::fetch(const std::string& serverPath, bool showProgress, std::function<void(const DownloadResult&)> then)
{
    // Only the weak pointer is captured; alive_ dies with the run, so a late callback finds it
    // expired before it touches this.
    std::weak_ptr<bool> alive = alive_;
    Downloader::Progress progress;
    // Without progress, an empty Progress function is passed.
    if (showProgress) {
        progress = [this, alive](std::int64_t received, std::int64_t total) {
            if (alive.expired() || state_ != State::Working || total <= 0)
                return;
            progress_ = progressText(received, total);
            pictureOffset_ = offsetFor(received, total);
            notify();
        };
    }
    downloader_.get(config_.server + serverPath, std::move(progress),
                    [this, alive, then = std::move(then)](const DownloadResult& result) {
                        if (alive.expired() || state_ != State::Working)
                            return;
                        then(result);
                    });
}

void UpdateRun::onManifest(const DownloadResult& result)
{
    if (!result.ok)
        return fail("The update list could not be downloaded: " + result.error);
    // Kept until the signature arrives, because the signature is checked over this exact text.
    manifestText_ = result.body;
    fetch(kSignaturePath, false, [this](const DownloadResult& r) { onSignature(r); });
}

void UpdateRun::onSignature(const DownloadResult& result)
{
    if (!result.ok)
        return fail("The signature of the update list could not be downloaded: " + result.error);
    std::string key;
    if (!readSmallFile(config_.folder + "/" + kKeyFile, key))
        return fail(std::string("The key file \"") + kKeyFile + "\" is missing beside the programs.");
    if (!update::signatureValid(manifestText_, result.body, key))
        return fail("The update list is not signed with this installation's key.");
    auto parsed = update::parseManifest(manifestText_);
    if (!parsed)
        return fail("The update list is not valid: " + parsed.error());
    // The offered version must be strictly newer; an equal version fails too.
    if (parsed.value().version <= config_.ownVersion) {
        return fail("The server offers version " + std::to_string(parsed.value().version) +
                    ", which is not newer than this one (" + std::to_string(config_.ownVersion) + ").");
    }
    checked_ = std::make_unique<Checked>(Checked{std::move(parsed.value())});
    startStage(0);
}

void UpdateRun::startStage(std::size_t stage)
{
    status_ = kStageTexts[stage];
    // Each stage's picture starts again from the left.
    pictureOffset_ = kPictureStart;
    notify();
    fetch(std::string(update::kPrograms[stage].serverPath), true,
          [this, stage](const DownloadResult& r) { onProgram(stage, r); });
}

void UpdateRun::onProgram(std::size_t stage, const DownloadResult& result)
{
    const update::Program& program = update::kPrograms[stage];
    const std::string path(program.serverPath);
    if (!result.ok)
        return fail(path + " could not be downloaded: " + result.error);
    const auto& entries = checked_->manifest.programs;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&path](const update::ProgramEntry& e) { return e.serverPath == path; });
    if (entry == entries.end())
        return fail("The update list names no " + path + ".");
    if (!update::matches(*entry, result.body))
        return fail("The downloaded " + path + " is not the one the update list names.");
    // Kept under the program's file name until every stage has downloaded.
    newPrograms_[std::string(program.fileName)] = result.body;

    // Later stages run before anything is installed, so a failure in any stage leaves the folder
    // unchanged.
    if (stage + 1 < update::kPrograms.size())
        return startStage(stage + 1);

    const quizfile::Status installed = config_.beforeInstallStep
                                           ? update::install(config_.folder, newPrograms_, config_.beforeInstallStep)
                                           : update::install(config_.folder, newPrograms_);
    // Cleared whether or not the install worked, so the downloaded bytes are not kept afterwards.
    newPrograms_.clear();
    if (!installed)
        return fail("The new programs could not be installed: " + installed.error());
    state_ = State::Complete;
    connection_ = kComplete;
    notify();
}

void UpdateRun::fail(std::string why)
{
    // Leaving Working makes any later download callbacks return without acting.
    state_ = State::Failed;
    connection_ = kFailed;
    failure_ = std::move(why);
    newPrograms_.clear();
    notify();
}

void UpdateRun::notify()
{
    // The callback is optional; with none set, changes simply go unreported.
    if (changed)
        changed();
}

} // namespace renovo
