#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameCore {

// A map from name to value whose walk follows slot order, as a hash table with a free list
// gives it: a new name takes the slot freed most recently (last freed, first reused), else a
// new slot at the end; replacing the value of a held name keeps its slot; Clear starts again
// from the first slot. The order decides which item counts as "first held" and the order the
// items are saved in, so it must be reproduced exactly, not approximated by insertion order.
template <typename TValue>
class SlotOrderedMap {
public:
    // Puts the value under the name; true when the name was new.
    bool Put(std::string name, TValue value) {
        if (const auto it = m_Index.find(std::string_view(name)); it != m_Index.end()) {
            m_Slots[it->second]->second = std::move(value);
            return false;
        }
        std::size_t slot;
        if (!m_Free.empty()) {
            slot = m_Free.back();
            m_Free.pop_back();
        } else {
            slot = m_Slots.size();
            m_Slots.emplace_back();
        }
        m_Index.emplace(name, slot);
        m_Slots[slot].emplace(std::move(name), std::move(value));
        return true;
    }

    bool Remove(std::string_view name) {
        const auto it = m_Index.find(name);
        if (it == m_Index.end()) {
            return false;
        }
        const std::size_t slot = it->second;
        m_Index.erase(it);
        m_Slots[slot].reset();
        m_Free.push_back(slot);
        return true;
    }

    void Clear() {
        m_Slots.clear();
        m_Free.clear();
        m_Index.clear();
    }

    const TValue* Find(std::string_view name) const {
        const auto it = m_Index.find(name);
        return it == m_Index.end() ? nullptr : &m_Slots[it->second]->second;
    }

    bool Contains(std::string_view name) const { return m_Index.find(name) != m_Index.end(); }
    std::size_t Size() const { return m_Index.size(); }
    bool Empty() const { return m_Index.empty(); }

    // Calls visit(name, value) for every held name in slot order.
    template <typename TVisit>
    void ForEach(TVisit&& visit) const {
        for (const auto& slot : m_Slots) {
            if (slot) {
                visit(slot->first, slot->second);
            }
        }
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<std::optional<std::pair<std::string, TValue>>> m_Slots;
    std::vector<std::size_t> m_Free;  // the back is reused first
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_Index;
};

}  // namespace GameCore
