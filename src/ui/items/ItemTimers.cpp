/*
 * Builds the timers shown for items, a cooldown in seconds or experience in months, and feeds them
 * to the views. A lookup by name goes to an aggregate factory: a registered category tag yields
 * that category's long-lived timer, and other names pass through the item library to a factory
 * chosen by item category. A category timer wraps an inner timer that it picks again on Update, so
 * a view can keep one pointer while the item behind it changes. Views receive a timer through
 * SetTimer and read its state again on updates. Creating the name factory also registers the
 * category timers with the updator, so both must use the same updator instance.
 */
#include "ui/items/ItemTimers.h"

#include <chrono>

#include <fmt/format.h>

#include "core/items/CategoryInfo.h"
#include "core/items/InventoryGroup.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "ui/items/actions/ItemActions.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"
#include "values/Assert.h"

namespace TimerView {

// The cooldown is required, but the controller may be null: the timer then still counts and only
// Activate does nothing.
CoreItemCooldownTimer::CoreItemCooldownTimer(std::string itemName,
                                             std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                                             std::shared_ptr<ItemsCooldown::CooldownController> controller)
    : m_ItemName(std::move(itemName)), m_Cooldown(std::move(cooldown)), m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

// The cooldown object is shared between timers and holds one item name, so timers made for other
// items stay inactive while it runs.
bool CoreItemCooldownTimer::IsActive() const {
    return m_Cooldown->IsActive() && m_Cooldown->GetItemName() == m_ItemName;
}

ProjectUtils::Duration CoreItemCooldownTimer::PeriodsRemain() const {
    // The cast drops the fraction: 59.9 seconds gives 59, and 0.4 gives 0 although IsActive can
    // still be true.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_Cooldown->GetRemainTime()).count();
    if (seconds <= 0) {
        return ProjectUtils::Duration::Seconds(0);
    }
    // The cap stays one below UnlimitedValue, so a very long cooldown can't be mistaken for an
    // unlimited one. The comparison is done in long long, before the value is narrowed to 32 bits.
    constexpr long long Max = ProjectUtils::Duration::UnlimitedValue - 1;
    return ProjectUtils::Duration::Seconds(static_cast<std::uint32_t>(seconds < Max ? seconds : Max));
}

void CoreItemCooldownTimer::Activate() {
    // Clearing the cooldown alone would lose the held price and never give the item.
    if (m_Controller != nullptr && IsActive()) {
        m_Controller->Finish(m_ItemName);
    }
}

ExperienceTimer::ExperienceTimer(std::string itemName, std::shared_ptr<const GameCore::Inventory> inventory,
                                 std::shared_ptr<GameCore::IExperienceReporter> experience,
                                 std::uint32_t duration)
    : m_ItemName(std::move(itemName)),
      m_Inventory(std::move(inventory)),
      m_Experience(std::move(experience)),
      m_Duration(duration) {
    // The methods below use these pointers without a null check.
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsTrue(m_Duration != 0);
}

// Before the first period is counted, holding the item decides; after that the count alone does,
// whether or not the item is still held. With a duration of 12, a held item at 0 periods is
// active, 5 periods is active and 12 is not.
bool ExperienceTimer::IsActive() const {
    std::uint32_t periods = m_Experience->GetPeriods(m_ItemName);
    return periods == 0 ? m_Inventory->HasItem(m_ItemName) : periods < m_Duration;
}

ProjectUtils::Duration ExperienceTimer::PeriodsRemain() const {
    std::uint32_t periods = m_Experience->GetPeriods(m_ItemName);
    // The comparison also guards the unsigned subtraction: 5 periods of 12 leave 7 months, while
    // 14 of 12 give Zero instead of wrapping to a huge number.
    return periods < m_Duration ? ProjectUtils::Duration::Months(m_Duration - periods)
                                : ProjectUtils::Duration::Zero;
}

// Stricter than IsActive: the item must be held even when some periods are already counted, so a
// timer can be running while its speed-up is not offered.
bool ExperienceTimer::IsAvailable() const {
    return m_Inventory->HasItem(m_ItemName) && m_Experience->GetPeriods(m_ItemName) < m_Duration;
}

void ExperienceTimer::Activate() {
    // Reports a single period for the item. No remaining time is stored here; the other methods
    // ask the reporter for the count again on each call.
    m_Experience->ReportItem(m_ItemName, 1);
}

// The categories are copied into a set, so duplicates collapse and the check on each update is a
// plain lookup.
CoreItemCategoryCooldownTimer::CoreItemCategoryCooldownTimer(
    std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<const CoreItems::InventoryLibrary> library,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown, std::vector<std::string> categories)
    : m_TimerFactory(std::move(timerFactory)),
      m_Library(std::move(library)),
      m_Cooldown(std::move(cooldown)),
      m_Categories(categories.begin(), categories.end()) {
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

// Starts from the one shared cooldown and works back to its item's category, so the timers of the
// other categories drop to null when the cooldown moves. The previous timer is ignored and a new
// one is made on each update.
TimerPtr CoreItemCategoryCooldownTimer::GetCurrentTimer(const TimerPtr&) {
    const std::string& name = m_Cooldown->GetItemName();
    // An empty name means there is no item to look up, so the category has no timer.
    if (name.empty()) {
        return nullptr;
    }
    auto item = m_Library->GetItem(name);
    if (item == nullptr || !m_Categories.contains(item->Category)) {
        return nullptr;
    }
    return m_TimerFactory->Create(name);
}

JobCategoryTimer::JobCategoryTimer(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                                   std::shared_ptr<IItemTimerFactory> timerFactory,
                                   std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector)
    : m_ItemsLibrary(std::move(itemsLibrary)),
      m_TimerFactory(std::move(timerFactory)),
      m_NextJobDetector(std::move(nextJobDetector)) {
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
}

// Goes from the current job to its library record by name, then to the factory. Null can come from
// each step: no job, no record, or a job for which the factory has nothing to count.
TimerPtr JobCategoryTimer::GetCurrentTimer(const TimerPtr&) {
    auto job = m_NextJobDetector->GetCurrentJob();
    if (job == nullptr) {
        return nullptr;
    }
    auto record = m_ItemsLibrary->GetItem(job->Name);
    return record ? m_TimerFactory->Create(*record) : nullptr;
}

LongestCategoryTimer::LongestCategoryTimer(std::shared_ptr<ITimerFactory> timerFactory,
                                           std::shared_ptr<const GameCore::Inventory> inventory,
                                           std::string category)
    : m_TimerFactory(std::move(timerFactory)),
      m_Inventory(std::move(inventory)),
      m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

// Makes a timer for each held item and keeps the one with the largest number left. With 7, 12 and
// 12 left, the second item wins. IsActive isn't asked here, so a finished item can be chosen when
// nothing longer is held, and the wrapper then reports itself inactive.
TimerPtr LongestCategoryTimer::GetCurrentTimer(const TimerPtr&) {
    TimerPtr longest;
    for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
        TimerPtr timer = m_TimerFactory->Create(item->Name());
        // The number alone decides, whatever its unit; a tie keeps the first.
        if (timer != nullptr &&
            (longest == nullptr || timer->PeriodsRemain().Value > longest->PeriodsRemain().Value)) {
            longest = std::move(timer);
        }
    }
    // Still null when the category holds no items or none of them has a timer.
    return longest;
}

ItemTimerFactoryAdapter::ItemTimerFactoryAdapter(
    std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
    std::shared_ptr<IItemTimerFactory> factory)
    : m_ItemsLibrary(std::move(itemsLibrary)), m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// An unknown name gives null, so callers may pass a tag that isn't an item.
TimerPtr ItemTimerFactoryAdapter::Create(std::string_view name) {
    auto item = m_ItemsLibrary->GetItem(name);
    return item ? m_Factory->Create(*item) : nullptr;
}

AggregateTimerFactory::AggregateTimerFactory(std::shared_ptr<ITimerFactory> defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

// Setting a name again replaces its factory. A null factory is stored too, and it turns the name
// off: Create then returns null instead of falling back to the default.
void AggregateTimerFactory::SetFactory(std::string name, std::shared_ptr<ITimerFactory> factory) {
    m_Factories[std::move(name)] = std::move(factory);
}

TimerPtr AggregateTimerFactory::Create(std::string_view name) {
    auto found = m_Factories.find(name);
    // Both branches are existing shared_ptr objects, so the reference binds to one of them without
    // a copy. The default is used only when the name has no entry, and it may itself be null.
    const auto& factory = found != m_Factories.end() ? found->second : m_DefaultFactory;
    return factory ? factory->Create(name) : nullptr;
}

AggregateItemTimerFactory::AggregateItemTimerFactory(std::shared_ptr<IItemTimerFactory> defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

void AggregateItemTimerFactory::SetFactory(std::string category, std::shared_ptr<IItemTimerFactory> factory) {
    m_Factories[std::move(category)] = std::move(factory);
}

// Works as the factory by name does, but the key is the item's category, so items of one category
// share one factory.
TimerPtr AggregateItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    auto found = m_Factories.find(item.Category);
    const auto& factory = found != m_Factories.end() ? found->second : m_DefaultFactory;
    return factory ? factory->Create(item) : nullptr;
}

EducationItemTimerFactory::EducationItemTimerFactory(
    std::shared_ptr<GameCore::IExperienceReporter> experience,
    std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Experience(std::move(experience)), m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

TimerPtr EducationItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    // ExperienceTimer asserts a duration other than zero, so an item without one must stop here.
    if (item.Duration == 0) {
        return nullptr;
    }
    return std::make_shared<ExperienceTimer>(item.Name, m_Inventory, m_Experience, item.Duration);
}

JobItemTimerFactory::JobItemTimerFactory(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                                         std::shared_ptr<GameCore::IExperienceReporter> experience,
                                         std::shared_ptr<const GameCore::Inventory> inventory)
    : m_JobLibrary(std::move(jobLibrary)),
      m_Experience(std::move(experience)),
      m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

// The time to count belongs to the following job: its required experience becomes this job's
// duration. If the next job asks for 6 periods in this one, the timer runs from 6 down to zero.
TimerPtr JobItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    int order = m_JobLibrary->GetOrder(item.Name);
    // The sign test must come first: -1 cast to size_t and raised by one wraps to 0, which would
    // pick the first job. Among 5 jobs, order 3 goes on to job 4, while order 4 is the last and
    // has no timer.
    if (order < 0 || static_cast<std::size_t>(order) + 1 >= m_JobLibrary->ItemsCount()) {
        return nullptr;
    }
    const auto& next = m_JobLibrary->GetItem(static_cast<std::size_t>(order) + 1);
    // The next job must name this very item as its required experience, or the count would measure
    // progress towards something else. A zero requirement is refused because ExperienceTimer
    // asserts against it.
    if (next == nullptr || next->Experience.Name != item.Name || next->Experience.Value == 0) {
        return nullptr;
    }
    return std::make_shared<ExperienceTimer>(item.Name, m_Inventory, m_Experience, next->Experience.Value);
}

InventoryItemTimerFactory::InventoryItemTimerFactory(
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
    std::shared_ptr<ItemsCooldown::CooldownController> controller)
    : m_Cooldown(std::move(cooldown)), m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

// Gives a timer for whatever item is passed, cooling down or not; the timer itself compares names
// to tell whether it is active.
TimerPtr InventoryItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    return std::make_shared<CoreItemCooldownTimer>(item.Name, m_Cooldown, m_Controller);
}

