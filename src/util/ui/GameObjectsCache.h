#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "util/ui/ObjectLink.h"

namespace ProjectUtils {

// Interface objects not in use, parked inactive under one hidden container and handed out again
// by key (the kind of object), so that list rows are recycled rather than rebuilt. Per key the
// object parked last comes out first. Main thread only.
class GameObjectsCache {
public:
    GameObjectsCache() = default;

    engine::GameObject* GetContainer() const { return m_Container.Get(); }
    void SetContainer(engine::GameObject* container) { m_Container = ObjectLink(container); }

    // A parked object of the key, moved to the top level of its scene and switched active; null
    // when none is parked or there is no container yet.
    engine::GameObject* Take(std::string_view key);
    // Parks the object under the container, inactive; does nothing without a container.
    void Add(std::string_view key, engine::GameObject* object);
    // Destroys every parked object and forgets all slots.
    void RemoveAll();

    // The slots in their order, with null for an empty one (diagnostics and tests).
    std::vector<std::pair<std::string, engine::GameObject*>> GetEntries() const;

private:
    struct Entry {
        std::string Key;
        ObjectLink Transform;
    };
    // Ordinal by key; a key's empty slots before its filled ones.
    static bool Less(const Entry& entry, std::string_view key, bool filled);

    std::vector<Entry>::iterator Find(std::string_view key, bool filled);

    std::vector<Entry> m_Entries;
    ObjectLink m_Container;
};

}  // namespace ProjectUtils
