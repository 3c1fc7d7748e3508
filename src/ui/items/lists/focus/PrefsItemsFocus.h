/*
 * Turns the remembered rows into a focus rule, so they can take part in a chain like the others.
 */
#pragma once

#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/lists/focus/ItemsListPrefs.h"

namespace ItemsListView {

class PrefsItemsFocus final : public IFocus {
public:
    explicit PrefsItemsFocus(std::shared_ptr<const ItemsListPrefs> prefs) : m_Prefs(std::move(prefs)) {}
    // The category serves as the prefs key. The row comes back as it was stored; the list itself
    // is not consulted.
    int GetFocusedItemIndex(std::string_view category, const Items&) const override {
        return m_Prefs ? m_Prefs->GetFocusedItemIndex(category) : NotFound;
    }

private:
    std::shared_ptr<const ItemsListPrefs> m_Prefs;
};

}  // namespace ItemsListView