// Null is accepted here: the target is hidden and the label is formatted with an empty argument.
void ItemsTimerBehaviour::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    UpdateView(false);
}

void ItemsTimerBehaviour::UpdateView(bool) {
    // The target and the label are independent and either may be unset. The label is rewritten
    // even while the target is hidden.
    if (m_Target != nullptr) {
        m_Target->SetActive(m_Timer != nullptr && m_Timer->IsActive());
    }
    if (m_Label != nullptr && m_Localization != nullptr) {
        const TextUtils::FormatArg args[] = {m_Timer ? TextUtils::FormatArg(m_Timer->PeriodsRemain())
                                                     : TextUtils::FormatArg()};
        m_Label->SetText(LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args));
    }
}

// The counter reads m_Timer through the captured pointer on each call, so a timer set later is
// picked up without registering the callbacks again. Until this has run, m_TimerBehaviour is null
// and Refresh updates only the target and the label.
void ItemsRealTimerBehaviour::Awake() {
    m_TimerBehaviour = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    m_TimerBehaviour->SetTimer(
        [this]() {
            return m_Timer
                       ? std::chrono::duration_cast<platform::TimeSpan>(m_Timer->PeriodsRemain().ToTimeSpan())
                       : platform::TimeSpan::zero();
        },
        [this](platform::TimeSpan remain) { ShowTime(remain); });
}

