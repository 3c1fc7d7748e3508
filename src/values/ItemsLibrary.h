#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "values/OrderedMap.h"

namespace ProjectUtils {

// Catalogue records by key, and for the three-argument form also the lists of records sharing a
// secondary key. Records are shared handles (std::shared_ptr<const Record> or a raw pointer): an
// absent key gives an empty handle. Built once; lookups of absent keys never throw.
template <typename TItem, typename TKey, typename TSecondaryKey = void>
class ItemsLibrary {
    static_assert(std::is_constructible_v<TItem, std::nullptr_t>, "records are held by a nullable handle");

public:
    using KeysGetter = std::function<std::pair<TKey, TSecondaryKey>(const TItem&)>;

    // A later record with a known primary key replaces the earlier one in place; it stays in the
    // list of its secondary key too. An empty getter throws std::invalid_argument.
    template <typename TItems>
    ItemsLibrary(const TItems& items, KeysGetter getKeys) {
        if (!getKeys) {
            throw std::invalid_argument("ItemsLibrary needs a keys getter");
        }
        for (const TItem& item : items) {
            auto [primary, secondary] = getKeys(item);
            m_PrimaryDict.Put(std::move(primary), item);
            auto [it, inserted] = m_SecondaryIndex.try_emplace(secondary, m_SecondaryKeys.size());
            if (inserted) {
                m_SecondaryKeys.push_back(secondary);
                m_SecondaryDict.emplace_back();
            }
            m_SecondaryDict[it->second].push_back(item);
        }
    }

    std::size_t ItemsCount() const { return m_PrimaryDict.Size(); }
    template <typename TProbe>
    bool HasItem(const TProbe& key) const {
        return m_PrimaryDict.Find(key) != nullptr;
    }
    template <typename TProbe>
    TItem GetItem(const TProbe& key) const {
        const TItem* item = m_PrimaryDict.Find(key);
        return item ? *item : TItem(nullptr);
    }

    template <typename TProbe>
    bool HasSecondaryKey(const TProbe& key) const {
        return m_SecondaryIndex.find(key) != m_SecondaryIndex.end();
    }
    // In the order of their first appearance.
    const std::vector<TSecondaryKey>& GetAllSecondaryKeys() const { return m_SecondaryKeys; }
    // The records with the secondary key in the order given; empty for an unknown key.
    template <typename TProbe>
    const std::vector<TItem>& GetItems(const TProbe& key) const {
        static const std::vector<TItem> none;
        const auto it = m_SecondaryIndex.find(key);
        return it == m_SecondaryIndex.end() ? none : m_SecondaryDict[it->second];
    }

    auto begin() const { return m_PrimaryDict.Items().begin(); }
    auto end() const { return m_PrimaryDict.Items().end(); }

private:
    using SecondaryIndex =
        std::unordered_map<TSecondaryKey, std::size_t, LibraryDetail::KeyHash<TSecondaryKey>,
                           LibraryDetail::KeyEqual<TSecondaryKey>>;

    LibraryDetail::OrderedMap<TKey, TItem> m_PrimaryDict;
    std::vector<TSecondaryKey> m_SecondaryKeys;
    std::vector<std::vector<TItem>> m_SecondaryDict;
    SecondaryIndex m_SecondaryIndex;
};

template <typename TItem, typename TKey>
class ItemsLibrary<TItem, TKey, void> {
    static_assert(std::is_constructible_v<TItem, std::nullptr_t>, "records are held by a nullable handle");

public:
    using KeyGetter = std::function<TKey(const TItem&)>;

    // A later record with a known key replaces the earlier one in place. An empty getter throws
    // std::invalid_argument.
    template <typename TItems>
    ItemsLibrary(const TItems& items, KeyGetter getKey) {
        if (!getKey) {
            throw std::invalid_argument("ItemsLibrary needs a key getter");
        }
        for (const TItem& item : items) {
            m_Dict.Put(getKey(item), item);
        }
    }

    std::size_t ItemsCount() const { return m_Dict.Size(); }
    template <typename TProbe>
    bool HasItem(const TProbe& key) const {
        return m_Dict.Find(key) != nullptr;
    }
    template <typename TProbe>
    TItem GetItem(const TProbe& key) const {
        const TItem* item = m_Dict.Find(key);
        return item ? *item : TItem(nullptr);
    }

    auto begin() const { return m_Dict.Items().begin(); }
    auto end() const { return m_Dict.Items().end(); }

private:
    LibraryDetail::OrderedMap<TKey, TItem> m_Dict;
};

}  // namespace ProjectUtils
