#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "values/RangeSearch.h"

namespace ProjectUtils {

// Distinct sorted bounds that cut the key axis into ranges. Filled once by its owner, then only read.
template <typename TValue>
class RangeArray {
public:
    // A bound equal to one already present changes nothing.
    void AddBound(const TValue& value) {
        std::size_t position = 0;
        if (!RangeSearch::Find(m_Bounds, value, std::less<>{}, position)) {
            m_Bounds.insert(m_Bounds.begin() + static_cast<std::ptrdiff_t>(position), value);
        }
    }

    // i for bound i <= key < bound i+1: -1 below the first bound, BoundsCount - 1 from the last one.
    std::int32_t GetLeftClosedRangeIndex(const TValue& key) const {
        std::size_t position = 0;
        const bool hit = RangeSearch::Find(m_Bounds, key, std::less<>{}, position);
        return hit ? static_cast<std::int32_t>(position) : static_cast<std::int32_t>(position) - 1;
    }

    // i for bound i-1 < key <= bound i: 0 up to the first bound, BoundsCount above the last one.
    std::int32_t GetRightClosedRangeIndex(const TValue& key) const {
        std::size_t position = 0;
        RangeSearch::Find(m_Bounds, key, std::less<>{}, position);
        return static_cast<std::int32_t>(position);
    }

    std::int32_t BoundsCount() const { return static_cast<std::int32_t>(m_Bounds.size()); }

    auto begin() const { return m_Bounds.begin(); }
    auto end() const { return m_Bounds.end(); }

private:
    std::vector<TValue> m_Bounds;
};

}  // namespace ProjectUtils
