/*
 * Turns the causes of failed file access into Errors with a message for the user. Reading and
 * writing each pick out the causes that need their own answer and leave the rest to commonError,
 * whose last return takes whatever is left. A cause held in errno has to be fetched with
 * lastSystemError before another call changes it.
 */
#include "storage/file_error.h"

#include "storage/path_text.h"

#include <cerrno>

namespace polozkar {

namespace {

// Comparing with an errc goes by meaning, so a system-category code can match as well as a generic
// one.
bool isOneOf(std::error_code ec, std::initializer_list<std::errc> conditions) {
    for (std::errc c : conditions)
        if (ec == c)
            return true;
    return false;
}

bool folderExists(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path and lies in the current folder, which is taken to exist.
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}

// Causes that read and write share.
Error commonError(const std::string& name, std::error_code cause, const char* verb) {
    if (isOneOf(cause, {std::errc::permission_denied, std::errc::operation_not_permitted,
                        std::errc::read_only_file_system}))
        return Error(errc::PermissionDenied,
                     "Soubor " + name + " nelze " + verb + ": pristup odepren");
    if (cause == std::errc::is_a_directory)
        return Error(errc::PathFileAccess, "Soubor " + name + " nelze " + verb + ": je to slozka");
    if (cause == std::errc::not_a_directory)
        return Error(errc::PathNotFound, "Slozka souboru " + name + " neexistuje");
    return Error(errc::PathFileAccess,
                 "Soubor " + name + " nelze " + verb + " (" + cause.message() + ")");
}

} // namespace

Error fileReadError(const std::filesystem::path& file, std::error_code cause) {
    std::string name = pathToUtf8(file);
    // The same cause stands for a missing file and a missing folder, so the folder is looked up to
    // tell them apart.
    if (cause == std::errc::no_such_file_or_directory) {
        if (!folderExists(file))
            return Error(errc::PathNotFound, "Slozka souboru " + name + " neexistuje");
        return Error(errc::FileNotFound, "Soubor " + name + " neexistuje");
    }
    return commonError(name, cause, "precist");
}

Error fileWriteError(const std::filesystem::path& file, std::error_code cause) {
    std::string name = pathToUtf8(file);
    // With the folder present, this cause ends in the general message of commonError.
    if (cause == std::errc::no_such_file_or_directory && !folderExists(file))
        return Error(errc::PathNotFound, "Slozka souboru " + name + " neexistuje");
    if (isOneOf(cause, {std::errc::no_space_on_device, std::errc::file_too_large}))
        return Error(errc::DiskFull, "Soubor " + name + " nelze zapsat: disk je plny");
    return commonError(name, cause, "zapsat");
}

Error writeProtectedError(const std::filesystem::path& file) {
    return Error(errc::PathFileAccess,
                 "Soubor " + pathToUtf8(file) + " nelze zapsat: je chranen proti zapisu");
}

Error notAFileError(const std::filesystem::path& file, const char* verb) {
    return Error(errc::PathFileAccess, "Soubor " + pathToUtf8(file) + " nelze " + verb +
                                           ": neni to obycejny soubor (roura, zarizeni)");
}

std::error_code lastSystemError() {
    int e = errno;
    // A zero errno becomes io_error, since an empty code would read as success where callers test
    // it.
    return e != 0 ? std::error_code(e, std::generic_category())
                  : std::make_error_code(std::errc::io_error);
}

} // namespace polozkar
