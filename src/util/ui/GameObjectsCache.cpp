/*
 * Recycles objects through one vector kept sorted by key, with a key's empty slots ahead of its
 * filled ones. Take empties the first filled slot and Add fills the last empty one, so both keep
 * that order and each key works as a stack. Find relies on the order for its binary search.
 */
#include "util/ui/GameObjectsCache.h"

#include <algorithm>

namespace ProjectUtils {

bool GameObjectsCache::Less(const Entry& entry, std::string_view key, bool filled) {
    const int order = std::string_view(entry.Key).compare(key);
    if (order != 0) {
        return order < 0;
    }
    // Asked for filled, the search passes the key's empty slots and lands on its first filled one;
    // otherwise it stops at the key's first slot.
    return !entry.Transform.IsSet() && filled;
}

std::vector<GameObjectsCache::Entry>::iterator GameObjectsCache::Find(std::string_view key, bool filled) {
    return std::lower_bound(m_Entries.begin(), m_Entries.end(), filled,
                            [key](const Entry& entry, bool f) { return Less(entry, key, f); });
}

engine::GameObject* GameObjectsCache::Take(std::string_view key) {
    if (!m_Container.Get()) {
        return nullptr;
    }
    // The first filled slot of the key; one whose object was destroyed elsewhere is emptied and
    // passed over, which keeps the empty slots in front.
    for (auto it = Find(key, true); it != m_Entries.end() && it->Key == key && it->Transform.IsSet(); ++it) {
        engine::GameObject* object = it->Transform.Get();
        it->Transform.Reset();
        if (object) {
            object->SetParent(nullptr, false);
            object->SetActive(true);
            return object;
        }
    }
    return nullptr;
}

void GameObjectsCache::Add(std::string_view key, engine::GameObject* object) {
    engine::GameObject* container = m_Container.Get();
    if (!container || !object) {
        return;
    }
    object->SetParent(container, false);
    object->SetActive(false);
    auto it = Find(key, false);
    // With no empty slot for the key, the new one goes in front of the filled ones, so it is taken
    // first.
    if (it == m_Entries.end() || it->Key != key || it->Transform.IsSet()) {
        m_Entries.insert(it, Entry{std::string(key), ObjectLink(object)});
        return;
    }
    // Steps to the last empty slot: from empty, empty, x an added y gives empty, y, x.
    while (std::next(it) != m_Entries.end() && std::next(it)->Key == key &&
           !std::next(it)->Transform.IsSet()) {
        ++it;
    }
    it->Transform = ObjectLink(object);
}

void GameObjectsCache::RemoveAll() {
    for (const Entry& entry : m_Entries) {
        if (engine::GameObject* object = entry.Transform.Get()) {
            object->Destroy();
        }
    }
    m_Entries.clear();
}

std::vector<std::pair<std::string, engine::GameObject*>> GameObjectsCache::GetEntries() const {
    std::vector<std::pair<std::string, engine::GameObject*>> result;
    result.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) {
        // An object destroyed elsewhere reads as null too.
        result.emplace_back(entry.Key, entry.Transform.Get());
    }
    return result;
}

}  // namespace ProjectUtils
