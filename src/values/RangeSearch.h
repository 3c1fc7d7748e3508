#pragma once

#include <cstddef>

namespace ProjectUtils {

// Binary search over a list sorted by `less`. Which of several equal elements it meets is fixed by
// the halving, which the range containers rely on.
class RangeSearch {
public:
    // True with the position of an equal element, or false with the position where the probe
    // would go.
    template <typename TList, typename TProbe, typename TLess>
    static bool Find(const TList& list, const TProbe& probe, TLess less, std::size_t& position) {
        std::ptrdiff_t lo = 0;
        std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(list.size()) - 1;
        while (lo <= hi) {
            const std::ptrdiff_t mid = lo + (hi - lo) / 2;
            const auto& element = list[static_cast<std::size_t>(mid)];
            if (less(element, probe)) {
                lo = mid + 1;
            } else if (less(probe, element)) {
                hi = mid - 1;
            } else {
                position = static_cast<std::size_t>(mid);
                return true;
            }
        }
        position = static_cast<std::size_t>(lo);
        return false;
    }
};

}  // namespace ProjectUtils
