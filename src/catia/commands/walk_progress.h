#pragma once

#include <cstddef>
#include <vector>

namespace polozkar::catia {

// The walk's progress bar. Each product walked owns a slice of the bar; its components share
// the slice in proportion to their estimated sizes in occurrences: a part 1, a product whose
// structure the walk knows already (a repeated reference) its exact size, any other assembly
// 1 + its component count, replaced by its true size once it is walked; components not reached
// yet count as the mean of those reached in the same product. A component's share is fixed when it
// is reached, and the position moves only forward, to the end of a slice only when its product is
// done: the bar never goes back and never shows as done what is not. What cannot be known before it
// is walked (one huge sub-assembly among small ones) leaves the bar behind, never ahead, until it
// is reached.
class WalkProgress {
public:
    static constexpr std::size_t kScale = 10000; // the bar's steps

    // The top product, with its component count: the whole bar.
    void enterTop(long count);
    // The next component of the product being walked, with its estimated size. An assembly
    // is entered at once, with its component count (the walk walks it next).
    void component(double estimate, bool assembly, long count);
    // The product being walked is done.
    void leave();

    // Steps done of kScale.
    std::size_t done() const;

private:
    struct Slice {
        double start = 0;
        double width = 0;
        long count = 0;
        long reached = 0;
        double estimates = 0; // of the components reached; a walked one's by its true size
        double estimate = 0;  // this product's own, when it was reached
        double lines = 0;     // written under it so far
    };
    std::vector<Slice> m_slices;
    double m_position = 0; // 0 to 1
};

} // namespace polozkar::catia