void ItemsRealTimerBehaviour::SetTimer(TimerPtr timer) {
    DebugUtils::Assert::IsNotNull(timer);
    m_Timer = std::move(timer);
    Refresh();
}

void ItemsRealTimerBehaviour::UpdateView(bool) {
    Refresh();
}

// Brings the target, the label and the ticking counter in line with the timer. It can be called
// repeatedly, since the counter is touched only when its started state differs from the timer's
// activity.
void ItemsRealTimerBehaviour::Refresh() {
    bool active = m_Timer != nullptr && m_Timer->IsActive();
    if (m_Target != nullptr) {
        m_Target->SetActive(active);
    }
    // The time is written for an inactive timer as well, so the label doesn't keep the last value
    // from before it ended.
    if (m_Timer != nullptr) {
        ShowTime(std::chrono::duration_cast<platform::TimeSpan>(m_Timer->PeriodsRemain().ToTimeSpan()));
    }
    if (m_TimerBehaviour == nullptr) {
        return;
    }
    if (active && !m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StartTimer();
    } else if (!active && m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StopTimer();
    }
}

std::string ItemsRealTimerBehaviour::FormatTime(platform::TimeSpan remain) {
    long long total = std::chrono::duration_cast<std::chrono::seconds>(remain).count();
    // Time past the end is shown as 00:00 rather than with minus signs.
    if (total < 0) {
        total = 0;
    }
    long long days = total / 86400;
    long long hours = total / 3600 % 24;
    long long minutes = total / 60 % 60;
    long long seconds = total % 60;
    // Days have no padding and no upper limit; the smaller parts take two digits. 93784 seconds
    // are 1 day, 2 hours, 3 minutes and 4 seconds, giving 1:02:03:04.
    if (days > 0) {
        return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    }
    // The hours appear from exactly one hour on: 3599 gives 59:59 and 3600 gives 01:00:00.
    if (total >= 3600) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void ItemsRealTimerBehaviour::ShowTime(platform::TimeSpan remain) {
    if (m_Label == nullptr) {
        return;
    }
    std::string time = FormatTime(remain);
    // The localized format is optional and wraps the finished time text; without it the bare time
    // is shown.
    if (!m_Format.IsEmpty() && m_Localization != nullptr) {
        const TextUtils::FormatArg args[] = {time};
        time = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args);
    }
    m_Label->SetText(std::move(time));
}

