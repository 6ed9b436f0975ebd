#include "core/tree.h"

#include "core/text_util.h"
#include "core/tree_text.h"

namespace polozkar {

namespace {

std::string lineError(std::size_t lineNo, const std::string& what) {
    return "Radek " + std::to_string(lineNo) + " textu stromu: " + what;
}

// Whether a depth field is the number 0 ("0", " 00 ", "0.0"); text that is no number is not 0.
bool isZero(std::string_view field) {
    field = trimBlanks(field);
    if (field.empty())
        return false;
    if (field.front() == '+' || field.front() == '-')
        field.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (char c : field) {
        if (c == '0')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace

int Tree::insert(Node node, std::string_view ownKey) {
    int index = static_cast<int>(m_nodes.size());
    // An empty key means a node without a key, as for part nodes.
    if (!ownKey.empty()) {
        auto [it, inserted] = m_byKey.try_emplace(std::string(ownKey), index);
        if (!inserted)
            throw Error(errc::KeyNotUnique,
                        "klic \"" + std::string(ownKey) + "\" uz ma jiny uzel stromu");
        node.key = ownKey;
    }
    std::vector<int>& siblings =
        node.parent < 0 ? m_roots : m_nodes[static_cast<std::size_t>(node.parent)].children;
    node.row = static_cast<int>(siblings.size());
    siblings.push_back(index);
    m_nodes.push_back(std::move(node));
    return index;
}

int Tree::addRoot(std::string_view name) {
    Node node;
    node.name = name;
    node.kind = NodeKind::Assembly;
    node.fullPath = name;
    return insert(std::move(node), name);
}

int Tree::addChild(std::string_view parentKey, std::string_view name, NodeKind kind,
                   std::string_view ownKey) {
    auto parent = m_byKey.find(std::string(parentKey));
    if (parent == m_byKey.end())
        throw Error(errc::ElementNotFound,
                    "nadrazeny uzel s klicem \"" + std::string(parentKey) + "\" neexistuje");
    Node node;
    node.parent = parent->second;
    node.name = name;
    node.kind = kind;
    const std::string& parentPath = m_nodes[static_cast<std::size_t>(node.parent)].fullPath;
    node.fullPath.reserve(parentPath.size() + kPathSeparator.size() + name.size());
    node.fullPath.append(parentPath).append(kPathSeparator).append(name);
    return insert(std::move(node), ownKey);
}

void Tree::tickAll(bool ticked) {
    for (Node& n : m_nodes)
        n.ticked = ticked;
}

std::vector<int> Tree::spreadTick(int i, bool ticked) {
    const std::string f = node(i).fullPath;
    const std::string s = f + std::string(kPathSeparator);
    std::vector<int> changed;
    for (std::size_t x = 0; x < m_nodes.size(); ++x) {
        const std::string& path = m_nodes[x].fullPath;
        if (path == f || path.starts_with(s)) {
            m_nodes[x].ticked = ticked;
            changed.push_back(static_cast<int>(x));
        }
    }
    return changed;
}

TreeBuildResult buildTree(std::string_view treeText) {
    TreeBuildResult result;
    std::string_view text = trimSpaces(treeText);
    std::size_t lineNo = 0;
    std::vector<std::string_view> fields;
    for (std::string_view line : splitView(text, "\r\n")) {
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
