/*
 * Puts the game's balances, bequest, welfare and inventory behind observer components that screens
 * can listen to. Init takes a source that may be absent and a dispatcher. GetValue then reads the
 * source afresh on every call, while UpdateView pushes what it reads out through events. A missing
 * source gives zero or an empty name, so the views need no case of their own for it.
 */
#include "ui/providers/ValueProviders.h"

#include <utility>

#include "engine/GameObject.h"

namespace GameView {

void BalanceProviderBehaviour::Init(di::Optional<GameCore::Balance> balance,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Balance = std::move(balance);
    m_Dispatcher = std::move(dispatcher);
}

ProjectUtils::BigNumber BalanceProviderBehaviour::GetValue() {
    return m_Balance ? m_Balance->Value() : ProjectUtils::BigNumber();
}

void BequestProviderBehaviour::Init(di::Optional<IBequest> bequest,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Bequest = std::move(bequest);
    m_Dispatcher = std::move(dispatcher);
}

ProjectUtils::BigNumber BequestProviderBehaviour::GetValue() {
    return m_Bequest ? m_Bequest->Value() : ProjectUtils::BigNumber();
}

void BequestVisibilityBehaviour::Start() {
    // Decided once, at start: this class has no dispatcher, so a bequest that grows later does not
    // bring the object back through it. A value of exactly 0 hides the object, as a missing
    // bequest does.
    GetGameObject().SetActive(m_Bequest != nullptr && m_Bequest->Value() > 0.0);
}

void MetaBalanceProviderBehaviour::Init(di::Optional<MetaIntegration::IStarsBalance> balance,
                                        std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Balance = std::move(balance);
    m_Dispatcher = std::move(dispatcher);
}

std::uint32_t MetaBalanceProviderBehaviour::GetValue() {
    return m_Balance ? m_Balance->Value() : 0u;
}

void WelfareProviderBehaviour::Init(di::Optional<GameCore::WelfareGroup> welfare,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Welfare = std::move(welfare);
    m_Dispatcher = std::move(dispatcher);
}

void WelfareProviderBehaviour::UpdateView(bool animated) {
    // Both fractions are read before either event fires, so what a health listener does cannot
    // alter the happiness reported in the same refresh.
    const float health = m_Welfare ? static_cast<float>(m_Welfare->Health()->Value01()) : 0.0f;
    const float happiness = m_Welfare ? static_cast<float>(m_Welfare->Happiness()->Value01()) : 0.0f;
    m_OnHealthChanged.Invoke(health, animated);
    m_OnHappinessChanged.Invoke(happiness, animated);
}

void CharacterInventoryProviderBehaviour::Init(di::Optional<GameCore::Inventory> inventory,
                                               std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Inventory = std::move(inventory);
    m_Dispatcher = std::move(dispatcher);
}

CharacterInventoryProviderBehaviour::EventNode& CharacterInventoryProviderBehaviour::AddNode(
    std::string category) {
    auto node = std::make_unique<EventNode>();
    node->Category = std::move(category);
    m_Events.push_back(std::move(node));
    return *m_Events.back();
}

void CharacterInventoryProviderBehaviour::UpdateView(bool) {
    for (const auto& node : m_Events) {
        std::string name;
        if (m_Inventory) {
            if (GameCore::InventoryItemPtr item = m_Inventory->FindHighestItemInCategory(node->Category)) {
                name = item->Name();
            }
        }
        // PrevItem starts without a value, which differs even from an empty name, so the first
        // refresh reports every node. With nothing held it sends "" once, then stays silent until
        // an item turns up.
        if (node->PrevItem != name) {
            // Stored before the event, so a refresh started by a listener finds the name already
            // reported.
            node->PrevItem = name;
            node->OnItemChanged.Invoke(node->Category, name);
        }
    }
}

}  // namespace GameView
