#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/automation/dispatch.h"
#include "catia/automation/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::ui::test {

// A backend around another one that runs `beforeCall` before every automation call its objects
// make, on the thread that makes it (the command runner's): a pause makes a simulated command
// as slow as a real CATIA, a call on the window's thread acts at a known point of the command.
class PacedBackend final : public catia::AutomationBackend {
public:
    using Hook = std::function<void(std::string_view member, std::span<const catia::Value> args)>;

    explicit PacedBackend(catia::AutomationBackend& inner) : m_inner(inner) {}

    void setBeforeCall(Hook hook) { *m_hook = std::move(hook); }

    catia::Object createObject(std::string_view progId) override {
        return wrap(m_inner.createObject(progId), m_hook);
    }
    void leaveThread() override { m_inner.leaveThread(); }

private:
    class PacedDispatch final : public catia::Dispatch {
    public:
        PacedDispatch(catia::Object inner, std::shared_ptr<Hook> hook)
            : m_inner(std::move(inner)), m_hook(std::move(hook)) {}

        catia::Value invoke(std::string_view member, catia::CallKind kind,
                            std::span<const catia::Value> args) override {
            if (*m_hook)
                (*m_hook)(member, args);
            std::vector<catia::Value> inner;
            for (const catia::Value& a : args)
                inner.push_back(unwrap(a));
            return wrapValue(m_inner.dispatch()->invoke(member, kind, inner), m_hook);
        }
        const void* identity() const override { return m_inner.dispatch()->identity(); }
        std::string_view typeName() const override { return m_inner.typeName(); }
        void declareType(std::string_view type) override { m_inner.declareType(type); }

        const catia::Object& inner() const { return m_inner; }

    private:
        catia::Object m_inner;
        std::shared_ptr<Hook> m_hook;
    };

    static catia::Object wrap(catia::Object o, const std::shared_ptr<Hook>& hook) {
        if (o.isNothing())
            return o;
        return catia::Object(std::make_shared<PacedDispatch>(std::move(o), hook));
    }
    static catia::Value wrapValue(catia::Value v, const std::shared_ptr<Hook>& hook) {
        if (v.type() == catia::Value::Type::Object)
            return wrap(v.toObject(), hook);
        if (v.type() == catia::Value::Type::Array) {
            std::vector<catia::Value> items;
            for (const catia::Value& item : v.toArray())
                items.push_back(wrapValue(item, hook));
            return items;
        }
        return v;
    }
    static catia::Value unwrap(const catia::Value& v) {
        if (v.type() == catia::Value::Type::Object) {
            if (auto* paced = dynamic_cast<PacedDispatch*>(v.toObject().dispatch()))
                return paced->inner();
            return v;
        }
        if (v.type() == catia::Value::Type::Array) {
            std::vector<catia::Value> items;
            for (const catia::Value& item : v.toArray())
                items.push_back(unwrap(item));
            return items;
        }
        return v;
    }

    catia::AutomationBackend& m_inner;
    std::shared_ptr<Hook> m_hook = std::make_shared<Hook>();
};

} // namespace polozkar::ui::test
