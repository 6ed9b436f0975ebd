#include "catia/sim/session_reader.h"

#include "catia/sim/sim_state.h"
#include "core/error.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

namespace polozkar::catia::sim {

namespace {

using Json = nlohmann::ordered_json;

// Inline products nest in the file itself; deeper structures are built with references.
constexpr int kMaxInlineDepth = 1000;
constexpr long long kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr long long kLongMax = std::numeric_limits<std::int32_t>::max();
// Every cell is an object of its own; this keeps a mistyped size from exhausting memory.
constexpr std::size_t kMaxTableCells = 1'000'000;

class Reader {
public:
    Reader(SimState& state, std::string_view source) : m_state(state), m_source(source) {}

    void read(const std::string& text) {
        Json root = parse(text);
        requireObject(root, "");
        checkKeys(root, "", {"windows", "active", "products", "documents", "faults"});
        if (const Json* w = find(root, "windows"))
            readWindows(*w, "windows");
        if (const Json* p = find(root, "products"))
            readProducts(*p, "products");
        if (const Json* d = find(root, "documents"))
            readDocuments(*d, "documents");
        if (const Json* a = find(root, "active"); a && !a->is_null())
            readActive(*a, "active");
        if (const Json* f = find(root, "faults"))
            readFaults(*f, "faults");
        checkCycles();
    }

private:
    // --- errors --------------------------------------------------------------------------

    [[noreturn]] void fail(long number, const std::string& path, const std::string& what) const {
        std::string place = path.empty() ? std::string("koren") : path;
        throw Error(number, "Soubor relace CATIE " + m_source + ", " + place + ": " + what);
    }

    // The library reports a number too large for a double apart from syntax errors and
    // without its place; a parser of our own keeps the place for both.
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

    Json parse(const std::string& text) const {
        Json root;
        DomParser parser(root);
        if (!Json::sax_parse(text, &parser))
            syntaxError(text, parser.errorByte,
                        parser.numberTooLarge ? "cislo mimo rozsah" : "neplatny JSON");
        return root;
    }

    [[noreturn]] void syntaxError(const std::string& text, std::size_t byte,
                                  const char* what) const {
        std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < end; ++i)
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        throw Error(errc::InvalidProcedureCall,
                    "Soubor relace CATIE " + m_source + ": " + what + " na radku " +
                        std::to_string(line) + ", sloupci " + std::to_string(end - lineStart + 1));
    }

