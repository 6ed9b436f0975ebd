#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace polozkar::catia {

// The walk's progress bar: the occurrences complete (parts, and assemblies walked to their
// end) of an estimate of all occurrences, never moving back. The estimate of a product is its own
// line, the sizes of its components done, the estimate of the one being walked, and for each
// component not reached yet the mean of those reached (the one being walked at its estimate). A
// product just entered is taken at its count times an expected size of its components: from the
// assemblies done beside it, else from the component size expected of its parent, else from the
// assemblies walked so far anywhere (parts tell nothing of an assembly's size); before any of
// these exists, an assembly is estimated once its first component is done, and the top's own
// parts (before its first sub-assembly nothing tells whether they are all there is) claim
// nothing. A replayed reference is taken at its exact size.
// Each step claims anew: the bar goes the share of the work done since the last claim of what
// the estimate leaves from there, from where it stands towards its end (or to the plain share
// done, if that is further). So it is never ahead as long as no estimate was short of the true
// total, and where an earlier one was, it still moves with the work inside the product being
// walked instead of waiting for the work to catch up. The bar runs ahead only where what is not
// reached yet is larger than what was done beside it suggests (small components first, a huge
// one last, as in a deep chain whose levels each end with the next): no estimate can see that
// without asking CATIA for the sizes first.
class WalkProgress {
public:
    static constexpr std::size_t kScale = 10000; // the bar's steps

    // The top product, with its component count.
    void enterTop(long count);
    // The next component of the product being walked: a part (count <= 0), or an assembly of
    // count components, entered at once (the walk walks it next), with its size in occurrences
    // below it where the walk knows it already.
    void component(long count, std::optional<std::size_t> occurrences);
    // The product being walked is done.
    void leave();

    // The occurrences read: every component so far, parts and assemblies.
    std::size_t occurrences() const { return m_occurrences; }

    // Steps done of kScale.
    std::size_t done() const;

private:
    struct Product {
        long count = 0;
        long reached = 0;
        double doneSize = 0; // occurrences of the components done, each with its line
        long doneCount = 0;
        double assemblySize = 0; // of the assemblies among them
        long assemblies = 0;
        std::optional<double> expected; // size of one component, where anything tells it
        std::optional<double> exact;    // the product's own size, where known
        // The estimate of the whole is outerA + outerB times this product's own: the products
        // above it are fixed while it is walked, and each is linear in its open component's.
        double outerA = 0;
        double outerB = 1;
    };

    std::optional<double> expectedComponentOfNext(const Product& parent, long count) const;
    static std::optional<double> ownEstimate(const Product& walked);
    void claim(const Product& walked);

    std::vector<Product> m_stack;
    double m_complete = 0;           // occurrences complete below the top
    double m_completeBelow = 0;      // of the assemblies walked to their end: occurrences below
    double m_completeComponents = 0; // and their components
    double m_position = 0;           // 0 to 1
    double m_claimedAt = 0;          // m_complete at the last claim
    std::size_t m_occurrences = 0;
};

} // namespace polozkar::catia
