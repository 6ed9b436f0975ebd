#include "catia/tree_loading.h"

#include "catia/prologue.h"
#include "catia/run_command.h"
#include "core/tree_text.h"

#include <vector>

namespace polozkar::catia {

namespace {

// One product being walked. Keys along the stack are prefixes of each other, so the frames
// share one key text and remember only their length: a deep tree costs no quadratic memory.
struct Frame {
    Products components;
    long count = 0;
    long next = 1;
    std::string partNumber;
    std::size_t keyLength = 0;
};

class Walk {
public:
    explicit Walk(CommandHost& host) : m_host(host) {}

    long assemblies() const { return m_assemblies; }
    long parts() const { return m_parts; }

    // The walk of the top product, written as the recursive walk but on an explicit stack so
    // that the order of calls, lines and statuses stays the same at any depth.
    void run(const Product& top, std::string partNumber) {
        m_key = partNumber;
        Products components = top.Products();
        long count = components.Count();
        enter(std::move(components), count, std::move(partNumber));
        while (!m_stack.empty()) {
            Frame& frame = m_stack.back();
            if (frame.next > frame.count) {
                m_stack.pop_back();
                if (!m_stack.empty())
                    m_key.resize(m_stack.back().keyLength);
                continue;
            }
            visit(frame);
        }
    }

private:
    void enter(Products components, long count, std::string partNumber) {
        m_host.letPendingMessagesRun();
        ++m_assemblies;
        m_stack.push_back(
            Frame{std::move(components), count, 1, std::move(partNumber), m_key.size()});
    }

    void visit(Frame& frame) {
        long i = frame.next++;
        Product component = frame.components.Item(i);
        Products children = component.Products();
        long m = children.Count();
        std::string name = treeTextName(component.PartNumber());
        m_host.stat("Product: " + frame.partNumber + " Part: " + name);

        std::string depth = std::to_string(m_stack.size());
        m_line.clear();
        m_line.append(depth).append("\t").append(name).append("\t").append(m_key);
        if (m <= 0) {
            ++m_parts;
            m_host.zapsat(m_line);
            return;
        }
        // The own key carries the ordinal this assembly line gets: the walks so far.
        appendAssemblyKey(m_key, name, m_assemblies);
        m_line.append("\t").append(m_key);
        m_host.zapsat(m_line);
        enter(std::move(children), m, std::move(name)); // invalidates frame
    }

    CommandHost& m_host;
    std::vector<Frame> m_stack;
    std::string m_key;
    std::string m_line;
    long m_assemblies = 0;
    long m_parts = 0;
};

} // namespace

std::string treeTextName(std::string_view partNumber) {
    std::string name(partNumber);
    for (char& c : name)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return name;
}

void loadProductTree(CommandHost& host, AutomationBackend& backend) {
    runCommand(host, "nacitani stromu", [&](CommandHost& h) {
        if (!passSessionTest(h, prologue::kProductTree))
            return;
        h.setBusyPointer(true);
        h.clearTreeText();
        std::optional<ActiveDocument> active =
            openActiveDocument(h, backend, prologue::kProductTree);
        if (!active)
            return;
        Product top = active->document.Product();
        std::string rootName = treeTextName(top.PartNumber());
        h.zapsat("0\t" + rootName);
        Walk walk(h);
        walk.run(top, std::move(rootName));
        h.stat("Sestav: " + std::to_string(walk.assemblies()) +
               " Partu: " + std::to_string(walk.parts()));
        h.rebuildTree();
        h.setBusyPointer(false);
    });
}

} // namespace polozkar::catia
