#include "catia/commands/tree_loading.h"

#include "catia/commands/prologue.h"
#include "catia/commands/reference_key.h"
#include "catia/commands/run_command.h"
#include "catia/commands/walk_progress.h"
#include "core/tree_text.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

namespace polozkar::catia {

namespace {

// The components of one walked product as the walk saw them: all it needs to write the same
// lines for another occurrence of the same reference product.
struct Shape {
    struct Component {
        std::string name; // as the tree text has it
        const Shape* sub; // its components; none for a part line
    };
    std::vector<Component> components;
    std::size_t occurrences = 0; // lines under the product, known once it is walked
};

// One product being walked. Keys along the stack are prefixes of each other, so the frames
// share one key text and remember only their length: a deep tree costs no quadratic memory.
struct Frame {
    Products components;                  // asked of CATIA; Nothing while a shape is replayed
    const Shape* replay = nullptr;        // the shape replayed instead
    Shape* record = nullptr;              // where the components are noted, if anywhere
    std::optional<std::string> reference; // the shape's key once the product is walked
    long count = 0;
    long next = 1;
    std::string partNumber;
    std::size_t keyLength = 0;
};

class Walk {
public:
    Walk(CommandHost& host, TreeTextSink& tree, WalkMode mode)
        : m_host(host), m_tree(tree), m_mode(mode) {}

    long assemblies() const { return m_assemblies; }
    long parts() const { return m_parts; }

    // The walk of the top product, written as the recursive walk but on an explicit stack so
    // that the order of calls, lines and statuses stays the same at any depth.
    void run(const Product& top, std::string partNumber) {
        m_key = partNumber;
        Frame frame;
        frame.components = top.Products();
        frame.count = frame.components.Count();
        frame.partNumber = std::move(partNumber);
        m_progress.enterTop(frame.count);
        enter(std::move(frame));
        while (!m_stack.empty()) {
            Frame& current = m_stack.back();
            if (current.next > current.count) {
                leave();
                continue;
            }
            visit(current);
        }
    }

private:
    void enter(Frame frame) {
        showProgress();
        m_host.letPendingMessagesRun();
        ++m_assemblies;
        frame.keyLength = m_key.size();
        m_stack.push_back(std::move(frame));
    }

    void leave() {
        Frame& done = m_stack.back();
        if (done.record)
            done.record->occurrences = occurrencesOf(*done.record);
        // Only a reference walked to its end is replayed, so a shape is never used unfinished.
        if (done.record && done.reference)
            m_known.emplace(std::move(*done.reference), done.record);
        m_stack.pop_back();
        m_progress.leave();
        if (!m_stack.empty())
            m_key.resize(m_stack.back().keyLength);
    }

    void visit(Frame& frame) {
        long i = frame.next++;
        Frame next;
        std::string name;
        if (frame.replay) {
            const Shape::Component& c = frame.replay->components[static_cast<std::size_t>(i - 1)];
            name = c.name;
            next.replay = c.sub;
            next.count = c.sub ? static_cast<long>(c.sub->components.size()) : 0;
        } else {
            Product component = frame.components.Item(i);
            next.components = component.Products();
            next.count = next.components.Count();
            std::string partNumber = component.PartNumber();
            name = treeTextName(partNumber);
            if (m_mode == WalkMode::ByReference && next.count > 0)
                chooseSource(component, partNumber, frame.record != nullptr, next);
            if (frame.record)
                frame.record->components.push_back(
                    {name, next.count > 0 ? (next.replay ? next.replay : next.record) : nullptr});
        }
        m_host.stat("Product: " + frame.partNumber + " Part: " + name);
        // A product met before is known to its last line; another one only by its count.
        m_progress.component(next.count,
                             next.replay ? std::optional(next.replay->occurrences) : std::nullopt);

        std::string depth = std::to_string(m_stack.size());
        m_line.clear();
        m_line.append(depth).append("\t").append(name).append("\t").append(m_key);
        if (next.count <= 0) {
            ++m_parts;
            m_tree.zapsat(m_line);
            // Also where no messages run: the host repaints the bar alone, now and then.
            showProgress();
            return;
        }
        // The own key carries the ordinal this assembly line gets: the walks so far.
        appendAssemblyKey(m_key, name, m_assemblies);
        m_line.append("\t").append(m_key);
        m_tree.zapsat(m_line);
        next.partNumber = std::move(name);
        enter(std::move(next)); // invalidates frame
    }

    void showProgress() {
        m_host.setCountedProgress(m_progress.done(), WalkProgress::kScale,
                                  m_progress.occurrences());
    }

    static std::size_t occurrencesOf(const Shape& shape) {
        std::size_t n = 0;
        for (const Shape::Component& c : shape.components)
            n += 1 + (c.sub ? c.sub->occurrences : 0);
        return n;
    }

    // Whether an assembly is replayed from a shape seen before, or walked and noted: noted
    // when it may be replayed later, or when it is a component of a shape being noted.
    void chooseSource(const Product& component, const std::string& partNumber, bool parentNoted,
                      Frame& next) {
        std::optional<std::string> key = referenceKey(component, partNumber);
        if (key) {
            auto it = m_known.find(*key);
            if (it != m_known.end()) {
                // A count that differs would mean the key is not what it seems: walk it.
                if (static_cast<long>(it->second->components.size()) == next.count) {
                    next.replay = it->second;
                    next.components = Products();
                    return;
                }
                key.reset();
            }
        }
        if (key || parentNoted) {
            next.record = &m_shapes.emplace_back();
            next.reference = std::move(key);
        }
    }

    CommandHost& m_host;
    TreeTextSink& m_tree;
    WalkMode m_mode;
    std::vector<Frame> m_stack;
    std::string m_key;
    std::string m_line;
    long m_assemblies = 0;
    long m_parts = 0;
    WalkProgress m_progress;
    std::deque<Shape> m_shapes; // stable addresses
    std::unordered_map<std::string, const Shape*> m_known;
};

} // namespace

std::string treeTextName(std::string_view partNumber) {
    std::string name(partNumber);
    for (char& c : name)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return name;
}

void loadProductTree(CommandHost& host, TreeTextSink& tree, AutomationBackend& backend,
                     WalkMode mode) {
    runCommand(host, "nacitani stromu", [&](CommandHost& h) {
        if (!passSessionTest(h, prologue::kProductTree))
            return;
        h.setBusyPointer(true);
        tree.clearTreeText();
        std::optional<ActiveDocument> active =
            openActiveDocument(h, backend, prologue::kProductTree);
        if (!active)
            return;
        Product top = active->document.Product();
        std::string rootName = treeTextName(top.PartNumber());
        tree.zapsat("0\t" + rootName);
        Walk walk(h, tree, mode);
        walk.run(top, std::move(rootName));
        h.stat("Sestav: " + std::to_string(walk.assemblies()) +
               " Partu: " + std::to_string(walk.parts()));
        tree.rebuildTree();
        h.setBusyPointer(false);
    });
}

} // namespace polozkar::catia
