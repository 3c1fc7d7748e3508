#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Statistics {

// A map of analytics parameters or user properties that keeps its keys in the order they were
// first added: the services read them in that order. Same rules as a std::map otherwise: a key
// is there once, Emplace keeps an existing value, InsertOrAssign and [] replace it in place.
template <class TValue>
class OrderedMap {
public:
    using value_type = std::pair<std::string, TValue>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        for (const value_type& value : values) {
            Emplace(value.first, value.second);
        }
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void Clear() { m_Entries.clear(); }

    iterator Find(std::string_view key) {
        return std::find_if(m_Entries.begin(), m_Entries.end(),
                            [key](const value_type& entry) { return entry.first == key; });
    }
    const_iterator Find(std::string_view key) const {
        return std::find_if(m_Entries.begin(), m_Entries.end(),
                            [key](const value_type& entry) { return entry.first == key; });
    }
    bool Contains(std::string_view key) const { return Find(key) != end(); }

    const TValue& At(std::string_view key) const {
        const auto it = Find(key);
        if (it == end()) {
            throw std::out_of_range("no analytics key \"" + std::string(key) + "\"");
        }
        return it->second;
    }
    TValue& operator[](std::string_view key) {
        auto it = Find(key);
        if (it == end()) {
            m_Entries.emplace_back(std::string(key), TValue{});
            return m_Entries.back().second;
        }
        return it->second;
    }

    template <class TArg>
    std::pair<iterator, bool> Emplace(std::string_view key, TArg&& value) {
        auto it = Find(key);
        if (it != end()) {
            return {it, false};
        }
        m_Entries.emplace_back(std::string(key), TValue(std::forward<TArg>(value)));
        return {std::prev(m_Entries.end()), true};
    }
    template <class TArg>
    std::pair<iterator, bool> InsertOrAssign(std::string_view key, TArg&& value) {
        auto it = Find(key);
        if (it != end()) {
            it->second = TValue(std::forward<TArg>(value));
            return {it, false};
        }
        m_Entries.emplace_back(std::string(key), TValue(std::forward<TArg>(value)));
        return {std::prev(m_Entries.end()), true};
    }

    // Equal when the same keys hold the same values in the same order.
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> m_Entries;
};

}  // namespace Statistics