    static std::string child(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string item(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // --- shapes --------------------------------------------------------------------------

    void requireObject(const Json& j, const std::string& path) const {
        if (!j.is_object())
            fail(errc::TypeMismatch, path, "ocekavan objekt {...}");
    }
    void requireArray(const Json& j, const std::string& path) const {
        if (!j.is_array())
            fail(errc::TypeMismatch, path, "ocekavano pole [...]");
    }

    // Keys beginning with "_" are comments.
    void checkKeys(const Json& j, const std::string& path,
                   std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : j.items()) {
            (void)value;
            if (!key.empty() && key.front() == '_')
                continue;
            bool known = false;
            for (std::string_view a : allowed)
                known = known || key == a;
            if (!known)
                fail(errc::InvalidProcedureCall, path, "neznamy klic \"" + key + "\"");
        }
    }

    static const Json* find(const Json& j, const char* key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    std::string text(const Json& j, const std::string& path) const {
        if (!j.is_string())
            fail(errc::TypeMismatch, path, "ocekavan text");
        return j.get<std::string>();
    }
    double number(const Json& j, const std::string& path) const {
        if (!j.is_number())
            fail(errc::TypeMismatch, path, "ocekavano cislo");
        return j.get<double>();
    }
    long long integer(const Json& j, const std::string& path) const {
        if (j.is_number_unsigned() &&
            j.get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            fail(errc::InvalidProcedureCall, path, "cislo je mimo rozsah");
        if (j.is_number_integer())
            return j.get<long long>();
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::floor(d) == d && std::abs(d) < 9e15)
                return static_cast<long long>(d);
        }
        fail(errc::TypeMismatch, path, "ocekavano cele cislo");
    }
    // The fields the automation interface gives as a 32-bit long.
    long long longValue(const Json& j, const std::string& path) const {
        long long i = integer(j, path);
        if (i < kLongMin || i > kLongMax)
            fail(errc::InvalidProcedureCall, path,
                 "cislo " + std::to_string(i) + " je mimo rozsah (platne " +
                     std::to_string(kLongMin) + " az " + std::to_string(kLongMax) + ")");
        return i;
    }
    // A 1-based position among count, or 0 (null, or 0 given) for none.
    std::size_t position(const Json& j, const std::string& path, std::size_t count) const {
        if (j.is_null())
            return 0;
        long long i = integer(j, path);
        if (i == 0)
            return 0;
        if (i < 0 || static_cast<unsigned long long>(i) > count)
            fail(errc::SubscriptOutOfRange, path,
                 "poradi " + std::to_string(i) + " neexistuje (" +
                     (count == 0 ? std::string("zadne neni")
                                 : "platne 1 az " + std::to_string(count)) +
                     ")");
        return static_cast<std::size_t>(i);
    }
    std::size_t requiredPosition(const Json& parent, const char* key, const std::string& path,
                                 std::size_t count) const {
        const Json* j = find(parent, key);
        std::string p = child(path, key);
        if (!j)
            fail(errc::InvalidProcedureCall, path, std::string("chybi klic \"") + key + "\"");
        std::size_t i = position(*j, p, count);
        if (i == 0)
            fail(errc::SubscriptOutOfRange, p, "poradi 0 neexistuje (pocita se od 1)");
        return i;
    }

    // --- sections ------------------------------------------------------------------------

    void readWindows(const Json& j, const std::string& path) {
        requireArray(j, path);
        for (std::size_t i = 0; i < j.size(); ++i)
            m_state.windows.push_back(text(j[i], item(path, i)));
    }

    void readProducts(const Json& j, const std::string& path) {
        requireObject(j, path);
        // Create every definition first, so references may point forwards.
        for (const auto& [key, value] : j.items()) {
            std::string p = path + "[\"" + key + "\"]";
            requireObject(value, p);
            checkKeys(value, p, {"partNumber", "components"});
            ProductDef& def = m_state.catalog.addNamed(key);
            if (const Json* pn = find(value, "partNumber"))
                def.partNumber = text(*pn, child(p, "partNumber"));
        }
        for (const auto& [key, value] : j.items()) {
            std::string p = path + "[\"" + key + "\"]";
            if (const Json* c = find(value, "components"))
                readComponents(*c, *m_state.catalog.named(key), child(p, "components"), 0);
        }
    }

    long long count(const Json& entry, const std::string& path) const {
        const Json* c = find(entry, "count");
        if (!c)
            return 1;
        long long k = integer(*c, child(path, "count"));
        if (k < 1)
            fail(errc::InvalidProcedureCall, child(path, "count"), "pocet musi byt aspon 1");
        if (k > kLongMax)
            fail(errc::InvalidProcedureCall, child(path, "count"),
                 "pocet je mimo rozsah (nejvyse " + std::to_string(kLongMax) + ")");
        return k;
    }

    void readComponents(const Json& list, ProductDef& def, const std::string& path, int depth) {
        requireArray(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string p = item(path, i);
            def.add(readComponent(list[i], p, depth));
            // Products.Count is a 32-bit long.
            if (def.componentCount() > kLongMax)
                fail(errc::InvalidProcedureCall, p,
                     "produkt ma vic nez " + std::to_string(kLongMax) + " komponent");
        }
    }

    ComponentEntry readComponent(const Json& c, const std::string& p, int depth) {
        if (c.is_string())
            return {ComponentEntry::Kind::Part, &m_state.catalog.part(c.get<std::string>()), 1};
        if (!c.is_object())
            fail(errc::TypeMismatch, p, "komponenta musi byt text nebo objekt");
        if (const Json* part = find(c, "part")) {
            checkKeys(c, p, {"part", "count"});
            return {ComponentEntry::Kind::Part,
                    &m_state.catalog.part(text(*part, child(p, "part"))), count(c, p)};
        }
        if (const Json* ref = find(c, "ref")) {
            checkKeys(c, p, {"ref", "count"});
            std::string name = text(*ref, child(p, "ref"));
            const ProductDef* target = m_state.catalog.named(name);
            if (!target)
                fail(errc::InvalidProcedureCall, child(p, "ref"),
                     "odkaz na neznamy produkt \"" + name + "\" (neni v products)");
            return {ComponentEntry::Kind::Ref, target, count(c, p)};
        }
        if (const Json* pn = find(c, "partNumber")) {
            checkKeys(c, p, {"partNumber", "components", "count"});
            if (depth >= kMaxInlineDepth)
                fail(errc::InvalidProcedureCall, p,
                     "prilis hluboke vnoreni produktu (pouzijte odkazy ref)");
            ProductDef& inner = m_state.catalog.addInline(text(*pn, child(p, "partNumber")));
            if (const Json* cc = find(c, "components"))
                readComponents(*cc, inner, child(p, "components"), depth + 1);
            return {ComponentEntry::Kind::Inline, &inner, count(c, p)};
        }
        fail(errc::InvalidProcedureCall, p,
             "komponenta potrebuje klic \"part\", \"ref\" nebo \"partNumber\"");
    }

    void readDocuments(const Json& j, const std::string& path) {
        requireArray(j, path);
        std::unordered_set<std::string> names;
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string p = item(path, i);
            const Json& d = j[i];
            requireObject(d, p);
            checkKeys(
                d, p,
                {"name", "product", "activeSheet", "sheets", "selection", "selectionLineWidth"});
            auto doc = std::make_shared<SimDocument>(m_state);
            const Json* name = find(d, "name");
            if (!name)
                fail(errc::InvalidProcedureCall, p, "chybi klic \"name\"");
            doc->name = text(*name, child(p, "name"));
            if (!names.insert(doc->name).second)
                fail(errc::InvalidProcedureCall, child(p, "name"),
                     "dokument \"" + doc->name + "\" uz v relaci je");
            if (const Json* product = find(d, "product")) {
                if (find(d, "sheets"))
                    fail(errc::InvalidProcedureCall, p,
                         "dokument ma bud \"product\", nebo \"sheets\", ne oboje");
                doc->product = &readTopProduct(*product, child(p, "product"));
            }
            if (const Json* sheets = find(d, "sheets")) {
                doc->isDrawing = true;
                readSheets(*doc, *sheets, child(p, "sheets"));
            }
            if (const Json* a = find(d, "activeSheet")) {
                std::size_t s = position(*a, child(p, "activeSheet"), doc->sheets.size());
                doc->activeSheet = s == 0 ? nullptr : doc->sheets[s - 1];
            } else if (!doc->sheets.empty()) {
                doc->activeSheet = doc->sheets.front();
            }
            if (const Json* w = find(d, "selectionLineWidth"))
                doc->selectionLineWidth = number(*w, child(p, "selectionLineWidth"));
            if (const Json* s = find(d, "selection"))
                readSelection(*doc, *s, child(p, "selection"));
            m_state.documents.push_back(std::move(doc));
        }
    }

