// Tree text -> tree of nodes -> parts list, on generated product structures of realistic shape:
// a few hundred part names, sub-assemblies nested three to five levels, the same sub-assemblies
// used many times over.
#include "core/parts_list_builder.h"
#include "core/tree.h"
#include "core/tree_text.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace polozkar;

constexpr int kPartNames = 300;
constexpr int kHeights = 4; // sub-assemblies of height 0 (parts only) to 3
constexpr int kTemplatesPerHeight = 12;

// Small deterministic generator, so every run sees the same trees.
struct Lcg {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    int below(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

struct Template {
    std::string name;
    std::vector<std::pair<int, int>> parts; // part name, consecutive occurrences
    std::vector<int> subs;                  // template indices of lower height
    long long size = 1;                     // nodes of one full occurrence, itself included
};

class StructureGenerator {
public:
    StructureGenerator() {
        Lcg rng;
        for (int h = 0; h < kHeights; ++h) {
            for (int k = 0; k < kTemplatesPerHeight; ++k) {
                Template t;
                t.name = "Sestava " + std::to_string(h) + "." + std::to_string(k + 1);
                const int partLines = 3 + rng.below(6);
                for (int p = 0; p < partLines; ++p) {
                    t.parts.push_back({rng.below(kPartNames), 1 + rng.below(4)});
                    t.size += t.parts.back().second;
                }
                if (h > 0) {
                    const int subs = 1 + rng.below(3);
                    for (int s = 0; s < subs; ++s) {
                        // Mostly one level down, sometimes two, so depths vary.
                        const int subHeight = h - 1 - (h > 1 && rng.below(4) == 0 ? 1 : 0);
                        t.subs.push_back(subHeight * kTemplatesPerHeight +
                                         rng.below(kTemplatesPerHeight));
                        t.size += m_templates[static_cast<std::size_t>(t.subs.back())].size;
                    }
                }
                m_templates.push_back(std::move(t));
            }
        }
    }

    // A tree text of exactly n nodes: whole sub-assemblies under the root while they fit, then
    // loose parts.
    std::string text(long long n) {
        Lcg rng;
        m_text.clear();
        m_ordinal = 0;
        zapsat(m_text, "0\tProduct1");
        long long left = n - 1;
        while (left > 0) {
            int pick = -1;
            for (int tries = 0; tries < 8 && pick < 0; ++tries) {
                const int h = kHeights - 1 - (tries < 4 ? rng.below(2) : tries - 4);
                const int t = h * kTemplatesPerHeight + rng.below(kTemplatesPerHeight);
                if (m_templates[static_cast<std::size_t>(t)].size <= left)
                    pick = t;
            }
            if (pick < 0) {
                partLine(1, rng.below(kPartNames), "Product1");
                --left;
                continue;
            }
            write(pick, 1, "Product1");
            left -= m_templates[static_cast<std::size_t>(pick)].size;
        }
        return m_text;
    }

private:
    void partLine(int depth, int part, const std::string& parent) {
        zapsat(m_text,
               std::to_string(depth) + "\tPart " + std::to_string(1000 + part) + "\t" + parent);
    }

    void write(int t, int depth, const std::string& parent) {
        const Template& tmpl = m_templates[static_cast<std::size_t>(t)];
        const std::string key = assemblyKey(parent, tmpl.name, ++m_ordinal);
        zapsat(m_text, std::to_string(depth) + "\t" + tmpl.name + "\t" + parent + "\t" + key);
        for (std::size_t i = 0; i < tmpl.parts.size(); ++i) {
            for (int r = 0; r < tmpl.parts[i].second; ++r)
                partLine(depth + 1, tmpl.parts[i].first, key);
            if (i < tmpl.subs.size())
                write(tmpl.subs[i], depth + 1, key);
        }
        for (std::size_t i = tmpl.parts.size(); i < tmpl.subs.size(); ++i)
            write(tmpl.subs[i], depth + 1, key);
    }

    std::vector<Template> m_templates;
    std::string m_text;
    long long m_ordinal = 0;
};

const std::string& treeTextOf(long long n) {
    static std::map<long long, std::string> texts;
    auto it = texts.find(n);
    if (it == texts.end())
        it = texts.emplace(n, StructureGenerator().text(n)).first;
    return it->second;
}

const Tree& treeOf(long long n) {
    static std::map<long long, Tree> trees;
    auto it = trees.find(n);
    if (it == trees.end())
        it = trees.emplace(n, buildTree(treeTextOf(n)).tree).first;
    return it->second;
}

// The plain loops the parts list was first described with: a scan of the rows for every ticked
// part node, then a count over all nodes for every row. Kept as the yardstick.
PartsListBuild quadraticPartsList(const Tree& tree) {
    PartsListBuild result;
    for (const Node& n : tree.nodes()) {
        if (!n.ticked || n.kind != NodeKind::Part)
            continue;
        bool found = false;
        for (const PartsRow& r : result.rows)
            if (r.name() == n.name) {
                found = true;
                break;
            }
        if (!found) {
            PartsRow row;
            row.cells[ColName] = n.name;
            result.rows.push_back(std::move(row));
        }
    }
    for (std::size_t j = 0; j < result.rows.size(); ++j) {
        long long count = 0;
        for (const Node& n : tree.nodes())
            if (n.name == result.rows[j].name())
                ++count;
        result.rows[j].cells[ColCount] = std::to_string(count);
        result.rows[j].cells[ColPosition] = formatPosition(static_cast<long long>(j) + 1);
        result.summary.push_back({result.rows[j].name(), result.rows[j].cells[ColCount]});
    }
    return result;
}

void addSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

void BM_BuildTree(benchmark::State& state) {
    const std::string& text = treeTextOf(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        TreeBuildResult r = buildTree(text);
        nodes = r.tree.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_BuildTree)->Apply(addSizes);

void BM_BuildPartsList(benchmark::State& state) {
    const Tree& tree = treeOf(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        PartsListBuild b = buildPartsList(tree);
        rows = b.rows.size();
        benchmark::DoNotOptimize(b);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildPartsList)->Apply(addSizes);

void BM_BuildPartsListQuadratic(benchmark::State& state) {
    const Tree& tree = treeOf(state.range(0));
    if (quadraticPartsList(tree).rows != buildPartsList(tree).rows)
        state.SkipWithError("the reference and the builder disagree");
    for (auto _ : state) {
        PartsListBuild b = quadraticPartsList(tree);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_BuildPartsListQuadratic)->Apply(addSizes);

// The first assembly two levels below the root.
int midLevelAssembly(const Tree& tree) {
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const Node& n = tree.nodes()[i];
        if (n.kind == NodeKind::Assembly && n.parent >= 0 && tree.node(n.parent).parent >= 0)
            return static_cast<int>(i);
    }
    return 0;
}

// Unticks and ticks again a mid-level assembly, with all its same-path occurrences.
void BM_SpreadTick(benchmark::State& state) {
    Tree tree = treeOf(state.range(0));
    const int mid = midLevelAssembly(tree);
    bool ticked = true;
    std::size_t changed = 0;
    for (auto _ : state) {
        ticked = !ticked;
        changed = tree.spreadTick(mid, ticked).size();
        benchmark::ClobberMemory();
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_SpreadTick)->Apply(addSizes);

// The first tick after a build also numbers the distinct paths of the tree.
void BM_SpreadTickFirst(benchmark::State& state) {
    const int mid = midLevelAssembly(treeOf(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree = treeOf(state.range(0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(tree.spreadTick(mid, false));
        state.PauseTiming();
        tree = Tree{};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpreadTickFirst)->Apply(addSizes);

// "Ukázat ve stromu": the occurrences of the most used part name, looked up on each click.
void BM_NodesNamed(benchmark::State& state) {
    const Tree& tree = treeOf(state.range(0));
    const PartsListBuild list = buildPartsList(tree);
    std::string most;
    long long mostCount = -1;
    for (const PartsRow& r : list.rows)
        if (std::stoll(r.cells[ColCount]) > mostCount) {
            mostCount = std::stoll(r.cells[ColCount]);
            most = r.name();
        }
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<int> nodes = tree.nodesNamed(most);
        found = nodes.size();
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_NodesNamed)->Apply(addSizes);

} // namespace
