#include "catia/sim/sim_text_object.h"

#include "catia/sim/sim_members.h"

#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

namespace {

using Self = SimTextObject;

// Start and length select a part of the text; the simulation keeps one font per text.
void checkRange(const Call& call) {
    wholeArg(call.member, call.args[0], call.decimalSeparator);
    wholeArg(call.member, call.args[1], call.decimalSeparator);
}

} // namespace

const MemberTable<SimTextObject>& SimTextObject::members() {
    static const MemberTable<Self> table{
        getter<Self, &Self::text>("Text"),
        textSetter<Self, &Self::text>("Text"),
        getter<Self, &Self::x>("X"),
        coordinateSetter<Self, &Self::x>("X"),
        getter<Self, &Self::y>("Y"),
        coordinateSetter<Self, &Self::y>("Y"),
        {"GetFontName", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             checkRange(c);
             return t.fontName;
         }},
        {"GetFontSize", MemberKind::Method, 2,
         [](Self& t, const Call& c) -> Value {
             checkRange(c);
             return t.fontSize;
         }},
        {"SetFontName", MemberKind::Method, 3,
         [](Self& t, const Call& c) -> Value {
             checkRange(c);
             t.fontName = textArg(c.member, c.args[2]);
             return {};
         }},
        {"SetFontSize", MemberKind::Method, 3,
         [](Self& t, const Call& c) -> Value {
             checkRange(c);
             t.fontSize = sizeArg(c.member, c.args[2], c.decimalSeparator);
             return {};
         }},
    };
    return table;
}

void SimTextObject::readFont(const SessionInput& in, const Json& j, const std::string& path) {
    if (const Json* s = in.find(j, "text"))
        text = in.text(*s, in.child(path, "text"));
    if (const Json* f = in.find(j, "fontName"))
        fontName = in.text(*f, in.child(path, "fontName"));
    if (const Json* f = in.find(j, "fontSize"))
        fontSize = in.number(*f, in.child(path, "fontSize"));
}

std::shared_ptr<SimTextObject> SimTextObject::read(const SessionInput& in, const Json& j,
                                                   const std::string& path) {
    in.requireObject(j, path);
    in.checkKeys(j, path, {"text", "x", "y", "fontName", "fontSize"});
    auto t = std::make_shared<SimTextObject>(in.context(), false);
    t->readFont(in, j, path);
    if (const Json* x = in.find(j, "x"))
        t->x = in.number(*x, in.child(path, "x"));
    if (const Json* y = in.find(j, "y"))
        t->y = in.number(*y, in.child(path, "y"));
    return t;
}

void SimTextObject::readCell(const SessionInput& in, const Json& j, const std::string& path) {
    if (j.is_string()) {
        text = j.get<std::string>();
        return;
    }
    in.requireObject(j, path);
    in.checkKeys(j, path, {"text", "fontName", "fontSize"});
    readFont(in, j, path);
}

Json SimTextObject::cellJson() const {
    Json j;
    j["text"] = text;
    j["fontName"] = fontName;
    j["fontSize"] = jsonNumber(fontSize);
    return j;
}

Json SimTextObject::toJson() const {
    Json j;
    j["text"] = text;
    j["x"] = jsonNumber(x);
    j["y"] = jsonNumber(y);
    j["fontName"] = fontName;
    j["fontSize"] = jsonNumber(fontSize);
    return j;
}

} // namespace polozkar::catia::sim
