/*
 * Reports the items lost to a dismissal and the dependencies a held job is missing, and feeds the
 * dialog that shows them. ItemsAlert reads the fire state and the two inventories on each call and
 * caches nothing, so its answers change as soon as they do. The formatter behaviour picks the two
 * texts and the list behaviour makes the cells, both from that alert. The list also empties the
 * lost items once it has made their cells, which changes what later calls on the alert return.
 */
#include "ui/alerts/ItemsAlert.h"

#include "core/items/ItemsNames.h"
#include "ui/items/factories/ItemsFactory.h"
#include "ui/items/model/Item.h"
#include "values/Assert.h"
#include "values/Duration.h"

namespace GameView {

namespace {

// Copies the name and category of each inventory item into a new view item, keeping the order, so
// the cells stay valid after the inventory is cleared.
std::vector<ItemsView::ItemPtr> ToCells(const std::vector<GameCore::InventoryItemPtr>& items) {
    std::vector<ItemsView::ItemPtr> cells;
    cells.reserve(items.size());
    for (const GameCore::InventoryItemPtr& item : items) {
        cells.push_back(std::make_shared<ItemsView::Item>(item->Name(), item->Category()));
    }
    return cells;
}

}  // namespace

ItemsAlert::ItemsAlert(std::shared_ptr<const GameCore::FireState> fireState,
                       std::shared_ptr<const GameCore::Inventory> inventory,
                       std::shared_ptr<GameCore::Inventory> lostItems)
    : m_FireState(std::move(fireState)),
      m_Inventory(std::move(inventory)),
      m_LostItems(std::move(lostItems)) {
    DebugUtils::Assert::IsNotNull(m_FireState);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_LostItems);
}

// The added 1 keeps the level above 0 from the very first period, leaving 0 to mean no alert. With
// 2 safe periods, a count of 0 gives 1, a count of 2 gives 3, and waiting lost items give 3
// whatever the count.
std::uint32_t ItemsAlert::GetLevel() const {
    // Lost items are checked first, so they decide the level even when a new job is already
    // missing something.
    if (m_LostItems->HasItems()) {
        return m_FireState->SafePeriods() + 1;
    }
    if (m_FireState->HasAlert()) {
        return m_FireState->Periods() + 1;
    }
    return 0;
}

std::uint32_t ItemsAlert::GetPeriods() const {
    if (!m_FireState->HasAlert()) {
        return 0;
    }
    const std::uint32_t safe = m_FireState->SafePeriods();
    const std::uint32_t periods = m_FireState->Periods();
    // The comparison comes before the subtraction because the values are unsigned and would wrap.
    // With 2 safe periods, counts of 0, 1 and 2 leave 3, 2 and 1, and a count of 3 gives 0.
    return safe >= periods ? safe - periods + 1 : 0;
}

bool ItemsAlert::IsActive() const {
    // These are the same two conditions that GetLevel tests; change them together, or the two will
    // disagree about whether there is an alert.
    return m_LostItems->HasItems() || m_FireState->HasAlert();
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetLostItems() const {
    return ToCells(m_LostItems->GetAllItems());
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetRequiredItems() const {
    std::vector<ItemsView::ItemPtr> cells;
    for (const GameCore::Dependency& dependency : m_FireState->GetMissingDependenciesAndLevels()) {
        // A missing dependency is not a held item, so its name is built from category and level:
        // "Transport" at level 2 becomes "Transport2".
        cells.push_back(std::make_shared<ItemsView::Item>(
            dependency.Category + std::to_string(dependency.Level), dependency.Category));
    }
    return cells;
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetInjuredItems() const {
    if (!m_FireState->HasAlert()) {
        return {};
    }
    return ToCells(m_Inventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Job));
}

void ItemsAlert::ResetLostItems() {
    // This empties the inventory passed to the constructor, not a copy, so other holders of it see
    // it empty too.
    m_LostItems->Clear();
}

void ItemsAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsAlert>()
        .FromMethod([](di::Container& context) {
            // The lost items come from the root rather than from the container, whose Inventory
            // binding already supplies the held items.
            return std::make_shared<ItemsAlert>(context.Resolve<GameCore::FireState>(),
                                                context.Resolve<GameCore::Inventory>(),
                                                context.Resolve<GameCore::Root>()->GetLostItems());
        })
        .AsSingle();
}

void ItemsAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.Bind<AlertComponent>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<AlertComponent>().FromResolve();
    // The reset is an object of its own, since the alert component is not a save handler and has
    // no state to clear.
    container.Bind<SaveSystem::ISaveHandler>().To<LostItemsReset>().AsSingle();
}

