#pragma once

#include <cstddef>
#include <vector>

#include "values/RangeSearch.h"

namespace ProjectUtils {

// A step map: the value of the greatest stored key not above the asked key, or the value type's
// default below the first key. Filled once by its owner, then only read.
template <typename TKey, typename TValue>
class RangeDictionary {
public:
    struct Pair {
        TKey Key;
        TValue Value;
    };

    // Pairs may come in any order. A repeated key is kept: the new pair goes right after the equal
    // pair the search meets first.
    void Add(const TKey& key, const TValue& value) {
        m_Elements.insert(m_Elements.begin() + static_cast<std::ptrdiff_t>(GetUpperBound(key)),
                          Pair{key, value});
    }

    // The reference stays valid until the next Add.
    const TValue& Get(const TKey& key) const {
        const std::size_t upper = GetUpperBound(key);
        return upper == 0 ? Default() : m_Elements[upper - 1].Value;
    }

private:
    static const TValue& Default() {
        static const TValue value{};
        return value;
    }

    std::size_t GetUpperBound(const TKey& key) const {
        std::size_t position = 0;
        const bool hit = RangeSearch::Find(m_Elements, key, KeyLess{}, position);
        return hit ? position + 1 : position;
    }

    struct KeyLess {
        bool operator()(const Pair& pair, const TKey& key) const { return pair.Key < key; }
        bool operator()(const TKey& key, const Pair& pair) const { return key < pair.Key; }
    };

    std::vector<Pair> m_Elements;
};

}  // namespace ProjectUtils
