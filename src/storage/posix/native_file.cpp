#include "storage/native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace polozkar {

std::FILE* openFileForReading(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Back to blocking reads: they are what a regular file gets anyway.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        int cause = errno;
        close(fd);
        errno = cause;
    }
    return file;
}

bool isRegularFile(std::FILE* file) {
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}

bool folderWriteProtected(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(folder, ec);
    return std::filesystem::is_directory(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        int cause = errno;
        close(fd);
        errno = cause;
    }
    return file;
}

bool writeDenied(const std::filesystem::path& path) {
    errno = 0;
    // The effective user's rights are those that open() would apply.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

std::string narrowPathName(const std::filesystem::path& path) {
    return path.string();
}

} // namespace polozkar
