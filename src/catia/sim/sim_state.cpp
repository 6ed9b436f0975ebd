#include "catia/sim/sim_state.h"

#include "core/error.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

namespace polozkar::catia::sim {

namespace {

// The library reports a number too large for a double apart from syntax errors and without
// its place; a parser of our own keeps the place for both.
class DomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        numberTooLarge = ex.id == kNumberOverflow;
        // A number is shown where it begins.
        errorByte =
            numberTooLarge && token.size() < position ? position - token.size() + 1 : position;
        return false;
    }

    static constexpr int kNumberOverflow = 406;
    std::size_t errorByte = 0;
    bool numberTooLarge = false;
};

[[noreturn]] void syntaxError(const SessionInput& in, const std::string& text, std::size_t byte,
                              const char* what) {
    std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    throw Error(errc::InvalidProcedureCall, "Soubor relace CATIE " + in.source() + ": " + what +
                                                " na radku " + std::to_string(line) + ", sloupci " +
                                                std::to_string(end - lineStart + 1));
}

std::shared_ptr<SimDocument> referenceDocument(SimContext& context, ProductDef& def) {
    auto doc = std::make_shared<SimDocument>(context);
    doc->fullName = def.documentFullName;
    std::size_t slash = doc->fullName.find_last_of("\\/");
    doc->name = slash == std::string::npos ? doc->fullName : doc->fullName.substr(slash + 1);
    doc->product = &def;
    def.document = doc.get();
    return doc;
}

// Far deeper than any product structure a session file describes, and shallow enough for
// everything that walks the parsed value recursively (copies, the writer, the readers).
constexpr std::size_t kMaxNesting = 512;

// The byte (from 1) of the first bracket nested deeper than kMaxNesting, or 0. Brackets inside
// texts do not count; whatever else is wrong with the text is the parser's to say.
std::size_t tooDeepAt(const std::string& text) {
    std::size_t depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

Json parse(const SessionInput& in, const std::string& text) {
    if (const std::size_t byte = tooDeepAt(text))
        syntaxError(in, text, byte,
                    ("vnoreni hlubsi nez " + std::to_string(kMaxNesting) + " urovni").c_str());
    Json root;
    DomParser parser(root);
    if (!Json::sax_parse(text, &parser))
        syntaxError(in, text, parser.errorByte,
                    parser.numberTooLarge ? "cislo mimo rozsah" : "neplatny JSON");
    return root;
}

void readState(SimState& state, const SessionInput& in, const std::string& text) {
    Json root = parse(in, text);
    in.requireObject(root, "");
    in.checkKeys(root, "",
                 {"windows", "active", "refreshDisplay", "products", "documents", "faults"});
    if (const Json* w = in.find(root, "windows")) {
        in.requireArray(*w, "windows");
        for (std::size_t i = 0; i < w->size(); ++i)
            state.windows.push_back(in.text((*w)[i], in.item("windows", i)));
    }
    if (const Json* r = in.find(root, "refreshDisplay"))
        state.refreshDisplay = in.boolean(*r, "refreshDisplay");
    if (const Json* p = in.find(root, "products"))
        state.context->catalog.readProducts(in, *p, "products");
    for (ProductDef* def : state.context->catalog.namedInOrder())
        if (!def->documentFullName.empty())
            state.referenceDocuments.push_back(referenceDocument(*state.context, *def));
    if (const Json* d = in.find(root, "documents")) {
        in.requireArray(*d, "documents");
        std::unordered_set<std::string> names;
        for (std::size_t i = 0; i < d->size(); ++i) {
            std::string p = in.item("documents", i);
            auto doc = SimDocument::read(in, (*d)[i], p);
            if (!names.insert(doc->name).second)
                in.fail(errc::InvalidProcedureCall, in.child(p, "name"),
                        "dokument \"" + doc->name + "\" uz v relaci je");
            state.documents.push_back(std::move(doc));
        }
    }
    if (const Json* a = in.find(root, "active"); a && !a->is_null()) {
        std::string name = in.text(*a, "active");
        for (const auto& doc : state.documents)
            if (doc->name == name)
                state.active = doc;
        if (!state.active)
            in.fail(errc::InvalidProcedureCall, "active",
                    "dokument \"" + name + "\" neni v documents");
    }
    if (const Json* f = in.find(root, "faults"))
        state.context->tracker.readFaults(in, *f, "faults");
    state.context->catalog.checkCycles(in);
}

} // namespace

void SimState::read(const std::string& text, std::string_view sourceName) {
    SessionInput in(sourceName, *context);
    // Anything the checks missed is still an error of this file, never a crash.
    try {
        readState(*this, in, text);
    } catch (const Error&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw Error(errc::InvalidProcedureCall,
                    "Soubor relace CATIE " + in.source() + ": na obsah neni dost pameti");
    } catch (const std::exception& e) {
        throw Error(errc::InvalidProcedureCall,
                    "Soubor relace CATIE " + in.source() + " nelze precist: " + e.what());
    }
}

std::string SimState::write() const {
    Json root;
    root["windows"] = windows;
    root["active"] = active ? Json(active->name) : Json(nullptr);
    // Only a display left off is worth saying.
    if (!refreshDisplay)
        root["refreshDisplay"] = false;
    if (!context->catalog.namedInOrder().empty())
        root["products"] = context->catalog.productsJson();
    root["documents"] = Json::array();
    for (const auto& d : documents)
        root["documents"].push_back(d->toJson());
    Json faults = context->tracker.faultsJson();
    if (!faults.empty())
        root["faults"] = std::move(faults);
    return root.dump(2) + "\n";
}

} // namespace polozkar::catia::sim
