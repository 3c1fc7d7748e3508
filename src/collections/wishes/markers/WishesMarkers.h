/*
 * Keeps the lit markers that the shell asks about through IWishMarkersInfo. Each wish can have one
 * IWishMarkersSet, either a fixed list or one computed from the inventory; WishesMarkersSet merges
 * those of the active wishes in Build and answers Contains from that result. Two small handlers
 * call Build, one on wish changes and one after a load or restart, so the answers are only as
 * fresh as the last of these calls.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collections/wishes/model/Wishes.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "shell/navigation/IWishMarkersInfo.h"

namespace WishesSystem {

// The markers one wish lights, worked out each time they are asked.
class IWishMarkersSet {
public:
    virtual ~IWishMarkersSet() = default;
    virtual const std::string& WishName() const = 0;
    virtual std::vector<std::string> Markers() const = 0;
};

class StaticWishMarkersSet final : public IWishMarkersSet {
public:
    StaticWishMarkersSet(std::string wishName, std::vector<std::string> markers)
        : m_WishName(std::move(wishName)), m_Markers(std::move(markers)) {}
    const std::string& WishName() const override { return m_WishName; }
    std::vector<std::string> Markers() const override { return m_Markers; }

private:
    std::string m_WishName;
    std::vector<std::string> m_Markers;
};

// The category, then its next better item that is not premium, when there is one.
class ImproveInventoryItemWishMarkersSet final : public IWishMarkersSet {
public:
    // Neither the inventory nor the library may be null: the constructor asserts both.
    ImproveInventoryItemWishMarkersSet(std::string wishName, std::string category,
                                       std::shared_ptr<const GameCore::Inventory> inventory,
                                       std::shared_ptr<const CoreItems::InventoryLibrary> library);
    const std::string& WishName() const override { return m_WishName; }
    std::vector<std::string> Markers() const override;

private:
    std::string m_WishName;
    std::string m_Category;
    // Read anew by every Markers call, but a change in the inventory does not by itself cause a
    // rebuild.
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
};

// The markers the active wishes lit at the last build; rebuilt on a wish change, a load and a new
// life only.
class WishesMarkersSet final : public GameView::IWishMarkersInfo {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IWishMarkersSet>>, Wishes>;
    // Two sets for one wish are a configuration error (std::invalid_argument).
    WishesMarkersSet(const std::vector<std::shared_ptr<IWishMarkersSet>>& sets,
                     std::shared_ptr<const Wishes> wishes);

    // Replaces the whole lit set; nothing is added to or taken from the former one, so repeated
    // calls with unchanged wishes and inventory give the same result.
    void Build();
    bool Contains(std::string_view marker) const override { return m_ActiveMarkers.contains(marker); }

private:
    std::map<std::string, std::shared_ptr<IWishMarkersSet>, std::less<>> m_Sets;
    // A marker shared by two active wishes is held once and stays lit until a build finds neither
    // of them active. The transparent comparison lets Contains search by string_view without
    // making a string.
    std::set<std::string, std::less<>> m_ActiveMarkers;
    std::shared_ptr<const Wishes> m_Wishes;
};

// The wish's name is ignored because Build rereads all active wishes. This relies on
// WishesActivator changing the wish before it tells the handlers; told earlier, Build would light
// the former state.
class WishesMarkersWishHandler final : public IWishHandler {
public:
    using Inject = di::Deps<WishesMarkersSet>;
    explicit WishesMarkersWishHandler(std::shared_ptr<WishesMarkersSet> set) : m_Set(std::move(set)) {}
    void OnActivated(const std::string&) override { m_Set->Build(); }
    void OnCompleted(const std::string&) override { m_Set->Build(); }

private:
    std::shared_ptr<WishesMarkersSet> m_Set;
};

// Needed beside the wish handler because a load and a new life change the wishes directly, with no
// call to the dispatcher. Build must run once the wishes have their new state.
class WishesMarkersPostSaveHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<WishesMarkersSet>;
    explicit WishesMarkersPostSaveHandler(std::shared_ptr<WishesMarkersSet> set) : m_Set(std::move(set)) {}
    void OnLoaded() override { m_Set->Build(); }
    void OnRestarted() override { m_Set->Build(); }

private:
    std::shared_ptr<WishesMarkersSet> m_Set;
};

}  // namespace WishesSystem
