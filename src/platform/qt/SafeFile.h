#pragma once

// Reading and writing whole files. Writes go to a temporary file that
// replaces the old one only once everything is on disk, so a crash or a full
// disk never leaves half a file behind. Only where the folder does not let a
// temporary file be made is the file written in place.

#include "quizfile/Result.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

class QFileDevice;

inline constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

inline constexpr std::string_view kDiskFullMessage = "The disk is full.";

inline constexpr std::string_view kNotOrdinaryFileMessage = "This is a device or a pipe, not an ordinary file.";

// Reading waits for nothing: anything but an ordinary file (a pipe, a device)
// is refused before it is opened, unless the caller reads pipes on purpose
// (a password handed over by another program).
enum class FileKinds { OrdinaryOnly, PipesToo };

inline constexpr std::string_view kTooLargeMessage = "The file is too large.";

// A file longer than maxBytes is refused with kTooLargeMessage and never read
// whole, so a hostile file cannot fill the memory.
quizfile::Result<std::string> readFileBytes(const std::string& path, FileKinds kinds = FileKinds::OrdinaryOnly,
                                            std::size_t maxBytes = kNoSizeLimit);
quizfile::Status writeFileSafely(const std::string& path, std::string_view bytes);

// Writes all bytes to a device opened unbuffered, so that the system's
// reason for a failure is still known: a full disk (or quota) is reported as
// kDiskFullMessage rather than in the system's words.
quizfile::Status writeAllTo(QFileDevice& file, std::string_view bytes);