void TimerActivityProviderBehavior::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    // Pushes the value at once, so listeners don't wait for the next update to learn of the new
    // timer. A null timer sends false.
    m_OnValueChanged.Invoke(GetValue());
}

void TimerDurationProviderBehavior::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    // A null or inactive timer sends Zero, so listeners don't see time left on a timer that isn't
    // running.
    m_OnValueChanged.Invoke(GetValue());
}

// Null withdraws the offer: GetValue turns false and listeners are told at once.
void SpeedUpBehaviour::SetSpeedUp(std::shared_ptr<ISpeedUp> speedUp) {
    m_SpeedUp = std::move(speedUp);
    m_OnValueChanged.Invoke(GetValue());
}

void SpeedUpBehaviour::SpeedUp() {
    if (m_SpeedUp != nullptr) {
        m_SpeedUp->Activate();
    }
}

// The components found all receive the same shared timer, so they show one state and keep it alive
// together.
void SetTimer(engine::GameObject& object, const TimerPtr& timer) {
    for (ITimerComponent* component : object.GetComponentsInChildren<ITimerComponent>(true)) {
        component->SetTimer(timer);
    }
}

void TimerProviderBehaviour::SetTimer(const TimerPtr& timer) {
    // The qualified name is needed: inside the class, the member SetTimer hides the free function.
    TimerView::SetTimer(GetGameObject(), timer);
}

