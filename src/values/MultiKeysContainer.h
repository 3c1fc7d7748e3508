#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ProjectUtils {

// A read-only index of values by several keys each, built once. A lookup lists the values
// registered under a key in the order the values were given; a value that declares no key is
// universal and comes with every key (and alone for a key nobody declared). Nothing throws on an
// unknown key.
template <typename TKey, typename TValue>
class MultiKeysContainer {
public:
    using KeysGetter = std::function<std::vector<TKey>(const TValue&)>;

    class Entry {
    public:
        Entry(TKey key, TValue value, std::int32_t valueIndex)
            : m_Key(std::move(key)), ValueIndex(valueIndex), Value(std::move(value)) {}

        const TKey& Key() const { return m_Key; }
        // By key, then by the position of the value.
        bool operator<(const Entry& other) const {
            if (m_Key < other.m_Key) {
                return true;
            }
            if (other.m_Key < m_Key) {
                return false;
            }
            return ValueIndex < other.ValueIndex;
        }

    private:
        TKey m_Key;

    public:
        std::int32_t ValueIndex;
        TValue Value;
    };

    // The values of one key, walked in order.
    class ValuesView {
    public:
        using EntryIterator = typename std::span<const Entry>::iterator;
        class Iterator {
        public:
            using value_type = TValue;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            explicit Iterator(EntryIterator it) : m_It(it) {}
            const TValue& operator*() const { return m_It->Value; }
            const TValue* operator->() const { return &m_It->Value; }
            Iterator& operator++() {
                ++m_It;
                return *this;
            }
            Iterator operator++(int) {
                Iterator old = *this;
                ++m_It;
                return old;
            }
            bool operator==(const Iterator& other) const { return m_It == other.m_It; }

        private:
            EntryIterator m_It{};
        };

        explicit ValuesView(std::span<const Entry> entries) : m_Entries(entries) {}
        Iterator begin() const { return Iterator(m_Entries.begin()); }
        Iterator end() const { return Iterator(m_Entries.end()); }
        bool empty() const { return m_Entries.empty(); }
        std::size_t size() const { return m_Entries.size(); }

    private:
        std::span<const Entry> m_Entries;
    };

    // The values of several keys, group by group in the order of the keys, each value once (in the
    // group of the first key that has it). Every walk keeps its own record of the values it has
    // given, so walks may nest or interleave.
    class MultiValuesView {
    public:
        class Iterator {
        public:
            using value_type = TValue;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            const TValue& operator*() const { return m_Range[m_Position].Value; }
            const TValue* operator->() const { return &m_Range[m_Position].Value; }
            Iterator& operator++() {
                ++m_Position;
                Settle();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const { return m_KeyIndex >= m_View->m_Keys.size(); }

        private:
            friend class MultiValuesView;
            explicit Iterator(const MultiValuesView* view)
                : m_View(view), m_Visited((view->m_Container->m_ValuesCount + 63) / 64, 0) {
                if (!m_View->m_Keys.empty()) {
                    m_Range = m_View->m_Container->RangeOf(m_View->m_Keys[0]);
                }
                Settle();
            }
            // Moves to the next entry not given yet, marking it.
            void Settle() {
                while (m_KeyIndex < m_View->m_Keys.size()) {
                    while (m_Position < m_Range.size()) {
                        const auto index = static_cast<std::size_t>(m_Range[m_Position].ValueIndex);
                        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
                        if ((m_Visited[index / 64] & bit) == 0) {
                            m_Visited[index / 64] |= bit;
                            return;
                        }
                        ++m_Position;
                    }
                    ++m_KeyIndex;
                    m_Position = 0;
                    m_Range = m_KeyIndex < m_View->m_Keys.size()
                                  ? m_View->m_Container->RangeOf(m_View->m_Keys[m_KeyIndex])
                                  : std::span<const Entry>{};
                }
            }

            const MultiValuesView* m_View = nullptr;
            std::vector<std::uint64_t> m_Visited;
            std::size_t m_KeyIndex = 0;
            std::span<const Entry> m_Range;
            std::size_t m_Position = 0;
        };

        Iterator begin() const { return Iterator(this); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class MultiKeysContainer;
        MultiValuesView(const MultiKeysContainer* container, std::vector<TKey> keys)
            : m_Container(container), m_Keys(std::move(keys)) {}

        const MultiKeysContainer* m_Container;
        std::vector<TKey> m_Keys;
    };

    // Both arguments are required: an empty getter throws std::invalid_argument.
    template <typename TValues>
    MultiKeysContainer(const TValues& values, KeysGetter keysGetter) {
        if (!keysGetter) {
            throw std::invalid_argument("MultiKeysContainer needs a keys getter");
        }
        std::vector<TKey> knownKeys;
        std::int32_t index = 0;
        for (const TValue& value : values) {
            std::vector<TKey> keys = keysGetter(value);
            if (keys.empty()) {
                m_UniversalEntries.emplace_back(TKey{}, value, index);
            }
            for (TKey& key : keys) {
                knownKeys.push_back(key);
                m_Entries.emplace_back(std::move(key), value, index);
            }
            ++index;
        }
        m_ValuesCount = static_cast<std::size_t>(index);
        std::sort(knownKeys.begin(), knownKeys.end());
        knownKeys.erase(std::unique(knownKeys.begin(), knownKeys.end(),
                                    [](const TKey& a, const TKey& b) { return !(a < b) && !(b < a); }),
                        knownKeys.end());
        for (const TKey& key : knownKeys) {
            for (const Entry& universal : m_UniversalEntries) {
                m_Entries.emplace_back(key, universal.Value, universal.ValueIndex);
            }
        }
        // (key, value index) fixes the order; a key declared twice by one value is kept once.
        std::stable_sort(m_Entries.begin(), m_Entries.end());
        m_Entries.erase(std::unique(m_Entries.begin(), m_Entries.end(),
                                    [](const Entry& a, const Entry& b) { return !(a < b) && !(b < a); }),
                        m_Entries.end());
    }

    // The values under the key, or the universal values when no value declared it.
    ValuesView Get(const TKey& key) const { return ValuesView(RangeOf(key)); }

    // The values under any of the keys, each once.
    template <typename TKeys>
    MultiValuesView Get(const TKeys& keys) const requires(!std::is_convertible_v<const TKeys&, const TKey&>) {
        return MultiValuesView(this, std::vector<TKey>(std::begin(keys), std::end(keys)));
    }
    MultiValuesView Get(std::initializer_list<TKey> keys) const {
        return MultiValuesView(this, std::vector<TKey>(keys));
    }

private:
    std::span<const Entry> RangeOf(const TKey& key) const {
        const auto start = std::partition_point(m_Entries.begin(), m_Entries.end(),
                                                [&](const Entry& entry) { return entry.Key() < key; });
        const auto stop = std::partition_point(start, m_Entries.end(),
                                               [&](const Entry& entry) { return !(key < entry.Key()); });
        if (start == stop) {
            return std::span<const Entry>(m_UniversalEntries);
        }
        return std::span<const Entry>(&*start, static_cast<std::size_t>(stop - start));
    }

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_UniversalEntries;
    std::size_t m_ValuesCount = 0;
};

}  // namespace ProjectUtils
