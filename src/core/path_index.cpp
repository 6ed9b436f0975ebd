#include "core/path_index.h"

#include "core/tree.h"

namespace polozkar {

void PathIndex::update(const std::vector<Node>& nodes) {
    m_pathOf.reserve(nodes.size());
    for (std::size_t i = m_pathOf.size(); i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        const int parentPath = n.parent < 0 ? -1 : m_pathOf[static_cast<std::size_t>(n.parent)];
        auto it = m_ids.find(StepView{parentPath, n.name});
        if (it == m_ids.end()) {
            it = m_ids.emplace(Step{parentPath, n.name}, static_cast<int>(m_sample.size())).first;
            m_sample.push_back(static_cast<int>(i));
            m_parentPath.push_back(parentPath);
        }
        m_pathOf.push_back(it->second);
    }
}

} // namespace polozkar