void TimerProviderBehaviour::Start() {
    if (m_Factory == nullptr) {
        return;
    }
    // A tag without a timer leaves the components untouched. Passing null on would trip the
    // assertion in ItemsRealTimerBehaviour::SetTimer.
    if (TimerPtr timer = m_Factory->Create(m_Tag)) {
        SetTimer(timer);
    }
}

// Timers are updated in the order they were added. Views hold the category timers themselves, so
// replacing the inner timer here is enough for them to see the new choice.
void TimerFactoryInstaller::TimerUpdator::OnUpdate() {
    for (const auto& timer : m_Timers) {
        timer->Update();
    }
}

namespace {

// The returned pointer aims at a member but shares ownership of the whole group, so the inventory
// can't outlive its storage. The group must not be null.
std::shared_ptr<const GameCore::Inventory> Temporal(const std::shared_ptr<GameCore::InventoryGroup>& group) {
    return std::shared_ptr<const GameCore::Inventory>(group, &group->Temporal);
}

std::shared_ptr<const GameCore::Inventory> Main(const std::shared_ptr<GameCore::InventoryGroup>& group) {
    return std::shared_ptr<const GameCore::Inventory>(group, &group->Main);
}

// The controller is looked up as optional; the cooldown timers accept a null one and then ignore
// Activate.
std::shared_ptr<InventoryItemTimerFactory> CreateInventoryFactory(di::Container& context) {
    return std::make_shared<InventoryItemTimerFactory>(
        context.Resolve<ItemsCooldown::Cooldown>(), context.TryResolve<ItemsCooldown::CooldownController>());
}

}  // namespace

// Assigns one shared factory per kind to the categories of that kind. There is no default factory,
// so items of other categories get no timer. Courses are checked against the Temporal inventory
// and jobs against Main.
std::shared_ptr<IItemTimerFactory> TimerFactoryInstaller::CreateItemTimerFactory(di::Container& context) {
    auto group = context.Resolve<GameCore::InventoryGroup>();
    auto experience = context.Resolve<GameCore::IExperienceReporter>();
    auto factory = std::make_shared<AggregateItemTimerFactory>();
    auto education = std::make_shared<EducationItemTimerFactory>(experience, Temporal(group));
    auto jobs = std::make_shared<JobItemTimerFactory>(context.Resolve<CoreItems::JobLibrary>(), experience,
                                                      Main(group));
    auto inventory = CreateInventoryFactory(context);
    // Unlike CreateTimerFactory, this doesn't skip categories that belong to a group, because the
    // lookup uses the item's own category.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        const std::string category(info.Name);
        switch (info.Kind) {
            case ItemsDefinition::CategoryKind::Education:
                factory->SetFactory(category, education);
                break;
            case ItemsDefinition::CategoryKind::Job:
                factory->SetFactory(category, jobs);
                break;
            case ItemsDefinition::CategoryKind::Inventory:
                factory->SetFactory(category, inventory);
                break;
            default:
                break;
        }
    }
    return factory;
}

