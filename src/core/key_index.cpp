#include "core/key_index.h"

#include "core/tree.h"

#include <functional>

namespace polozkar {

std::size_t KeyIndex::hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

int KeyIndex::find(std::string_view key, std::size_t hash, const std::vector<Node>& nodes) const {
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.index < 0)
            return -1;
        if (slot.hash == hash && nodes[static_cast<std::size_t>(slot.index)].key == key)
            return slot.index;
    }
}

void KeyIndex::add(std::size_t hash, int index) {
    // Kept at most half full, so that a probe ends soon at an empty slot.
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].index >= 0)
        i = (i + 1) & mask;
    m_slots[i] = {hash, index};
    ++m_count;
}

void KeyIndex::grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    m_count = 0;
    for (const Slot& slot : old)
        if (slot.index >= 0)
            add(slot.hash, slot.index);
}

} // namespace polozkar
