/*
 * Declares the components that carry game values to the screen. Inject names the dependencies in
 * the order Init takes them, and the sources are optional while the dispatcher is not. The number
 * providers answer GetValue when asked. The welfare and inventory ones override UpdateView and
 * raise their own events instead. The bequest's visibility is the exception: it has no dispatcher
 * and looks at its source only at start.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/welfare/Welfare.h"
#include "currencies/stars/IStarsBalance.h"
#include "di/Deps.h"
#include "engine/Event.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/components/ObserverBehaviour.h"
#include "util/components/ValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace GameView {

// The coins for the top bar's counter; zero without a balance.
class BalanceProviderBehaviour final
    : public ProjectUtils::AnimatedValueProviderBehaviour<ProjectUtils::BigNumber>,
      public ProjectUtils::Injectable<BalanceProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Balance>, ProjectUtils::IUpdateDispatcher>;
    // Unsubscribes here and not in a base destructor: by the time a base destructor runs,
    // m_Dispatcher is gone and a call to Dispatcher() no longer reaches this override. The other
    // observers below do the same for the same reason.
    ~BalanceProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<GameCore::Balance> balance,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    ProjectUtils::BigNumber GetValue() override;

protected:
    // A borrowed pointer, null until Init has run; m_Dispatcher keeps the dispatcher alive for as
    // long as this component exists.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// What the character leaves to the next life.
class BequestProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>,
                                       public ProjectUtils::Injectable<BequestProviderBehaviour> {
public:
    // The one question both bequest components ask. Being nested here, it lets the screen depend
    // on an amount without knowing how it is worked out.
    class IBequest {
    public:
        virtual ~IBequest() = default;
        virtual ProjectUtils::BigNumber Value() const = 0;
    };

    using Inject = di::Deps<di::Optional<IBequest>, ProjectUtils::IUpdateDispatcher>;
    ~BequestProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<IBequest> bequest, std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    ProjectUtils::BigNumber GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<IBequest> m_Bequest;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// Shows its object only when there is a bequest to show.
class BequestVisibilityBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<BequestVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BequestProviderBehaviour::IBequest>>;
    // Has to come before Start: with m_Bequest still null, Start hides the object and nothing here
    // looks again.
    void Init(di::Optional<BequestProviderBehaviour::IBequest> bequest) { m_Bequest = std::move(bequest); }

protected:
    void Start() override;

private:
    std::shared_ptr<BequestProviderBehaviour::IBequest> m_Bequest;
};

// The stars for the top bar's counter; 0 until the stars exist.
class MetaBalanceProviderBehaviour final : public ProjectUtils::AnimatedValueProviderBehaviour<std::uint32_t>,
                                           public ProjectUtils::Injectable<MetaBalanceProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<MetaIntegration::IStarsBalance>, ProjectUtils::IUpdateDispatcher>;
    // Must stay in this class, while m_Dispatcher and the Dispatcher() override still exist.
    ~MetaBalanceProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<MetaIntegration::IStarsBalance> balance,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    std::uint32_t GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<MetaIntegration::IStarsBalance> m_Balance;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// Health and happiness as fractions for the bars.
class WelfareProviderBehaviour final : public ProjectUtils::ObserverBehaviour,
                                       public ProjectUtils::Injectable<WelfareProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::WelfareGroup>, ProjectUtils::IUpdateDispatcher>;
    ~WelfareProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<GameCore::WelfareGroup> welfare,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    // Carries the fraction and whether the view should animate towards it. Both events fire on
    // every refresh, even when the value has not moved, so listeners must bear repeats.
    engine::Event<float, bool> m_OnHealthChanged;
    engine::Event<float, bool> m_OnHappinessChanged;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    // Passes the animated flag on unchanged to both events.
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// The best item held per category, for the character's picture; each node reports only changes.
class CharacterInventoryProviderBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public ProjectUtils::Injectable<CharacterInventoryProviderBehaviour> {
public:
    // One watched category with its own listeners and its own memory of what it told them, so a
    // change in one category does not wake the listeners of another.
    struct EventNode {
        std::string Category;
        // The arguments are the category, then the item's name. An empty name means that no item
        // of the category is held, or that there is no inventory.
        engine::Event<std::string, std::string> OnItemChanged;
        // The name reported last; none before the first refresh.
        std::optional<std::string> PrevItem;
    };

    using Inject = di::Deps<di::Optional<GameCore::Inventory>, ProjectUtils::IUpdateDispatcher>;
    ~CharacterInventoryProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<GameCore::Inventory> inventory,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    // Nodes stay where they are once added, so listeners may be wired through the returned node.
    EventNode& AddNode(std::string category);
    // Gives out the list itself, not a copy. Erasing a node destroys it and leaves the reference
    // AddNode returned for it dangling.
    std::vector<std::unique_ptr<EventNode>>& Events() { return m_Events; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    // Ignores the animated flag, as a name has no steps between old and new. Listeners must not
    // add nodes while it runs, since it walks m_Events and growth may move the vector's storage.
    void UpdateView(bool animated) override;

private:
    // Held by pointer so that growth moves the pointers and not the nodes; plain values would
    // break the references AddNode has returned.
    std::vector<std::unique_ptr<EventNode>> m_Events;
    std::shared_ptr<GameCore::Inventory> m_Inventory;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