    const ProductDef& readTopProduct(const Json& j, const std::string& path) {
        requireObject(j, path);
        checkKeys(j, path, {"partNumber", "components"});
        const Json* pn = find(j, "partNumber");
        if (!pn)
            fail(errc::InvalidProcedureCall, path, "chybi klic \"partNumber\"");
        ProductDef& def = m_state.catalog.addInline(text(*pn, child(path, "partNumber")));
        if (const Json* c = find(j, "components"))
            readComponents(*c, def, child(path, "components"), 1);
        return def;
    }

    void readSheets(SimDocument& doc, const Json& j, const std::string& path) {
        requireArray(j, path);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string p = item(path, i);
            const Json& s = j[i];
            requireObject(s, p);
            checkKeys(s, p, {"name", "isDetail", "activeView", "views"});
            auto sheet = std::make_shared<SimSheet>(m_state);
            sheet->name = "Sheet." + std::to_string(i + 1);
            if (const Json* n = find(s, "name"))
                sheet->name = text(*n, child(p, "name"));
            if (const Json* d = find(s, "isDetail")) {
                if (d->is_boolean()) {
                    sheet->detail = d->get<bool>() ? 1 : 0;
                    sheet->detailAsBool = true;
                } else {
                    sheet->detail = longValue(*d, child(p, "isDetail"));
                    sheet->detailAsBool = false;
                }
            }
            if (const Json* v = find(s, "views")) {
                readViews(*sheet, *v, child(p, "views"));
            } else {
                auto view = std::make_shared<SimView>(m_state);
                view->name = "Main View";
                sheet->views.push_back(view);
            }
            if (const Json* a = find(s, "activeView")) {
                std::size_t v = position(*a, child(p, "activeView"), sheet->views.size());
                sheet->activeView = v == 0 ? nullptr : sheet->views[v - 1];
            } else if (!sheet->views.empty()) {
                sheet->activeView = sheet->views.front();
            }
            doc.sheets.push_back(std::move(sheet));
        }
    }

