#include "storage/native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <sys/stat.h>
#include <windows.h>

namespace polozkar {

// Wide-character calls, so that any file name opens whatever the ANSI code page.

std::FILE* openFileForReading(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"rb");
}

bool isRegularFile(std::FILE* file) {
    auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK;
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

bool folderWriteProtected(const std::filesystem::path&) {
    return false;
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

namespace {

// The wide text in the ANSI code page; nothing when a character has no place in it.
std::optional<std::string> ansiText(const std::wstring& wide) {
    if (wide.empty())
        return std::nullopt;
    // A UTF-8 code page (Windows 10's option) spells everything, and refuses the flags.
    const bool utf8 = GetACP() == CP_UTF8;
    BOOL lossy = FALSE;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL* lossyOut = utf8 ? nullptr : &lossy;
    const int size = static_cast<int>(wide.size());
    int n = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, lossyOut);
    if (n <= 0 || lossy)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, text.data(), n, nullptr, lossyOut);
    if (lossy)
        return std::nullopt;
    return text;
}

} // namespace

std::string narrowPathName(const std::filesystem::path& path) {
    if (auto text = ansiText(path.native()))
        return *text;
    // Short names are ASCII, where the volume keeps them at all.
    std::wstring shortName(MAX_PATH, L'\0');
    DWORD n = GetShortPathNameW(path.c_str(), shortName.data(), MAX_PATH);
    if (n > MAX_PATH) {
        shortName.resize(n);
        n = GetShortPathNameW(path.c_str(), shortName.data(), n);
    }
    if (n == 0 || n > shortName.size())
        return {};
    shortName.resize(n);
    return ansiText(shortName).value_or(std::string());
}

} // namespace polozkar
