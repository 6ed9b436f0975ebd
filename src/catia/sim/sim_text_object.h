#pragma once

#include "catia/sim/session_json.h"
#include "catia/sim/sim_defaults.h"
#include "catia/sim/sim_object.h"

#include <string>

namespace polozkar::catia::sim {

// A drawing text of a view, or the text of a table cell.
class SimTextObject : public SimClass<SimTextObject> {
public:
    static constexpr std::string_view kTypeName = "DrawingText";
    static const MemberTable<SimTextObject>& members();

    SimTextObject(SimContext& context, bool cell) : SimClass(context), isCell(cell) {}

    // A text of a view in the session file, and back.
    static std::shared_ptr<SimTextObject> read(const SessionInput& in, const Json& j,
                                               const std::string& path);
    Json toJson() const;
    // A cell: its text alone, or an object with the font; written back always as an object.
    void readCell(const SessionInput& in, const Json& j, const std::string& path);
    Json cellJson() const;

    bool isCell;
    std::string text;
    std::string fontName{kDefaultFontName};
    double fontSize = kDefaultFontSize;
    double x = 0.0;
    double y = 0.0;

private:
    void readFont(const SessionInput& in, const Json& j, const std::string& path);
};

} // namespace polozkar::catia::sim
