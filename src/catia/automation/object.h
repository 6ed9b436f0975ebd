#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace polozkar::catia {

class Dispatch;
class Value;

// A late-bound automation object handle with shared ownership. A default-constructed handle is
// "Nothing": every use of it raises error 91.
class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<Dispatch> dispatch) : m_dispatch(std::move(dispatch)) {}

    bool isNothing() const { return !m_dispatch; }

    // Method call; also reads an indexed property such as Item(i).
    Value call(std::string_view member, std::initializer_list<Value> args = {}) const;
    Value call(std::string_view member, std::span<const Value> args) const;

    // Property read, optionally with arguments.
    Value get(std::string_view member) const;
    Value get(std::string_view member, std::initializer_list<Value> args) const;

    // Property write.
    void put(std::string_view member, const Value& value) const;

    // Whether both handles reach the same automation object.
    bool sameAs(const Object& other) const;

    // The class name the object reports, for logs and messages; empty for Nothing.
    std::string_view typeName() const;

    // Tells the backend which automation type the object is (see Dispatch::declareType).
    void declareType(std::string_view type) const;

    Dispatch* dispatch() const { return m_dispatch.get(); }

private:
    std::shared_ptr<Dispatch> m_dispatch;
};

} // namespace polozkar::catia
