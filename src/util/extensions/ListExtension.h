#pragma once

#include <algorithm>
#include <vector>

namespace GameOverScene::Extensions {

struct ListExtension {
    // Appends what the list does not hold yet, tested against the list as it grows.
    template <class T, class Range>
    static void AddRangeUnique(std::vector<T>& source, const Range& items) {
        for (const auto& item : items) {
            if (std::find(source.begin(), source.end(), item) == source.end()) {
                source.push_back(item);
            }
        }
    }
};

}  // namespace GameOverScene::Extensions
