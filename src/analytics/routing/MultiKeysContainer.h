#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Statistics {

// A fixed, ordered list of values indexed by text keys. A value with no key is universal and
// serves every key. Built once; a lookup costs two binary searches per key and allocates nothing.
// Not re-entrant: the probe and the visited bits are shared by every lookup.
template <class T>
class MultiKeysContainer {
public:
    using KeysGetter = std::function<std::vector<std::string>(const T&)>;

    class Entry {
    public:
        Entry() = default;
        Entry(std::string key, bool hasKey, T value, std::int32_t valueIndex)
            : m_Key(std::move(key)), m_HasKey(hasKey), ValueIndex(valueIndex), Value(std::move(value)) {}

        // Keys ordinally (no key first), then the value's position.
        int CompareTo(const Entry& other) const {
            if (m_HasKey != other.m_HasKey) {
                return m_HasKey ? 1 : -1;
            }
            if (const int byKey = m_Key.compare(other.m_Key); byKey != 0) {
                return byKey < 0 ? -1 : 1;
            }
            return ValueIndex < other.ValueIndex ? -1 : (ValueIndex > other.ValueIndex ? 1 : 0);
        }
        void SetLowerBound(std::string_view key) {
            m_Key.assign(key);
            m_HasKey = true;
            ValueIndex = -1;
        }
        void SetUpperBound() { ValueIndex = std::numeric_limits<std::int32_t>::max(); }
        const std::string& Key() const { return m_Key; }

    private:
        std::string m_Key;
        bool m_HasKey = false;

    public:
        std::int32_t ValueIndex = 0;
        T Value{};
    };

    MultiKeysContainer(const std::vector<T>& values, const KeysGetter& keysGetter) {
        if (!keysGetter) {
            throw std::invalid_argument("MultiKeysContainer: the keys getter is required");
        }
        std::vector<std::string> keys;
        for (std::size_t idx = 0; idx < values.size(); ++idx) {
            const std::size_t before = m_Entries.size();
            for (std::string& key : keysGetter(values[idx])) {
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                    keys.push_back(key);
                }
                Insert(Entry(std::move(key), true, values[idx], static_cast<std::int32_t>(idx)));
            }
            if (m_Entries.size() == before) {
                m_UniversalEntries.emplace_back(std::string(), false, values[idx],
                                                static_cast<std::int32_t>(idx));
            }
        }
        for (const std::string& key : keys) {
            for (const Entry& universal : m_UniversalEntries) {
                Insert(Entry(key, true, universal.Value, universal.ValueIndex));
            }
        }
        m_VisitedIndexes.assign(values.size(), false);
    }

    // The values that serve one key, in value order.
    template <class F>
    void ForEach(std::string_view key, F&& action) {
        for (const Entry& entry : Range(key)) {
            action(entry.Value);
        }
    }
    // The values that serve any of the keys, each once: those of the first key, then the new
    // ones of the second, and so on.
    template <class F>
    void ForEach(std::span<const std::string> keys, F&& action) {
        std::fill(m_VisitedIndexes.begin(), m_VisitedIndexes.end(), false);
        for (const std::string& key : keys) {
            for (const Entry& entry : Range(key)) {
                if (!m_VisitedIndexes[static_cast<std::size_t>(entry.ValueIndex)]) {
                    m_VisitedIndexes[static_cast<std::size_t>(entry.ValueIndex)] = true;
                    action(entry.Value);
                }
            }
        }
    }

    std::vector<T> Get(std::string_view key) {
        std::vector<T> values;
        ForEach(key, [&values](const T& value) { values.push_back(value); });
        return values;
    }
    std::vector<T> Get(std::span<const std::string> keys) {
        std::vector<T> values;
        ForEach(keys, [&values](const T& value) { values.push_back(value); });
        return values;
    }

private:
    std::span<const Entry> Range(std::string_view key) {
        const std::size_t start = GetStartIndex(key);
        const std::size_t end = GetEndIndex(start);
        if (start == end) {
            return m_UniversalEntries;
        }
        return std::span<const Entry>(m_Entries).subspan(start, end - start);
    }
    std::size_t GetStartIndex(std::string_view key) {
        m_SearchEntry.SetLowerBound(key);
        return GetStartIndex(m_SearchEntry, 0);
    }
    std::size_t GetEndIndex(std::size_t startIndex) {
        m_SearchEntry.SetUpperBound();
        return GetStartIndex(m_SearchEntry, startIndex);
    }
    // The entry's sorted position from `from` on: its index, or where it would be inserted.
    std::size_t GetStartIndex(const Entry& searchEntry, std::size_t from) const {
        const auto it =
            std::lower_bound(m_Entries.begin() + static_cast<std::ptrdiff_t>(from), m_Entries.end(),
                             searchEntry, [](const Entry& a, const Entry& b) { return a.CompareTo(b) < 0; });
        return static_cast<std::size_t>(it - m_Entries.begin());
    }
    void Insert(Entry entry) {
        const std::size_t at = GetStartIndex(entry, 0);
        m_Entries.insert(m_Entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    }

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_UniversalEntries;
    std::vector<bool> m_VisitedIndexes;
    Entry m_SearchEntry;
};

}  // namespace Statistics
