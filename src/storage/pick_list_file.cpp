#include "storage/pick_list_file.h"

#include "core/text_util.h"
#include "storage/atomic_file.h"
#include "storage/cp1250.h"
#include "storage/file_bytes.h"
#include "storage/file_lines.h"
#include "storage/path_text.h"
#include "storage/text_losses.h"

namespace polozkar {

std::string pickListBytes(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (item.find_first_of("\r\n") == std::string::npos) {
            if (trimSpaces(item).empty())
                continue;
            text += item;
        } else {
            // A line break would split the item in two; one of line breaks alone is blank.
            const std::string blanked = lineBreaksAsBlanks(item);
            if (trimSpaces(blanked).empty())
                continue;
            text += blanked;
        }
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

namespace {

// A lone LF ends an item as CR LF does: hand-edited lists often have LF line ends, and no
// item the program writes holds a line break.
std::vector<std::string> itemsOfText(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            text[i] = '\r';
    std::vector<std::string> items;
    for (std::string_view line : splitFileLines(text))
        if (!trimSpaces(line).empty())
            items.emplace_back(line);
    return items;
}

} // namespace

std::vector<std::string> pickListFromBytes(std::string_view bytes) {
    return itemsOfText(cp1250ToUtf8(bytes));
}

std::vector<std::string> pickListFromForeignBytes(std::string_view bytes, ForeignText kind) {
    std::optional<std::string> text = foreignTextAsUtf8(bytes, kind);
    if (!text)
        return {};
    return itemsOfText(std::move(*text));
}

bool hasLoneLineFeed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return true;
    return false;
}

Error foreignPickListError(const std::filesystem::path& file, ForeignText kind) {
    const std::string name = pathToUtf8(file);
    const std::string what = kind == ForeignText::Binary
                                 ? "neni text (obsahuje bajt 0), nic se nenacetlo"
                                 : "neni text ve Windows-1250, ale v " +
                                       std::string(foreignTextName(kind)) + "; polozky se nacetly";
    return Error(errc::BadFileFormat,
                 "Soubor " + name + " " + what + "; soubor se neprepise, dokud seznam nezmenite");
}

} // namespace polozkar
