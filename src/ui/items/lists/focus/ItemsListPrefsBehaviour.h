#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/ScrollRect.h"
#include "frame/objects/Injectable.h"
#include "ui/items/lists/focus/ItemsListPrefs.h"

namespace ItemsListView {

// Remembers the row at a list's focus point under its key, for this run.
class ItemsListPrefsBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<ItemsListPrefsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsListPrefs>>;
    void Init(di::Optional<ItemsListPrefs> prefs) { m_Prefs = std::move(prefs); }

    engine::widgets::ScrollRect* m_Scroll = nullptr;
    float m_FocusAnchor = 1.0f;
    float m_FocusOffset = 0.0f;

    const std::string& PrefsKey() const { return m_PrefsKey; }
    void SetPrefsKey(std::string key) { m_PrefsKey = std::move(key); }
    // The screen's hook: stores the row now at the focus point.
    void SetFocusedItem();

private:
    std::shared_ptr<ItemsListPrefs> m_Prefs;
    std::string m_PrefsKey;
};

}  // namespace ItemsListView
