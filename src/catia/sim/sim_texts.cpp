#include "catia/sim/sim_texts.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_view.h"

namespace polozkar::catia::sim {

Value SimTexts::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    auto& texts = m_view->texts;
    if (std::optional<Value> v = countOrItem(member, args, texts, "text"))
        return *v;
    if (memberIs(member, "Add")) {
        // Add(text, x, y)
        expectArgCount(member, args, 3);
        auto text = std::make_shared<SimTextObject>(state(), false);
        text->text = textArg(member, args[0]);
        text->x = coordinateArg(member, args[1]);
        text->y = coordinateArg(member, args[2]);
        texts.push_back(text);
        return handle(text);
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
