/*
 * Builds the chain of rules that decides which row a list opens on, and binds it in the container
 * together with the prefs. The chain is nested from the inside out: the per-category rules go into
 * an aggregate, which a marker rule then wraps if a markers set can be resolved. Each rule passes
 * the request on when it has no row of its own to offer.
 */
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"

#include <set>
#include <string>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/focus/AggregateItemsFocus.h"
#include "ui/items/lists/focus/FirstNotOwnedNotPremiumItemFocus.h"
#include "ui/items/lists/focus/FirstOrNextAfterOwnedNotPremiumItemFocus.h"
#include "ui/items/lists/focus/ItemsListPrefs.h"
#include "ui/items/lists/focus/MarkerItemsFocus.h"
#include "ui/items/lists/focus/NextJobFocus.h"
#include "ui/items/markers/IMarkersSet.h"

namespace ItemsListView {

using ItemsDefinition::ItemsCategory;

std::shared_ptr<IFocus> ItemsListFocusInstaller::CreateItemsListFocus(di::Container& context) {
    auto resolver = context.Resolve<GameCore::ItemsStateResolver>();
    auto focus = std::make_shared<AggregateItemsFocus>();
    // Education has its own rule, so the next job is not consulted for that key.
    focus->SetFocus(std::string(ItemsCategory::Education),
                    std::make_shared<FirstNotOwnedNotPremiumItemFocus>(resolver));
    // Other keys try the next job's row first. The fallback ignores the delimiter category, so
    // that the focus lands on a real item and not on the heading row.
    focus->SetDefaultFocus(std::make_shared<NextJobFocus>(
        context.Resolve<GameCore::NextJobDetector>(),
        std::make_shared<FirstOrNextAfterOwnedNotPremiumItemFocus>(
            resolver, std::set<std::string, std::less<>>{std::string(ItemsCategory::Investment),
                                                         std::string(DelimiterItem::CategoryName)})));
    // A marked item comes first, whatever the other rules say.
    if (auto markers = context.TryResolve<Markers::IMarkersSet>()) {
        // The aggregate becomes the chained rule here, asked when no item in the list is marked.
        return std::make_shared<MarkerItemsFocus>(std::move(markers), std::move(focus));
    }
    return focus;
}

void ItemsListFocusInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsListPrefs>().AsSingle();
    container.Bind<IFocus>().FromMethod(&CreateItemsListFocus).AsSingle();
}

}  // namespace ItemsListView
