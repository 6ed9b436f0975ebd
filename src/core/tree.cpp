#include "core/tree.h"

#include "core/number_text.h"
#include "core/text_util.h"
#include "core/tree_text.h"

#include <algorithm>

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

std::string Tree::fullPath(int i) const {
    std::vector<int> chain;
    for (int n = i; n >= 0; n = node(n).parent)
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            path += kPathSeparator;
        path += node(*it).name;
    }
    return path;
}

namespace {

// How a path's text stands to the text T = F + "|||||" of the ticked node's path F, found from
// its parent path's state and its own name: a prefix of T (and how long), beginning with T, or
// neither. Each name is compared once, so the test is linear in the names, at any depth.
struct PathMatch {
    enum class Kind : unsigned char { Prefix, Reached, Apart };
    Kind kind = Kind::Apart;
    std::size_t length = 0; // of the text, for a prefix
};

PathMatch extend(const PathMatch& parent, bool root, std::string_view name,
                 std::string_view target) {
    if (!root && parent.kind != PathMatch::Kind::Prefix)
        return parent;
    std::size_t at = root ? 0 : parent.length;
    for (std::string_view piece : {root ? std::string_view() : kPathSeparator, name}) {
        const std::size_t common = std::min(piece.size(), target.size() - at);
        if (target.compare(at, common, piece, 0, common) != 0)
            return {PathMatch::Kind::Apart, 0};
        if (common < piece.size())
            return {PathMatch::Kind::Reached, 0};
        at += common;
    }
    return {at == target.size() ? PathMatch::Kind::Reached : PathMatch::Kind::Prefix, at};
}

} // namespace

std::vector<int> Tree::spreadTick(int i, bool ticked) {
    m_paths.update(m_nodes);
    const std::string f = fullPath(i);
    const std::string target = f + std::string(kPathSeparator);
    // Names may themselves contain the separator, so the test stays on the path texts: a path
    // is reached when its text equals F or begins with F followed by the separator. A parent
    // path always has a smaller id than its children's, so one pass in id order suffices.
    std::vector<PathMatch> match(m_paths.pathCount());
    std::vector<char> reached(m_paths.pathCount());
    for (std::size_t p = 0; p < match.size(); ++p) {
        const int parent = m_paths.parentPath(p);
        const PathMatch none;
        match[p] = extend(parent < 0 ? none : match[static_cast<std::size_t>(parent)], parent < 0,
                          node(m_paths.sample(p)).name, target);
        reached[p] = match[p].kind == PathMatch::Kind::Reached ||
                     (match[p].kind == PathMatch::Kind::Prefix && match[p].length == f.size());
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

std::vector<int> Tree::nodesNamed(std::string_view name) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].name == name)
            found.push_back(static_cast<int>(i));
    return found;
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
