#include "catia/commands/walk_progress.h"

#include <algorithm>
#include <cmath>

namespace polozkar::catia {

void WalkProgress::enterTop(long count) {
    m_slices.clear();
    m_position = 0;
    m_slices.push_back({0.0, 1.0, count, 0, 0.0, 0.0, 0.0});
}

void WalkProgress::component(double estimate, bool assembly, long count) {
    if (m_slices.empty())
        return;
    Slice& product = m_slices.back();
    estimate = std::max(estimate, 1.0);
    ++product.reached;
    product.estimates += estimate;
    product.lines += 1;
    const double mean = product.estimates / static_cast<double>(product.reached);
    const double unreached = static_cast<double>(std::max(product.count - product.reached, 0L));
    const double left = std::max(product.start + product.width - m_position, 0.0);
    const double share = left * estimate / (estimate + unreached * mean);
    if (!assembly) {
        m_position += share;
        return;
    }
    m_slices.push_back({m_position, share, count, 0, 0.0, estimate, 0.0});
}

void WalkProgress::leave() {
    if (m_slices.empty())
        return;
    const Slice done = m_slices.back();
    m_slices.pop_back();
    m_position = std::max(m_position, done.start + done.width);
    if (m_slices.empty())
        return;
    // From now on the product counts among its siblings with the size it turned out to have.
    Slice& parent = m_slices.back();
    parent.lines += done.lines;
    parent.estimates += 1 + done.lines - done.estimate;
}

std::size_t WalkProgress::done() const {
    const double steps = std::floor(std::clamp(m_position, 0.0, 1.0) * kScale);
    return static_cast<std::size_t>(steps);
}

} // namespace polozkar::catia