int ItemsAlertFormatterBehaviour::FindLostJob() const {
    if (!m_Alert) {
        return NotFound;
    }
    const std::vector<ItemsView::ItemPtr> lost = m_Alert->GetLostItems();
    for (std::size_t i = 0; i < lost.size(); ++i) {
        if (lost[i]->Category() == ItemsDefinition::ItemsCategory::Job) {
            return static_cast<int>(i);
        }
    }
    return NotFound;
}

ItemsAlertFormatterBehaviour::AlertType ItemsAlertFormatterBehaviour::GetAlertType() const {
    // A lost job outranks a coming loss: if a job is gone and another is at risk, the dialog
    // speaks of the lost one.
    if (FindLostJob() != NotFound) {
        return AlertType::JobLost;
    }
    if (m_Alert && m_Alert->GetPeriods() != 0) {
        return AlertType::JobWillLost;
    }
    // This is also the answer without an alert object, and when GetPeriods returns 0 with no job
    // among the lost items.
    return AlertType::ItemsLost;
}

const ItemsAlertFormatterBehaviour::Message* ItemsAlertFormatterBehaviour::FindMessage() const {
    const AlertType type = GetAlertType();
    for (const Message& message : m_Messages) {
        // The first message of the type wins; a later duplicate is never reached.
        if (message.Type == type) {
            return &message;
        }
    }
    return nullptr;
}

std::string ItemsAlertFormatterBehaviour::GetFirstPart() const {
    const Message* message = FindMessage();
    if (message == nullptr || !m_Localization) {
        return {};
    }
    const std::uint32_t periods = m_Alert ? m_Alert->GetPeriods() : 0;
    // The count is passed as a duration in months rather than a bare number, so the formatter
    // receives the unit with it. It is 0 when no dismissal is being counted.
    const TextUtils::FormatArg args[] = {TextUtils::FormatArg(ProjectUtils::Duration::Months(periods))};
    return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, message->FirstPart, args);
}

std::string ItemsAlertFormatterBehaviour::GetSecondPart() const {
    const Message* message = FindMessage();
    if (message == nullptr || !m_Localization) {
        return {};
    }
    return message->SecondPart.ToString(*m_Localization);
}

void ItemsAlertFormatterBehaviour::Start() {
    m_OnFirstPartChanged.Invoke(GetFirstPart());
    m_OnSecondPartChanged.Invoke(GetSecondPart());
}

void ItemsAlertListBehaviour::Start() {
    // Leaving here skips the reset at the end as well, so lost items that could not be shown stay
    // waiting.
    if (!m_Alert || !m_Factory || m_Container == nullptr) {
        return;
    }
    std::vector<ItemsView::ItemPtr> items = m_Alert->GetLostItems();
    if (items.empty()) {
        items = m_Alert->GetRequiredItems();
    }
    // The dialog is expected to open only with something to show: lost items or, failing those,
    // missing dependencies.
    DebugUtils::Assert::IsFalse(items.empty());
    for (const ItemsView::ItemPtr& item : items) {
        // An item whose cell could not be made is passed over, but it is still cleared with the
        // rest below.
        if (engine::GameObject* cell = m_Factory->Create(item)) {
            cell->SetParent(m_Container, false);
        }
    }
    // This must come after the cells are made. From here on FindLostJob finds nothing, so a text
    // built later can no longer report a lost job.
    m_Alert->ResetLostItems();
}

// Wraps the general items factory and fixes its resource path, so the list behaviour needs to know
// only its own small interface.
ItemsAlertFactoryInstaller::ItemsFactory::ItemsFactory(
    std::shared_ptr<engine::Engine> engine, std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::make_shared<ItemsView::ItemsFactory>(std::move(engine), std::move(factory),
                                                          std::string(ResourcesPath))) {}

engine::GameObject* ItemsAlertFactoryInstaller::ItemsFactory::Create(const ItemsView::ItemPtr& item) {
    return m_Factory->Create(item);
}

void ItemsAlertFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsAlertListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
}

}  // namespace GameView
