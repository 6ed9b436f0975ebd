#include "core/tree.h"

#include "core/number_text.h"
#include "core/text_util.h"
#include "core/tree_text.h"

namespace polozkar {

namespace {

std::string lineError(std::size_t lineNo, const std::string& what) {
    return "Radek " + std::to_string(lineNo) + " textu stromu: " + what;
}

// Whether a depth field equals 0 as a number ("0", " 00 ", "0.0"); text that is no number is
// not 0.
bool isZero(std::string_view field) {
    std::optional<double> number = readNumberText(field);
    return number && *number == 0.0;
}

} // namespace

int Tree::insert(int parent, std::string_view name, NodeKind kind, std::string_view ownKey) {
    const int index = static_cast<int>(m_nodes.size());
    // An empty key means a node without a key, as for part nodes.
    const std::size_t hash = ownKey.empty() ? 0 : KeyIndex::hashOf(ownKey);
    if (!ownKey.empty() && m_byKey.find(ownKey, hash, m_nodes) >= 0)
        throw Error(errc::KeyNotUnique,
                    "klic \"" + std::string(ownKey) + "\" uz ma jiny uzel stromu");
    // Built in place: a node is too big to be moved around for every line.
    Node& node = m_nodes.emplace_back();
    node.key = ownKey;
    node.parent = parent;
    node.name = name;
    node.kind = kind;
    if (parent < 0) {
        node.fullPath = name;
    } else {
        const std::string& parentPath = m_nodes[static_cast<std::size_t>(parent)].fullPath;
        node.fullPath.reserve(parentPath.size() + kPathSeparator.size() + name.size());
        node.fullPath.append(parentPath).append(kPathSeparator).append(name);
    }
    std::vector<int>& siblings =
        parent < 0 ? m_roots : m_nodes[static_cast<std::size_t>(parent)].children;
    node.row = static_cast<int>(siblings.size());
    // Assemblies mostly hold several components; this saves the first few regrowths.
    if (siblings.capacity() == 0)
        siblings.reserve(8);
    siblings.push_back(index);
    if (!ownKey.empty())
        m_byKey.add(hash, index);
    return index;
}

void Tree::reserve(std::size_t n) {
    m_nodes.reserve(n);
}

int Tree::addRoot(std::string_view name) {
    return insert(-1, name, NodeKind::Assembly, name);
}

int Tree::addChild(std::string_view parentKey, std::string_view name, NodeKind kind,
                   std::string_view ownKey) {
    // Siblings follow each other in the text, so the last parent is usually the next one too.
    if (m_lastParent < 0 || m_nodes[static_cast<std::size_t>(m_lastParent)].key != parentKey) {
        const int parent = m_byKey.find(parentKey, KeyIndex::hashOf(parentKey), m_nodes);
        if (parent < 0)
            throw Error(errc::ElementNotFound,
                        "nadrazeny uzel s klicem \"" + std::string(parentKey) + "\" neexistuje");
        m_lastParent = parent;
    }
    return insert(m_lastParent, name, kind, ownKey);
}

void Tree::tickAll(bool ticked) {
    for (Node& n : m_nodes)
        n.ticked = ticked;
}

std::vector<int> Tree::spreadTick(int i, bool ticked) {
    m_paths.update(m_nodes);
    const std::string& f = node(i).fullPath;
    const std::string s = f + std::string(kPathSeparator);
    // Names may themselves contain the separator, so the test stays on the path texts.
    std::vector<char> reached(m_paths.pathCount());
    for (std::size_t p = 0; p < reached.size(); ++p) {
        const std::string& path = node(m_paths.sample(p)).fullPath;
        reached[p] = path == f || path.starts_with(s);
    }
    std::vector<int> changed;
    for (std::size_t x = 0; x < m_nodes.size(); ++x) {
        if (reached[static_cast<std::size_t>(m_paths.pathOf(x))]) {
            m_nodes[x].ticked = ticked;
            changed.push_back(static_cast<int>(x));
        }
    }
    return changed;
}

TreeBuildResult buildTree(std::string_view treeText) {
    TreeBuildResult result;
    std::string_view text = trimSpaces(treeText);
    std::size_t lines = 1;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1))
        ++lines;
    result.tree.reserve(lines);

    std::size_t lineNo = 0;
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 2;
        ++lineNo;
        splitInto(line, "\t", fields);
        if (fields.size() < 2)
            continue;
        try {
            if (isZero(fields[0])) {
                result.tree.addRoot(fields[1]);
            } else if (fields.size() < 3) {
                throw Error(errc::SubscriptOutOfRange,
                            "radek bez klice nadrazeneho uzlu (hloubka \"" +
                                std::string(fields[0]) + "\" neni 0)");
            } else if (fields.size() == 4) {
                result.tree.addChild(fields[2], fields[1], NodeKind::Assembly, fields[3]);
            } else {
                result.tree.addChild(fields[2], fields[1], NodeKind::Part, {});
            }
        } catch (const Error& e) {
            result.error = Error(e.number(), lineError(lineNo, e.description()));
            return result;
        }
    }
    result.tree.tickAll(true);
    return result;
}

} // namespace polozkar
