#include "storage/native_file.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace polozkar {

// The exclusive create goes through open() with O_EXCL rather than fopen's "x" mode, which
// older C runtimes on Windows do not know.

#ifdef _WIN32

std::FILE* openFileForReading(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"rb");
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    int fd = _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        int cause = errno;
        _close(fd);
        errno = cause;
    }
    return file;
}

bool writeDenied(const std::filesystem::path& path) {
    errno = 0;
    return _waccess(path.c_str(), 2) != 0 && errno == EACCES;
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

#else

std::FILE* openFileForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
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

#endif

} // namespace polozkar
