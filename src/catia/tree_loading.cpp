#include "catia/tree_loading.h"

#include "catia/prologue.h"
#include "core/error.h"
#include "core/tree_text.h"

#include <exception>
#include <new>
#include <vector>

namespace polozkar::catia {

namespace {

// The runtime's "out of memory", which the error catalogue does not list.
constexpr long kOutOfMemory = 7;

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
    explicit Walk(TreeLoadingHost& host) : m_host(host) {}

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
        m_key.append(kPathSeparator).append(name).append("*");
        m_key.append(std::to_string(m_assemblies)).append("*");
        m_line.append("\t").append(m_key);
        m_host.zapsat(m_line);
        enter(std::move(children), m, std::move(name)); // invalidates frame
    }

    TreeLoadingHost& m_host;
    std::vector<Frame> m_stack;
    std::string m_key;
    std::string m_line;
    long m_assemblies = 0;
    long m_parts = 0;
};

void errorExit(TreeLoadingHost& host, const Error& e) {
    host.setBusyPointer(false);
    host.stat(commonForm(e));
}

} // namespace

std::string treeTextName(std::string_view partNumber) {
    std::string name(partNumber);
    for (char& c : name)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return name;
}

void loadProductTree(TreeLoadingHost& host, AutomationBackend& backend) {
    try {
        if (!passSessionTest(host, prologue::kProductTree))
            return;
        host.setBusyPointer(true);
        host.clearTreeText();
        std::optional<ActiveDocument> active =
            openActiveDocument(host, backend, prologue::kProductTree);
        if (!active)
            return;
        Product top = active->document.Product();
        std::string rootName = treeTextName(top.PartNumber());
        host.zapsat("0\t" + rootName);
        Walk walk(host);
        walk.run(top, std::move(rootName));
        host.stat("Sestav: " + std::to_string(walk.assemblies()) +
                  " Partu: " + std::to_string(walk.parts()));
        host.rebuildTree();
        host.setBusyPointer(false);
    } catch (const Error& e) {
        errorExit(host, e);
    } catch (const std::bad_alloc&) {
        errorExit(host, Error(kOutOfMemory, "Nedostatek pameti pri nacitani stromu"));
    } catch (const std::exception& e) {
        errorExit(host, Error(errc::AutomationFailed,
                              std::string("Neocekavana chyba pri nacitani stromu: ") + e.what()));
    }
}

} // namespace polozkar::catia
