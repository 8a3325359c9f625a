#pragma once

// Files of a test's own folder, read and written byte for byte.

#include <string>
#include <string_view>

// The whole file, or "" when it cannot be read.
std::string readAll(const std::string& path);

void writeAll(const std::string& path, std::string_view bytes);

// Writes dir/name and returns its path.
std::string writeFile(const std::string& dir, const std::string& name, std::string_view bytes);
