/*
 * Gives a storage test its own folder on the real disk and plain byte access to files in it. The
 * folder lives exactly as long as its TempFolder object, so paths taken from it must not be used
 * after that.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        // Two random numbers in the name keep tests running at the same time out of each other's
        // folders.
        m_path = std::filesystem::temp_directory_path() /
                 ("polozkar-storage-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // With the error code a failed removal is ignored; an exception leaving a destructor would
        // end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    // Names of the entries, to see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        // Directory iteration has no set order, so compare the result regardless of order.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

// Binary mode keeps CR LF as stored; a file that cannot be opened reads as empty.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace polozkar::test
