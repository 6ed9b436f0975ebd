#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace polozkar {

struct Node;

// Finds a node by its key. Only hashes and node indices are stored, the keys stay in the nodes:
// no copy of a key is made, and a copied tree keeps a working index.
class KeyIndex {
public:
    static std::size_t hashOf(std::string_view key);

    // The node whose key is key, or -1.
    int find(std::string_view key, std::size_t hash, const std::vector<Node>& nodes) const;
    // Records that node index has a key with this hash; the key must not be recorded yet.
    void add(std::size_t hash, int index);

private:
    struct Slot {
        std::size_t hash = 0;
        int index = -1;
    };
    void grow();

    std::vector<Slot> m_slots; // open addressing, linear probing, size a power of two
    std::size_t m_count = 0;
};

} // namespace polozkar
