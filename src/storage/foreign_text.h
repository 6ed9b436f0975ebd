#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// A file meant to hold Windows-1250 text that holds something else: what an editor saved in
// another encoding (Notepad's "Unicode" is UTF-16, its default today is UTF-8), or no text.
enum class ForeignText {
    None,    // reads as Windows-1250 text
    Utf8,    // UTF-8, with or without a byte-order mark, with characters beyond ASCII
    Utf16LE, // with its byte-order mark
    Utf16BE,
    Binary, // NUL bytes: no text at all
};

ForeignText foreignTextKind(std::string_view bytes);

// What the kind is called in a message: "UTF-8", "UTF-16", "binarni data".
std::string_view foreignTextName(ForeignText kind);

// The text of a UTF-8 or UTF-16 file in UTF-8, without its byte-order mark; none for the
// other kinds.
std::optional<std::string> foreignTextAsUtf8(std::string_view bytes, ForeignText kind);

} // namespace polozkar
