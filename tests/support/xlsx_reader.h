#pragma once

// A reader of just enough of an XLSX workbook to check what the program wrote: the cells of
// its first worksheet with their kind, the texts resolved from the shared strings.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unzip.h>
#include <vector>

namespace polozkar::test {

struct XlsxCell {
    bool isNumber = false;
    std::string value; // the text, or the number as the file writes it
    bool operator==(const XlsxCell&) const = default;
};

// The file of the archive as bytes; throws when it is missing.
inline std::string zipEntry(const std::filesystem::path& archive, const std::string& name) {
    unzFile zip = unzOpen64(archive.string().c_str());
    if (zip == nullptr)
        throw std::runtime_error("not a zip archive: " + archive.string());
    std::string bytes;
    bool found = unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK;
    if (found) {
        char buffer[4096];
        for (int n; (n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    if (!found)
        throw std::runtime_error("no " + name + " in " + archive.string());
    return bytes;
}

inline std::string xmlUnescape(std::string_view text) {
    static const std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : entities) {
            if (text.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

// The text between the start tag of element and its end tag, from pos on; npos when none.
inline std::string_view elementText(std::string_view xml, std::string_view element,
                                    std::size_t& pos) {
    const std::string open = "<" + std::string(element);
    std::size_t start = xml.find(open, pos);
    while (start != std::string_view::npos && xml[start + open.size()] != '>' &&
           xml[start + open.size()] != ' ')
        start = xml.find(open, start + 1);
    if (start == std::string_view::npos) {
        pos = std::string_view::npos;
        return {};
    }
    std::size_t contentStart = xml.find('>', start) + 1;
    if (xml[contentStart - 2] == '/') {
        pos = contentStart;
        return xml.substr(start, contentStart - start); // empty element: its tag
    }
    const std::string close = "</" + std::string(element) + ">";
    std::size_t end = xml.find(close, contentStart);
    pos = end + close.size();
    return xml.substr(start, end - start);
}

inline std::string attribute(std::string_view element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    std::size_t start = element.find(key);
    if (start == std::string_view::npos || start > element.find('>'))
        return {};
    start += key.size();
    return std::string(element.substr(start, element.find('"', start) - start));
}

inline std::string innerText(std::string_view element) {
    std::size_t start = element.find('>');
    return start == std::string_view::npos ? std::string() : std::string(element.substr(start + 1));
}

// Cells of the first worksheet by their reference ("A1").
inline std::map<std::string, XlsxCell> readXlsxCells(const std::filesystem::path& workbook) {
    std::vector<std::string> strings;
    const std::string shared = zipEntry(workbook, "xl/sharedStrings.xml");
    for (std::size_t pos = 0;;) {
        std::string_view item = elementText(shared, "si", pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t at = 0;
        strings.push_back(xmlUnescape(innerText(elementText(innerText(item), "t", at))));
    }
    std::map<std::string, XlsxCell> cells;
    const std::string sheet = zipEntry(workbook, "xl/worksheets/sheet1.xml");
    for (std::size_t pos = 0;;) {
        std::string_view cell = elementText(sheet, "c", pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t at = 0;
        std::string value = innerText(elementText(innerText(cell), "v", at));
        if (attribute(cell, "t") == "s")
            cells[attribute(cell, "r")] = {false, strings.at(std::stoul(value))};
        else
            cells[attribute(cell, "r")] = {true, value};
    }
    return cells;
}

} // namespace polozkar::test
