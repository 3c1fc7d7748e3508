#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverBehaviour.h"

namespace GameView {

// The best item held per category, for the character's picture; each node reports only changes.
class CharacterInventoryProviderBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public ProjectUtils::Injectable<CharacterInventoryProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    struct EventNode {
        std::string Category;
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
    std::vector<std::unique_ptr<EventNode>>& Events() { return m_Events; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void UpdateView(bool animated) override;

private:
    std::vector<std::unique_ptr<EventNode>> m_Events;
    std::shared_ptr<GameCore::Inventory> m_Inventory;
    // The inventory's revision and the nodes at the last pass: until either moves, no answer can.
    std::optional<std::uint64_t> m_SeenRevision;
    std::size_t m_SeenNodes = 0;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