// Category tags are registered by name; a name not registered here falls to the adapter, which
// treats it as an item name.
std::shared_ptr<ITimerFactory> TimerFactoryInstaller::CreateTimerFactory(di::Container& context) {
    auto library = context.Resolve<GameItemsSettings::Library>();
    auto group = context.Resolve<GameCore::InventoryGroup>();
    auto experience = context.Resolve<GameCore::IExperienceReporter>();
    auto cooldown = context.Resolve<ItemsCooldown::Cooldown>();
    auto inventoryLibrary = context.Resolve<CoreItems::InventoryLibrary>();
    auto updator = context.Resolve<TimerUpdator>();

    auto factory = std::make_shared<AggregateTimerFactory>(
        std::make_shared<ItemTimerFactoryAdapter>(library, context.Resolve<IItemTimerFactory>()));
    // The first Update fills the timer before a view can read it, without waiting for an update
    // post. Add takes a copy of the pointer, so it must come before the move. The timer is
    // registered as its own factory: its Create returns itself through shared_from_this, which
    // needs it to be owned by a shared_ptr.
    auto add = [&](const std::string& name, std::shared_ptr<CategoryTimer> timer) {
        timer->Update();
        updator->Add(timer);
        factory->SetFactory(name, std::move(timer));
    };
    auto cooldownTimers = std::make_shared<ItemTimerFactoryAdapter>(library, CreateInventoryFactory(context));
    // A timer per list: a group of inventory categories shares its head's.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (!info.Group.empty()) {
            continue;
        }
        const std::string category(info.Name);
        if (info.Kind == ItemsDefinition::CategoryKind::Education) {
            // The same Temporal inventory supplies the items to compare and answers whether they
            // are held, so both sides agree on what is being studied.
            add(category,
                std::make_shared<LongestCategoryTimer>(
                    std::make_shared<ItemTimerFactoryAdapter>(
                        library, std::make_shared<EducationItemTimerFactory>(experience, Temporal(group))),
                    Temporal(group), category));
        } else if (info.Kind == ItemsDefinition::CategoryKind::Job) {
            add(category, std::make_shared<JobCategoryTimer>(
                              library,
                              std::make_shared<JobItemTimerFactory>(context.Resolve<CoreItems::JobLibrary>(),
                                                                    experience, Main(group)),
                              context.Resolve<GameCore::NextJobDetector>()));
        } else if (info.Kind == ItemsDefinition::CategoryKind::Inventory) {
            // The timer accepts an item from the categories GetGroup returns for this head, so one
            // running cooldown can show under the head's tag for several categories.
            add(category, std::make_shared<CoreItemCategoryCooldownTimer>(
                              cooldownTimers, inventoryLibrary, cooldown,
                              ItemsDefinition::ItemsCategory::GetGroup(category)));
        }
    }
    return factory;
}

void TimerFactoryInstaller::InstallBindings(di::Container& container) {
    // CreateTimerFactory resolves this binding for its default path, so the two factories belong
    // in the same container.
    container.Bind<IItemTimerFactory>().FromMethod(&CreateItemTimerFactory).AsSingle();
    container.Bind<ITimerFactory>().FromMethod(&CreateTimerFactory).AsSingle();
    container.Bind<TimerProviderBehaviour::IFactory>().To<TimerFactoryAdapter>().AsSingle();
    // The updator is reached both by its own type, when category timers are added, and by its
    // observer interface. A single instance must serve both, or the observer would run over an
    // empty list.
    container.BindInterfacesAndSelfTo<TimerUpdator>().AsSingle();
    // The speed-up infos and quit grants of the job and course cells go with their timers.
    container.Install<ItemsView::ItemRewardsInstaller>();
}

}  // namespace TimerView
