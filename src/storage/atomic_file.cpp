#include "storage/atomic_file.h"

#include "core/error.h"
#include "storage/file_error.h"
#include "storage/native_file.h"
#include "storage/path_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace polozkar {

namespace fs = std::filesystem;

namespace {

std::string randomTag() {
    // One user-interface thread writes files, so one engine serves.
    static std::mt19937_64 engine{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::uint64_t value = engine();
    std::string tag(12, '0');
    for (char& c : tag) {
        c = digits[value & 0xF];
        value >>= 4;
    }
    return tag;
}

// The target's name in the temporary's, shortened where the whole would exceed the 255
// bytes that file systems allow in a name. Counted in UTF-8, never fewer than the UTF-16 units
// of Windows' own limit, and what Wine's host file system counts.
std::string nameInTemporary(const fs::path& target) {
    constexpr std::size_t mostInName = 255;
    constexpr std::size_t added = 1 + 1 + 12 + 4; // ".", ".", the tag, ".tmp"
    std::string name = pathToUtf8(target.filename());
    if (name.size() + added <= mostInName)
        return name;
    // 32 characters take at most 128 bytes in UTF-8 and 64 units in UTF-16.
    std::size_t end = 0;
    for (int characters = 0; characters < 32 && end < name.size(); ++characters)
        do
            ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80);
    return name.substr(0, end);
}

// A fresh file beside the target; the random part keeps two writers of one target apart.
std::FILE* createTemporaryFile(const fs::path& target, fs::path& temporary) {
    const std::string targetName = nameInTemporary(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + targetName + "." + randomTag() + ".tmp";
        temporary = target.parent_path() / utf8ToPath(name);
        errno = 0;
        if (std::FILE* file = createNewFile(temporary))
            return file;
        if (errno != EEXIST)
            throw fileWriteError(target, lastSystemError());
    }
    throw fileWriteError(target, std::make_error_code(std::errc::file_exists));
}

// Writes, flushes and closes; the error code is empty on success.
std::error_code writeAndClose(std::FILE* file, std::string_view bytes) {
    std::error_code cause;
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        cause = lastSystemError();
    else if (!flushToDisk(file))
        cause = lastSystemError();
    errno = 0;
    if (std::fclose(file) != 0 && !cause)
        cause = lastSystemError();
    return cause;
}

// Without a write right for its owner a file is read-only (Windows' read-only attribute
// means the same), also for a user such as root whom the system lets write anything.
bool isWriteProtected(const fs::path& target, fs::perms rights) {
    return (rights & fs::perms::owner_write) == fs::perms::none || writeDenied(target);
}

} // namespace

void refuseWriteProtected(const fs::path& target) {
    std::error_code ec;
    fs::file_status status = fs::status(target, ec);
    if (fs::exists(status) && isWriteProtected(target, status.permissions()))
        throw writeProtectedError(target);
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    if (target.filename().empty())
        throw Error(errc::BadFileName, "Chybne jmeno souboru: " + pathToUtf8(target));
    std::error_code ec;
    fs::file_status old = fs::status(target, ec);
    // Checked here because Windows reports renaming a file over a folder as access denied.
    if (fs::is_directory(old))
        throw fileWriteError(target, std::make_error_code(std::errc::is_a_directory));
    // The rename would replace a read-only file on most systems; opening it would not.
    if (fs::exists(old) && isWriteProtected(target, old.permissions()))
        throw writeProtectedError(target);
    // The rename would put a file in place of a pipe or a device.
    if (fs::exists(old) && !fs::is_regular_file(old))
        throw notAFileError(target, "zapsat");

    if (folderWriteProtected(target.parent_path().empty() ? fs::path(".") : target.parent_path()))
        throw fileWriteError(target, std::make_error_code(std::errc::permission_denied));

    fs::path temporary;
    std::FILE* file = createTemporaryFile(target, temporary);
    if (std::error_code cause = writeAndClose(file, bytes)) {
        fs::remove(temporary, ec);
        throw fileWriteError(target, cause);
    }
    // The new file is created with default rights; keep those the user gave the old one.
    if (fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fileWriteError(target, ec);
    }
}

} // namespace polozkar
