#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace polozkar {

// The lines of the read-back text, each ended by CR LF, one method per line in the order the
// lines follow each other. Numbers are written in the system's regional form, whose decimal
// separator the caller gives; widths and heights rounded to two places first.
class ReadBackText {
public:
    explicit ReadBackText(std::string decimalSeparator)
        : m_separator(std::move(decimalSeparator)) {}

    std::string thickness(double lineWidth) const;                       // "/tlouska_cary =..."
    std::string fontName(std::string_view name) const;                   // "/fontname;..."
    std::string fontSize(double size) const;                             // "/fontsize;..."
    std::string cellText(std::string_view text) const;                   // "/text;..."
    std::string columns(long count) const;                               // "/sloupcu;..."
    std::string rows(long count) const;                                  // "/radek;..."
    std::string widths(std::span<const double> columnWidths) const;      // "/sirka;...;..."
    std::string row1Height(double height) const;                         // "/vyska1;..."
    std::string row2Height(double height) const;                         // "/vyska2;..."
    std::string headers(std::span<const std::string> headerTexts) const; // "/hlavicka;...;..."
    std::string position(double x, double y) const;                      // "/pozice;x;y"
    std::string anchorPoint(double code) const;                          // "/AnchorPoint;..."

private:
    std::string number(double value) const;
    std::string rounded(double value) const;

    std::string m_separator;
};

} // namespace polozkar
