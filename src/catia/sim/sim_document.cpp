#include "catia/sim/sim_document.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_drawing_root.h"
#include "catia/sim/sim_product.h"
#include "catia/sim/sim_selection.h"
#include "catia/sim/sim_sheets.h"

namespace polozkar::catia::sim {

std::optional<SimDocument::Place> SimDocument::locate(const Object& object) const {
    const Dispatch* wanted = object.dispatch();
    if (!wanted)
        return std::nullopt;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const SimSheet& sheet = *sheets[s];
        if (&sheet == wanted)
            return Place{s + 1, 0, 0, 0};
        for (std::size_t v = 0; v < sheet.views.size(); ++v) {
            const SimView& view = *sheet.views[v];
            if (&view == wanted)
                return Place{s + 1, v + 1, 0, 0};
            for (std::size_t t = 0; t < view.tables.size(); ++t)
                if (view.tables[t].get() == wanted)
                    return Place{s + 1, v + 1, t + 1, 0};
            for (std::size_t t = 0; t < view.texts.size(); ++t)
                if (view.texts[t].get() == wanted)
                    return Place{s + 1, v + 1, 0, t + 1};
        }
    }
    return std::nullopt;
}

Value SimDocument::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "Name")) {
        expectArgCount(member, args, 0);
        return name;
    }
    if (memberIs(member, "Selection")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimSelection>(state(), shared_from_this()));
    }
    // A drawing has no top product, and a product document no sheets.
    if (memberIs(member, "Product") && product) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimProduct>(state(), *product));
    }
    if (memberIs(member, "Sheets") && isDrawing) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimSheets>(state(), shared_from_this()));
    }
    if (memberIs(member, "DrawingRoot") && isDrawing) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimDrawingRoot>(state(), shared_from_this()));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
