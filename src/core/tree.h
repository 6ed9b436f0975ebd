#pragma once

#include "core/error.h"
#include "core/key_index.h"
#include "core/path_index.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

enum class NodeKind { Assembly, Part };

struct Node {
    std::string key; // empty for part nodes
    int parent = -1; // index of the parent node, -1 for a root
    std::string name;
    NodeKind kind = NodeKind::Part;
    bool ticked = false;
    int row = 0; // place among the parent's children (or among the roots)
    std::vector<int> children;
};

// The tree of nodes, in creation order (the order of the tree-text lines).
class Tree {
public:
    const std::vector<Node>& nodes() const { return m_nodes; }
    const std::vector<int>& roots() const { return m_roots; }
    std::size_t size() const { return m_nodes.size(); }
    bool empty() const { return m_nodes.empty(); }
    const Node& node(int i) const { return m_nodes[static_cast<std::size_t>(i)]; }
    // The names from the root down to node i, joined by "|||||". Made on request: nodes hold
    // only their parent, so that a deep tree takes memory linear in its text.
    std::string fullPath(int i) const;

    // Returns the new node's index; throws Error when the key is taken or the parent is unknown.
    int addRoot(std::string_view name);
    int addChild(std::string_view parentKey, std::string_view name, NodeKind kind,
                 std::string_view ownKey);

    void tickAll(bool ticked);

    // The user's tick on node i: every node whose full path equals i's full path F, or begins
    // with F followed by "|||||", takes the state. Returns the indices of those nodes in order.
    std::vector<int> spreadTick(int i, bool ticked);

    // The nodes of that name (exact), of either kind, in order: where a part is used.
    std::vector<int> nodesNamed(std::string_view name) const;

    // Room for n nodes, so that a large build does not move the nodes again and again.
    void reserve(std::size_t n);

private:
    int insert(int parent, std::string_view name, NodeKind kind, std::string_view ownKey);

    std::vector<Node> m_nodes;
    std::vector<int> m_roots;
    KeyIndex m_byKey;
    int m_lastParent = -1; // the parent found by the previous addChild
    // Filled on the first tick after nodes were added, not while building: most trees are
    // listed without any tick by the user.
    PathIndex m_paths;
};

struct TreeBuildResult {
    Tree tree;
    std::optional<Error> error; // the first line that could not be placed
};

// Builds the tree from the tree text. On success every node is ticked; on an error the nodes
// created before the failing line stay, unticked.
TreeBuildResult buildTree(std::string_view treeText);

} // namespace polozkar
