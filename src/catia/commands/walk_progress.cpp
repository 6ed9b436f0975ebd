#include "catia/commands/walk_progress.h"

#include <algorithm>
#include <cmath>

namespace polozkar::catia {

namespace {

// A product's expected component size weighs as much as one component reached.
constexpr double kExpectationWeight = 1.0;
// Deep chains multiply the estimates level by level; beyond this the total is as good as
// unknown, and the products stay finite.
constexpr double kHuge = 1e18;

} // namespace

void WalkProgress::enterTop(long count) {
    m_stack.clear();
    m_complete = 0;
    m_completeBelow = 0;
    m_completeComponents = 0;
    m_position = 0;
    m_claimedAt = 0;
    m_occurrences = 0;
    m_stack.push_back({});
    m_stack.back().count = count;
}

std::optional<double> WalkProgress::expectedComponentOfNext(const Product& parent,
                                                            long count) const {
    // Parts beside it tell nothing of an assembly's size.
    std::optional<double> size;
    if (parent.assemblies > 0)
        size = parent.assemblySize / static_cast<double>(parent.assemblies);
    else if (parent.expected)
        size = parent.expected;
    else if (m_completeComponents > 0)
        return m_completeBelow / m_completeComponents;
    if (!size)
        return std::nullopt;
    return std::max((*size - 1) / static_cast<double>(count), 1.0);
}

void WalkProgress::component(long count, std::optional<std::size_t> occurrences) {
    if (m_stack.empty())
        return;
    Product& parent = m_stack.back();
    ++parent.reached;
    ++m_occurrences;
    if (count <= 0) {
        parent.doneSize += 1;
        ++parent.doneCount;
        m_complete += 1;
        // The top's own parts tell nothing of its components not reached, which may be the bulk
        // of the structure; inside an assembly the walk entered, each one moves the bar.
        if (m_stack.size() > 1)
            claim(parent);
        return;
    }
    Product next;
    next.count = count;
    next.expected = expectedComponentOfNext(parent, count);
    if (occurrences)
        next.exact = 1 + static_cast<double>(*occurrences);

    // The parent's estimate as a line of the one entered: a = its estimate without it,
    // b the weight the components not reached give it through their mean.
    double a = 0;
    double b = 0;
    if (parent.exact) {
        a = *parent.exact;
    } else {
        const double unreached = static_cast<double>(std::max(parent.count - parent.reached, 0L));
        const double weight = parent.expected ? kExpectationWeight : 0;
        const double seen = weight * parent.expected.value_or(0) + parent.doneSize;
        const double among = weight + static_cast<double>(parent.doneCount) + 1;
        a = 1 + parent.doneSize + unreached * seen / among;
        b = 1 + unreached / among;
    }
    next.outerA = std::min(parent.outerA + parent.outerB * a, kHuge);
    next.outerB = std::min(parent.outerB * b, kHuge);
    m_stack.push_back(next);
    claim(m_stack.back());
}

std::optional<double> WalkProgress::ownEstimate(const Product& walked) {
    if (walked.exact)
        return walked.exact;
    // Its components not reached at the mean of those done, the expectation weighing as one.
    const double weight = walked.expected ? kExpectationWeight : 0;
    const double among = weight + static_cast<double>(walked.doneCount);
    if (among <= 0)
        return std::nullopt;
    const double unreached = static_cast<double>(std::max(walked.count - walked.reached, 0L));
    const double seen = weight * walked.expected.value_or(0) + walked.doneSize;
    return 1 + walked.doneSize + unreached * seen / among;
}

void WalkProgress::claim(const Product& walked) {
    const std::optional<double> own = ownEstimate(walked);
    if (!own)
        return;
    // The top product's own line is no work of the walk's.
    const double total = std::min(walked.outerA + walked.outerB * *own, kHuge) - 1;
    if (total <= 0)
        return;
    double position = std::min(m_complete / total, 1.0);
    if (total > m_claimedAt)
        position = std::max(position, m_position + (1 - m_position) * (m_complete - m_claimedAt) /
                                                       (total - m_claimedAt));
    m_position = std::max(m_position, std::min(position, 1.0));
    m_claimedAt = m_complete;
}

void WalkProgress::leave() {
    if (m_stack.empty())
        return;
    const Product done = m_stack.back();
    m_stack.pop_back();
    if (m_stack.empty()) {
        m_position = 1;
        return;
    }
    m_completeBelow += done.doneSize;
    m_completeComponents += static_cast<double>(done.count);
    m_complete += 1;
    Product& parent = m_stack.back();
    const double size = 1 + done.doneSize;
    parent.doneSize += size;
    ++parent.doneCount;
    parent.assemblySize += size;
    ++parent.assemblies;
}

std::size_t WalkProgress::done() const {
    const double steps = std::floor(std::clamp(m_position, 0.0, 1.0) * kScale);
    return static_cast<std::size_t>(steps);
}

} // namespace polozkar::catia
