#include "core/read_back_text.h"

#include "core/regional_number.h"

namespace polozkar {

namespace {
std::string line(std::string_view head, std::string_view value) {
    std::string out(head);
    out += value;
    out += "\r\n";
    return out;
}
} // namespace

std::string ReadBackText::number(double value) const {
    return regionalNumber(value, m_separator);
}

std::string ReadBackText::rounded(double value) const {
    return regionalNumberRounded(value, m_separator);
}

std::string ReadBackText::thickness(double lineWidth) const {
    return line("/tlouska_cary =", number(lineWidth));
}

std::string ReadBackText::fontName(std::string_view name) const {
    return line("/fontname;", name);
}

std::string ReadBackText::fontSize(double size) const {
    return line("/fontsize;", number(size));
}

std::string ReadBackText::cellText(std::string_view text) const {
    return line("/text;", text);
}

std::string ReadBackText::columns(long count) const {
    return line("/sloupcu;", std::to_string(count));
}

std::string ReadBackText::rows(long count) const {
    return line("/radek;", std::to_string(count));
}

std::string ReadBackText::widths(std::span<const double> columnWidths) const {
    std::string values;
    for (double width : columnWidths)
        values += ";" + rounded(width);
    return line("/sirka", values);
}

std::string ReadBackText::row1Height(double height) const {
    return line("/vyska1;", rounded(height));
}

std::string ReadBackText::row2Height(double height) const {
    return line("/vyska2;", rounded(height));
}

std::string ReadBackText::headers(std::span<const std::string> headerTexts) const {
    std::string values;
    for (const std::string& text : headerTexts)
        values += ";" + text;
    return line("/hlavicka", values);
}

std::string ReadBackText::position(double x, double y) const {
    return line("/pozice;", number(x) + ";" + number(y));
}

std::string ReadBackText::anchorPoint(double code) const {
    return line("/AnchorPoint;", number(code));
}

} // namespace polozkar
