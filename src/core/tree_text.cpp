/*
 * Writes the sample tree text line by line and forms the keys that link its lines. Each assembly
 * line carries its own key as a fourth field, and the lines directly below it repeat that key as
 * their third, so an assembly has to be written before its children. The root line has only a
 * depth and a name, and that bare name serves as its children's parent key.
 */
#include "core/tree_text.h"

#include <vector>

namespace polozkar {

namespace {

struct SampleWriter {
    std::string text;
    long long assemblies = 0;

    void part(int depth, std::string_view name, std::string_view parent, int times = 1) {
        for (int i = 0; i < times; ++i)
            zapsat(text,
                   std::to_string(depth) + "\t" + std::string(name) + "\t" + std::string(parent));
    }
    std::string assembly(int depth, std::string_view name, std::string_view parent) {
        // The ordinal runs over the whole text, so the second Product2.2 gets
        // Product1|||||Product2.2*3* and stays distinct from the first.
        std::string key = assemblyKey(parent, name, ++assemblies);
        zapsat(text, std::to_string(depth) + "\t" + std::string(name) + "\t" + std::string(parent) +
                         "\t" + key);
        return key;
    }
    void product31(std::string_view parent) {
        std::string key = assembly(2, "Product3.1", parent);
        part(3, "Part 12", key);
        part(3, "Part 87", key);
        part(3, "Part 46", key, 2);
    }
    void product22(std::string_view parent) {
        std::string key = assembly(1, "Product2.2", parent);
        part(2, "Part 12", key, 3);
        part(2, "Part 87", key, 2);
        part(2, "Part 46", key);
        product31(key);
    }
};

std::string makeSample() {
    // Ordinals follow the walk: the first Product2.2 is 1, its Product3.1 is 2, and so on.
    SampleWriter w;
    zapsat(w.text, "0\tProduct1");
    w.part(1, "Part 77", "Product1");
    w.part(1, "Part 46", "Product1", 3);
    w.product22("Product1");
    w.part(1, "Part 87", "Product1", 2);
    w.product22("Product1");
    w.part(1, "Part 12", "Product1");
    w.text += "\r\n";
    return w.text;
}

} // namespace

const std::string& sampleTreeText() {
    static const std::string text = makeSample();
    return text;
}

std::string assemblyKey(std::string_view parentKey, std::string_view name, long long ordinal) {
    std::string key;
    // Two asterisks and the at most 20 characters of a 64-bit ordinal fit in the 24.
    key.reserve(parentKey.size() + kPathSeparator.size() + name.size() + 24);
    key += parentKey;
    appendAssemblyKey(key, name, ordinal);
    return key;
}

// The name must not view into parentKey, whose buffer may move as it grows.
void appendAssemblyKey(std::string& parentKey, std::string_view name, long long ordinal) {
    parentKey += kPathSeparator;
    parentKey += name;
    parentKey += '*';
    parentKey += std::to_string(ordinal);
    parentKey += '*';
}

} // namespace polozkar
