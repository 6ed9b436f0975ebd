#include "core/parameter_text.h"

#include "core/error.h"
#include "core/number_text.h"
#include "core/text_util.h"

#include <vector>

namespace polozkar {

const std::string& defaultParameterText() {
    static const std::string text =
        "/tlouska_cary;2 \r\n"
        "/pozice;100;100\r\n"
        "/razeni;1;0;2;5;4;6;3\r\n"
        "/sirka;13.88;43.67;15.76;37.51;34.61;31.53;14.68\r\n"
        "/vyska1;4.9\r\n"
        "/vyska2;6.8\r\n"
        "/hlavicka;Pozice;nazev;Kusu;Ciste rozmery;Material;Poznamka;List\r\n"
        "/volny;5\r\n"
        "-/fontname;Arial (TrueType)\r\n"
        "/fontsize1;2.5\r\n"
        "/fontsize2;3\r\n"
        "/sirka1;13.88;43.67;15.76;37.51;34.61;44.6;14.68\r\n";
    return text;
}

namespace {

// One key line: its fields (field 0 is the key) and its 1-based line number.
struct KeyLine {
    const std::vector<std::string_view>& fields;
    std::size_t number;

    std::string_view key() const { return fields[0]; }

    // Throws error 9 unless the line has at least count values.
    void need(std::size_t count) const {
        if (fields.size() - 1 < count)
            throw Error(errc::SubscriptOutOfRange, "Radek " + std::to_string(number) +
                                                       " parametru tabulky (" + std::string(key()) +
                                                       "): pocet hodnot " +
                                                       std::to_string(fields.size() - 1) +
                                                       ", potreba " + std::to_string(count));
    }

    std::string_view value(std::size_t i) const {
        need(i);
        return fields[i];
    }

    LayoutEntries entries() const {
        need(LayoutColumns);
        LayoutEntries out;
        for (std::size_t j = 0; j < LayoutColumns; ++j)
            out[j] = std::string(fields[j + 1]);
        return out;
    }

    LayoutSizes sizes() const {
        need(LayoutColumns);
        LayoutSizes out;
        for (std::size_t j = 0; j < LayoutColumns; ++j)
            out[j] = parameterNumber(fields[j + 1]);
        return out;
    }

    std::string text() const { return std::string(value(1)); }
    double number1() const { return parameterNumber(value(1)); }
};

using Apply = void (*)(TableLayout&, const KeyLine&);

struct Key {
    std::string_view name;
    Apply apply;
};

// The keys in the order a line's key is tried; the width key stands in the fourth place.
const Key* findKey(std::string_view name, WidthKey widthKey) {
    static const Key widthKeys[] = {
        {"/sirka", [](TableLayout& l, const KeyLine& k) { l.widths = k.sizes(); }},
        {"/sirka1", [](TableLayout& l, const KeyLine& k) { l.widths = k.sizes(); }},
    };
    static const Key before[] = {
        {"/razeni",
         [](TableLayout& l, const KeyLine& k) {
             l.columnMap = k.entries();
             l.columnMapLine = k.number;
         }},
        {"/vyska1", [](TableLayout& l, const KeyLine& k) { l.row1Height = k.number1(); }},
        {"/vyska2", [](TableLayout& l, const KeyLine& k) { l.otherRowHeight = k.number1(); }},
    };
    static const Key after[] = {
        {"/hlavicka", [](TableLayout& l, const KeyLine& k) { l.headers = k.entries(); }},
        {"/pozice",
         [](TableLayout& l, const KeyLine& k) {
             k.need(2);
             l.x = parameterNumber(k.value(1));
             l.y = parameterNumber(k.value(2));
         }},
        {"/volny", [](TableLayout& l, const KeyLine& k) { l.freeRows = k.number1(); }},
        {"/fontname", [](TableLayout& l, const KeyLine& k) { l.fontName = k.text(); }},
        {"/fontsize1", [](TableLayout& l, const KeyLine& k) { l.headerFontSize = k.number1(); }},
        {"/fontsize2", [](TableLayout& l, const KeyLine& k) { l.bodyFontSize = k.number1(); }},
        {"/tlouska_cary", [](TableLayout& l, const KeyLine& k) { l.lineThickness = k.number1(); }},
        {"/AnchorPoint", [](TableLayout& l, const KeyLine& k) { l.anchorPoint = k.number1(); }},
    };
    for (const Key& key : before)
        if (key.name == name)
            return &key;
    const Key& width = widthKeys[widthKey == WidthKey::FullTable ? 0 : 1];
    if (width.name == name)
        return &width;
    for (const Key& key : after)
        if (key.name == name)
            return &key;
    return nullptr;
}

} // namespace

TableLayout parseTableLayout(std::string_view text, WidthKey widthKey) {
    TableLayout layout;
    std::vector<std::string_view> fields;
    std::size_t number = 0;
    for (std::string_view line : splitView(text, "\r\n")) {
        ++number;
        splitInto(line, ";", fields);
        if (fields.size() < 2)
            continue;
        if (const Key* key = findKey(fields[0], widthKey))
            key->apply(layout, KeyLine{fields, number});
    }
    return layout;
}

} // namespace polozkar
