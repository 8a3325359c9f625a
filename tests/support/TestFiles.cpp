/*
 * Reads and writes whole files in binary mode, so no newline translation alters the bytes, and
 * joins a folder and file name with a forward slash.
 */
#include "support/TestFiles.h"

#include <fstream>
#include <iterator>

std::string readAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string writeFile(const std::string& dir, const std::string& name, std::string_view bytes)
{
    const std::string path = dir + "/" + name;
    writeAll(path, bytes);
    return path;
}
