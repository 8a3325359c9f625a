#pragma once

#include "platform/Shell.h"

#include <QUrl>

class ProgramFolder;

class QtShell final : public Shell {
public:
    // Programs are started from the given folder, which must outlive the shell.
    explicit QtShell(const ProgramFolder& programs);

    bool openDocument(const std::string& pathOrUrl) override;
    bool startProgram(const std::string& programName, const QStringList& args = {}) override;

private:
    const ProgramFolder& programs_;
};

// The address openDocument opens: http, https, ftp, mailto and file
// addresses as they are, anything else as a local path (relative to the
// working folder). Empty text gives an empty QUrl.
QUrl documentUrl(const std::string& pathOrUrl);
