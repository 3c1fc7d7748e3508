#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ProjectUtils {

namespace LibraryDetail {

// Text keys are looked up by string_view without building a string.
template <typename TKey>
struct KeyHash : std::hash<TKey> {};

template <>
struct KeyHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename TKey>
using KeyEqual = std::conditional_t<std::is_same_v<TKey, std::string>, std::equal_to<>, std::equal_to<TKey>>;

// Records under a key, walked in the order their keys were first inserted; a later record with a
// known key replaces the earlier one in its place.
template <typename TKey, typename TItem>
class OrderedMap {
public:
    void Put(TKey key, TItem item) {
        const auto [it, inserted] = m_Index.try_emplace(std::move(key), m_Items.size());
        if (inserted) {
            m_Items.push_back(std::move(item));
        } else {
            m_Items[it->second] = std::move(item);
        }
    }

    template <typename TProbe>
    const TItem* Find(const TProbe& key) const {
        const auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Items[it->second];
    }

    std::size_t Size() const { return m_Items.size(); }
    const std::vector<TItem>& Items() const { return m_Items; }

private:
    std::vector<TItem> m_Items;
    std::unordered_map<TKey, std::size_t, KeyHash<TKey>, KeyEqual<TKey>> m_Index;
};

}  // namespace LibraryDetail
}  // namespace ProjectUtils
