#include "storage/pick_list_file.h"

#include "core/text_util.h"
#include "storage/atomic_file.h"
#include "storage/cp1250.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"

namespace polozkar {

std::string pickListBytes(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (trimSpaces(item).empty())
            continue;
        text += item;
        text += "\r\n";
    }
    return utf8ToCp1250(text);
}

void writePickList(const std::filesystem::path& file, const std::vector<std::string>& items) {
    writeFileAtomically(file, pickListBytes(items));
}

std::vector<std::string> readPickList(const std::filesystem::path& file) {
    return pickListFromBytes(readFileBytes(file));
}

std::vector<std::string> pickListFromBytes(std::string_view bytes) {
    std::string text = cp1250ToUtf8(bytes);
    std::vector<std::string> items;
    for (std::string_view line : splitFileLines(text))
        if (!trimSpaces(line).empty())
            items.emplace_back(line);
    return items;
}

} // namespace polozkar
