/*
 * Reads a file block by block, testing the path before the open and the opened file after it, and
 * turns a failure into an Error naming the file.
 */
#include "storage/file_bytes.h"

#include "storage/file_error.h"
#include "storage/native_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace polozkar {

std::string readFileBytes(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // Some systems open a folder for reading without complaint.
    if (std::filesystem::is_directory(status))
        throw fileReadError(file, std::make_error_code(std::errc::is_a_directory));
    // A pipe would wait for a writer, a device might never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw notAFileError(file, "precist");
    errno = 0;
    std::FILE* in = openFileForReading(file);
    if (in == nullptr)
        throw fileReadError(file, lastSystemError());
    // The path may have come to name something else since the check above, so the open file itself
    // is tested.
    if (!isRegularFile(in)) {
        std::fclose(in);
        throw notAFileError(file, "precist");
    }

    std::string bytes;
    // The size only saves reallocations; the loop reads to the end even if it is unknown or
    // outdated.
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    std::size_t got = 0;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    // Taken before fclose, which may change errno.
    std::error_code cause = std::ferror(in) ? lastSystemError() : std::error_code();
    std::fclose(in);
    if (cause)
        throw fileReadError(file, cause);
    return bytes;
}

} // namespace polozkar
