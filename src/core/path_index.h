#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace polozkar {

struct Node;

// Numbers the distinct full paths of a tree: every occurrence of a repeated sub-assembly shares
// the ids of its paths, so a test on paths runs once per distinct path instead of once per node.
class PathIndex {
public:
    // Gives ids to the nodes added since the last call (nodes are only ever appended).
    void update(const std::vector<Node>& nodes);

    std::size_t pathCount() const { return m_sample.size(); }
    int pathOf(std::size_t node) const { return m_pathOf[node]; }
    // The first node that has the path.
    int sample(std::size_t path) const { return m_sample[path]; }
    // The path of that node's parent, -1 for a root; always smaller than path.
    int parentPath(std::size_t path) const { return m_parentPath[path]; }

private:
    // A step is the parent's path id and the node's name.
    struct Step {
        int parentPath;
        std::string name;
    };
    struct StepView {
        int parentPath;
        std::string_view name;
    };
    struct StepHash {
        using is_transparent = void;
        std::size_t operator()(const StepView& s) const noexcept {
            return std::hash<std::string_view>{}(s.name) * 31u +
                   static_cast<std::size_t>(s.parentPath);
        }
        std::size_t operator()(const Step& s) const noexcept {
            return (*this)(StepView{s.parentPath, s.name});
        }
    };
    struct StepEqual {
        using is_transparent = void;
        static StepView view(const Step& s) { return {s.parentPath, s.name}; }
        static StepView view(const StepView& s) { return s; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const noexcept {
            const StepView x = view(a);
            const StepView y = view(b);
            return x.parentPath == y.parentPath && x.name == y.name;
        }
    };

    std::vector<int> m_pathOf;     // node index -> path id
    std::vector<int> m_sample;     // path id -> first node with that path
    std::vector<int> m_parentPath; // path id -> its parent's path id, -1 for a root
    std::unordered_map<Step, int, StepHash, StepEqual> m_ids;
};

} // namespace polozkar