    void readViews(SimSheet& sheet, const Json& j, const std::string& path) {
        requireArray(j, path);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string p = item(path, i);
            const Json& v = j[i];
            requireObject(v, p);
            checkKeys(v, p, {"name", "tables", "texts"});
            auto view = std::make_shared<SimView>(m_state);
            if (const Json* n = find(v, "name"))
                view->name = text(*n, child(p, "name"));
            if (const Json* t = find(v, "tables")) {
                requireArray(*t, child(p, "tables"));
                for (std::size_t k = 0; k < t->size(); ++k)
                    view->tables.push_back(readTable((*t)[k], item(child(p, "tables"), k)));
            }
            if (const Json* t = find(v, "texts")) {
                requireArray(*t, child(p, "texts"));
                for (std::size_t k = 0; k < t->size(); ++k)
                    view->texts.push_back(readText((*t)[k], item(child(p, "texts"), k), false));
            }
            sheet.views.push_back(std::move(view));
        }
    }

    std::vector<double> sizes(const Json& j, const std::string& path) const {
        requireArray(j, path);
        std::vector<double> out;
        for (std::size_t i = 0; i < j.size(); ++i)
            out.push_back(number(j[i], item(path, i)));
        return out;
    }

    std::shared_ptr<SimTable> readTable(const Json& j, const std::string& path) {
        requireObject(j, path);
        checkKeys(j, path,
                  {"x", "y", "anchorPoint", "lineWidth", "rowSizes", "columnSizes", "cells"});
        const Json* cells = find(j, "cells");
        if (cells)
            requireArray(*cells, child(path, "cells"));
        std::size_t rows = cells ? cells->size() : 0;
        std::size_t columns = 0;
        if (cells)
            for (std::size_t r = 0; r < cells->size(); ++r) {
                requireArray((*cells)[r], item(child(path, "cells"), r));
                columns = std::max(columns, (*cells)[r].size());
            }
        std::vector<double> rowSizes;
        std::vector<double> columnSizes;
        if (const Json* rs = find(j, "rowSizes")) {
            rowSizes = sizes(*rs, child(path, "rowSizes"));
            if (cells && rowSizes.size() < rows)
                fail(errc::InvalidProcedureCall, child(path, "rowSizes"),
                     "tabulka ma " + std::to_string(rows) + " radku bunek, ale jen " +
                         std::to_string(rowSizes.size()) + " vysek");
            rows = rowSizes.size();
        }
        if (const Json* cs = find(j, "columnSizes")) {
            columnSizes = sizes(*cs, child(path, "columnSizes"));
            if (columnSizes.size() < columns)
                fail(errc::InvalidProcedureCall, child(path, "columnSizes"),
                     "tabulka ma " + std::to_string(columns) + " sloupcu bunek, ale jen " +
                         std::to_string(columnSizes.size()) + " sirek");
            columns = columnSizes.size();
        }
        if (columns != 0 && rows > kMaxTableCells / columns)
            fail(errc::InvalidProcedureCall, path,
                 "tabulka " + std::to_string(rows) + " x " + std::to_string(columns) +
                     " ma vic nez " + std::to_string(kMaxTableCells) + " bunek");
        auto table = std::make_shared<SimTable>(m_state);
        table->resize(rows, columns);
        if (!rowSizes.empty())
            table->rowSizes = rowSizes;
        if (!columnSizes.empty())
            table->columnSizes = columnSizes;
        if (const Json* x = find(j, "x"))
            table->x = number(*x, child(path, "x"));
        if (const Json* y = find(j, "y"))
            table->y = number(*y, child(path, "y"));
        if (const Json* a = find(j, "anchorPoint"))
            table->anchorPoint = longValue(*a, child(path, "anchorPoint"));
        if (const Json* w = find(j, "lineWidth"))
            table->lineWidth = number(*w, child(path, "lineWidth"));
        if (cells)
            for (std::size_t r = 0; r < cells->size(); ++r) {
                const Json& row = (*cells)[r];
                for (std::size_t c = 0; c < row.size(); ++c)
                    readCell(table->cell(r + 1, c + 1), row[c],
                             item(item(child(path, "cells"), r), c));
            }
        return table;
    }

    void readCell(SimTextObject& cell, const Json& j, const std::string& path) const {
        if (j.is_string()) {
            cell.text = j.get<std::string>();
            return;
        }
        requireObject(j, path);
        checkKeys(j, path, {"text", "fontName", "fontSize"});
        readFont(cell, j, path);
    }

    void readFont(SimTextObject& t, const Json& j, const std::string& path) const {
        if (const Json* s = find(j, "text"))
            t.text = text(*s, child(path, "text"));
        if (const Json* f = find(j, "fontName"))
            t.fontName = text(*f, child(path, "fontName"));
        if (const Json* f = find(j, "fontSize"))
            t.fontSize = number(*f, child(path, "fontSize"));
    }

    std::shared_ptr<SimTextObject> readText(const Json& j, const std::string& path, bool cell) {
        requireObject(j, path);
        checkKeys(j, path, {"text", "x", "y", "fontName", "fontSize"});
        auto t = std::make_shared<SimTextObject>(m_state, cell);
        readFont(*t, j, path);
        if (const Json* x = find(j, "x"))
            t->x = number(*x, child(path, "x"));
        if (const Json* y = find(j, "y"))
            t->y = number(*y, child(path, "y"));
        return t;
    }

    void readSelection(SimDocument& doc, const Json& j, const std::string& path) {
        requireArray(j, path);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string p = item(path, i);
            const Json& e = j[i];
            requireObject(e, p);
            checkKeys(e, p, {"sheet", "view", "table", "text"});
            if (doc.sheets.empty())
                fail(errc::SubscriptOutOfRange, p, "dokument nema zadne listy");
            const auto& sheet = doc.sheets[requiredPosition(e, "sheet", p, doc.sheets.size()) - 1];
            Object selected;
            if (!find(e, "view")) {
                if (find(e, "table") || find(e, "text"))
                    fail(errc::InvalidProcedureCall, p, "chybi klic \"view\"");
                selected = handle(sheet);
            } else {
                const auto& view =
                    sheet->views[requiredPosition(e, "view", p, sheet->views.size()) - 1];
                if (find(e, "table") && find(e, "text"))
                    fail(errc::InvalidProcedureCall, p,
                         "prvek vyberu je bud \"table\", nebo \"text\"");
                if (find(e, "table"))
                    selected = handle(
                        view->tables[requiredPosition(e, "table", p, view->tables.size()) - 1]);
                else if (find(e, "text"))
                    selected =
                        handle(view->texts[requiredPosition(e, "text", p, view->texts.size()) - 1]);
                else
                    selected = handle(view);
            }
            doc.selection.push_back(selected);
        }
    }

    void readActive(const Json& j, const std::string& path) {
        std::string name = text(j, path);
        for (const auto& doc : m_state.documents)
            if (doc->name == name) {
                m_state.active = doc;
                return;
            }
        fail(errc::InvalidProcedureCall, path, "dokument \"" + name + "\" neni v documents");
    }

    void readFaults(const Json& j, const std::string& path) {
        requireArray(j, path);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string p = item(path, i);
            const Json& f = j[i];
            requireObject(f, p);
            checkKeys(f, p, {"member", "after", "number", "description"});
            SimFault fault;
            const Json* member = find(f, "member");
            if (!member)
                fail(errc::InvalidProcedureCall, p, "chybi klic \"member\"");
            fault.member = text(*member, child(p, "member"));
            if (const Json* a = find(f, "after")) {
                fault.after = integer(*a, child(p, "after"));
                if (fault.after < 0)
                    fail(errc::InvalidProcedureCall, child(p, "after"),
                         "pocet volani nesmi byt zaporny");
            }
            fault.number = errc::AutomationFailed;
            if (const Json* n = find(f, "number")) {
                long long number = integer(*n, child(p, "number"));
                if (number < std::numeric_limits<int>::min() ||
                    number > std::numeric_limits<int>::max())
                    fail(errc::InvalidProcedureCall, child(p, "number"),
                         "cislo chyby je mimo rozsah");
                fault.number = static_cast<long>(number);
            }
            fault.description = "Metoda " + fault.member + " selhala";
            if (const Json* d = find(f, "description"))
                fault.description = text(*d, child(p, "description"));
            m_state.tracker.addFault(std::move(fault));
        }
    }

    // A product that contains itself, through any chain of references, has no end.
    void checkCycles() const {
        enum class Mark { Open, Done };
        std::unordered_map<const ProductDef*, Mark> marks;
        struct Step {
            const ProductDef* def;
            std::size_t next;
        };
        for (const ProductDef* start : m_state.catalog.namedInOrder()) {
            if (marks.count(start))
                continue;
            std::vector<Step> stack{{start, 0}};
            marks[start] = Mark::Open;
            while (!stack.empty()) {
                Step& top = stack.back();
                if (top.next == top.def->entries.size()) {
                    marks[top.def] = Mark::Done;
                    stack.pop_back();
                    continue;
                }
                const ComponentEntry& e = top.def->entries[top.next++];
                if (e.kind == ComponentEntry::Kind::Part)
                    continue;
                auto m = marks.find(e.def);
                if (m == marks.end()) {
                    marks[e.def] = Mark::Open;
                    stack.push_back({e.def, 0});
                } else if (m->second == Mark::Open) {
                    std::string chain;
                    bool inCycle = false;
                    for (const Step& s : stack) {
                        inCycle = inCycle || s.def == e.def;
                        if (inCycle && !s.def->refName.empty())
                            chain += s.def->refName + " -> ";
                    }
                    chain += e.def->refName;
                    fail(errc::InvalidProcedureCall, "products", "kruhovy odkaz " + chain);
                }
            }
        }
    }

    SimState& m_state;
    std::string m_source;
};

} // namespace

void readSession(SimState& state, const std::string& text, std::string_view sourceName) {
    // Anything the checks above missed is still an error of this file, never a crash.
    const std::string file = "Soubor relace CATIE " + std::string(sourceName);
    try {
        Reader(state, sourceName).read(text);
    } catch (const Error&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw Error(errc::InvalidProcedureCall, file + ": na obsah neni dost pameti");
    } catch (const std::exception& e) {
        throw Error(errc::InvalidProcedureCall, file + " nelze precist: " + e.what());
    }
}

} // namespace polozkar::catia::sim
