#include "storage/native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace polozkar {

// Wide-character calls, so that any file name opens whatever the ANSI code page.

std::FILE* openFileForReading(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"rb");
}

// The exclusive create goes through _wopen() with _O_EXCL rather than fopen's "x" mode, which
// older C runtimes do not know.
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

} // namespace polozkar
