#pragma once

// The updater's one window: shows the run's connection state, the sliding
// progress picture, the byte counts and the stage, and at the end offers to
// restart ORBA.

#include "renovo/UpdateRun.h"
#include "renovo/update/Installer.h"

#include <QWidget>

#include <utility>

struct Platform;
class QLabel;
class QPushButton;

class frmZidaRe final : public QWidget {
public:
    // The run downloads from `server` into the platform's program folder.
    // `beforeInstallStep` is for tests that stop the install at a step.
    frmZidaRe(Platform& platform, const std::string& server, std::int64_t ownVersion,
              update::StepHook beforeInstallStep = {});
    ~frmZidaRe() override;

    // Shows the window, then starts the update.
    void startUpdate();

    QLabel* lblConnection = nullptr;
    QWidget* picVolume = nullptr;
    QLabel* imgProgress = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdRestart = nullptr;

    const renovo::UpdateRun& run() const { return run_; }
    // Only tests decide whether the folder may be changed (root may change any).
    void setFolderCheck(renovo::UpdateRun::FolderCheck check) { run_.setFolderCheck(std::move(check)); }

private:
    void showRun();
    void placeControls();
    void cmdRestart_Click();

    Platform& platform_;
    renovo::UpdateRun run_;
};
