#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "values/ILibrary.h"
#include "values/OrderedMap.h"

namespace ProjectUtils {

// Value records by name, in first-insertion order, with later replacement by name.
template <typename TItem>
class Library : public ILibrary<TItem> {
public:
    using NameGetter = std::function<std::string(const TItem&)>;

    // Two records with one name throw std::invalid_argument, as does an empty getter.
    Library(const std::vector<TItem>& items, NameGetter getName) : m_NameGetter(std::move(getName)) {
        if (!m_NameGetter) {
            throw std::invalid_argument("Library needs a name getter");
        }
        for (const TItem& item : items) {
            std::string name = m_NameGetter(item);
            if (m_Dict.Find(name) != nullptr) {
                throw std::invalid_argument("An item with the same name has already been added: " + name);
            }
            m_Dict.Put(std::move(name), item);
        }
    }

    // Replaces a record of the same name in place, or appends; repeated names: the last one wins.
    void AddItems(const std::vector<TItem>& items) {
        for (const TItem& item : items) {
            m_Dict.Put(m_NameGetter(item), item);
        }
    }

    bool HasItem(std::string_view name) const override { return m_Dict.Find(name) != nullptr; }
    std::optional<TItem> GetItem(std::string_view name) const override {
        const TItem* item = m_Dict.Find(name);
        return item ? std::optional<TItem>(*item) : std::nullopt;
    }
    std::size_t ItemsCount() const { return m_Dict.Size(); }

private:
    NameGetter m_NameGetter;
    LibraryDetail::OrderedMap<std::string, TItem> m_Dict;
};

}  // namespace ProjectUtils
