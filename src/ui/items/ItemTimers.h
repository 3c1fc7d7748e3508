#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/Inventory.h"
#include "core/queries/NextJobDetector.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/DispatcherObserver.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"
#include "util/views/ValueProviderBehaviour.h"

namespace TimerView {

using TimerPtr = std::shared_ptr<ITimer>;

class ITimerFactory {
public:
    virtual ~ITimerFactory() = default;
    // An item name or a category tag; null when nothing counts for it.
    virtual TimerPtr Create(std::string_view name) = 0;
};

class IItemTimerFactory {
public:
    virtual ~IItemTimerFactory() = default;
    virtual TimerPtr Create(const GameItemsSettings::Item& item) = 0;
};

// The item cooldown of one item, to the second. Its speed-up ends the cooldown now: the item is
// taken with the coins held for it, never just dropped.
class CoreItemCooldownTimer final : public ITimer, public ISpeedUp {
public:
    CoreItemCooldownTimer(std::string itemName, std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                          std::shared_ptr<ItemsCooldown::CooldownController> controller);

    // While the running cooldown is this item's, even once its time is up.
    bool IsActive() const override;
    // Whole seconds; zero once the time is up.
    ProjectUtils::Duration PeriodsRemain() const override;
    bool IsAvailable() const override { return IsActive(); }
    // Nothing without a controller to take the item.
    void Activate() override;

private:
    std::string m_ItemName;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<ItemsCooldown::CooldownController> m_Controller;
};

// Months left in a course, or in a job before the next job opens; the speed-up grants a month.
class ExperienceTimer final : public ITimer, public ISpeedUp {
public:
    ExperienceTimer(std::string itemName, std::shared_ptr<const GameCore::Inventory> inventory,
                    std::shared_ptr<GameCore::IExperienceReporter> experience, std::uint32_t duration);

    bool IsActive() const override;
    ProjectUtils::Duration PeriodsRemain() const override;
    bool IsAvailable() const override;
    void Activate() override;

private:
    std::string m_ItemName;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::uint32_t m_Duration;
};

// "The" timer of a category, chosen again on every update post.
class CategoryTimer : public ITimer,
                      public ITimerFactory,
                      public std::enable_shared_from_this<CategoryTimer> {
public:
    void Update() { m_CurrentTimer = GetCurrentTimer(m_CurrentTimer); }
    TimerPtr Create(std::string_view) override { return shared_from_this(); }

    bool IsActive() const override { return m_CurrentTimer != nullptr && m_CurrentTimer->IsActive(); }
    ProjectUtils::Duration PeriodsRemain() const override {
        return m_CurrentTimer ? m_CurrentTimer->PeriodsRemain() : ProjectUtils::Duration::Zero;
    }
    const TimerPtr& CurrentTimer() const { return m_CurrentTimer; }

protected:
    virtual TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) = 0;

private:
    TimerPtr m_CurrentTimer;
};

// The running cooldown when its item is of one of the categories.
class CoreItemCategoryCooldownTimer final : public CategoryTimer {
public:
    CoreItemCategoryCooldownTimer(std::shared_ptr<ITimerFactory> timerFactory,
                                  std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                  std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                                  std::vector<std::string> categories);

protected:
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<ITimerFactory> m_TimerFactory;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    std::set<std::string, std::less<>> m_Categories;
};

// The months until the current job opens the next one.
class JobCategoryTimer final : public CategoryTimer {
public:
    JobCategoryTimer(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                     std::shared_ptr<IItemTimerFactory> timerFactory,
                     std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector);

protected:
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<IItemTimerFactory> m_TimerFactory;
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
};

// The held item of the category with the most time left; the first wins a tie.
class LongestCategoryTimer final : public CategoryTimer {
public:
    LongestCategoryTimer(std::shared_ptr<ITimerFactory> timerFactory,
                         std::shared_ptr<const GameCore::Inventory> inventory, std::string category);

protected:
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<ITimerFactory> m_TimerFactory;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
};

// Looks the name up in the flat library and asks the per-item factory.
class ItemTimerFactoryAdapter final : public ITimerFactory {
public:
    ItemTimerFactoryAdapter(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                            std::shared_ptr<IItemTimerFactory> factory);
    TimerPtr Create(std::string_view name) override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<IItemTimerFactory> m_Factory;
};

class AggregateTimerFactory final : public ITimerFactory {
public:
    explicit AggregateTimerFactory(std::shared_ptr<ITimerFactory> defaultFactory = nullptr);
    void SetFactory(std::string name, std::shared_ptr<ITimerFactory> factory);
    TimerPtr Create(std::string_view name) override;

private:
    std::map<std::string, std::shared_ptr<ITimerFactory>, std::less<>> m_Factories;
    std::shared_ptr<ITimerFactory> m_DefaultFactory;
};

class AggregateItemTimerFactory final : public IItemTimerFactory {
public:
    explicit AggregateItemTimerFactory(std::shared_ptr<IItemTimerFactory> defaultFactory = nullptr);
    void SetFactory(std::string category, std::shared_ptr<IItemTimerFactory> factory);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    std::map<std::string, std::shared_ptr<IItemTimerFactory>, std::less<>> m_Factories;
    std::shared_ptr<IItemTimerFactory> m_DefaultFactory;
};

// A course's months of study; none without a duration.
class EducationItemTimerFactory final : public IItemTimerFactory {
public:
    EducationItemTimerFactory(std::shared_ptr<GameCore::IExperienceReporter> experience,
                              std::shared_ptr<const GameCore::Inventory> inventory);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

// The months the next job asks in this one; none for the last job or another predecessor.
class JobItemTimerFactory final : public IItemTimerFactory {
public:
    JobItemTimerFactory(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                        std::shared_ptr<GameCore::IExperienceReporter> experience,
                        std::shared_ptr<const GameCore::Inventory> inventory);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

class InventoryItemTimerFactory final : public IItemTimerFactory {
public:
    InventoryItemTimerFactory(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                              std::shared_ptr<ItemsCooldown::CooldownController> controller);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<ItemsCooldown::CooldownController> m_Controller;
};

// Shows a timer in months or days: the target while it runs, the label with its time left.
class ItemsTimerBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ITimerComponent,
                                  public ProjectUtils::Injectable<ItemsTimerBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::GameObject* m_Target = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    LocalizationUtils::LocalizedText m_Format;

    void SetTimer(TimerPtr timer) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    TimerPtr m_Timer;
};

// Shows a real-time timer to the second: days:hh:mm:ss, hh:mm:ss or mm:ss.
class ItemsRealTimerBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::IUpdateComponent,
                                      public ITimerComponent,
                                      public ProjectUtils::Injectable<ItemsRealTimerBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::GameObject* m_Target = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    LocalizationUtils::LocalizedText m_Format;

    // A timer must be given.
    void SetTimer(TimerPtr timer) override;
    void UpdateView(bool animated) override;

    static std::string FormatTime(platform::TimeSpan remain);

protected:
    void Awake() override;

private:
    void Refresh();
    void ShowTime(platform::TimeSpan remain);

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ProjectUtils::TimerBehaviour* m_TimerBehaviour = nullptr;
    TimerPtr m_Timer;
};

class TimerActivityProviderBehavior final
    : public ItemsView::DispatcherObserver<TimerActivityProviderBehavior,
                                           ProjectUtils::ValueProviderBehaviour<bool>>,
      public ITimerComponent {
public:
    void SetTimer(TimerPtr timer) override;
    bool GetValue() override { return m_Timer != nullptr && m_Timer->IsActive(); }

private:
    TimerPtr m_Timer;
};

class TimerDurationProviderBehavior final
    : public ItemsView::DispatcherObserver<TimerDurationProviderBehavior,
                                           ProjectUtils::ValueProviderBehaviour<ProjectUtils::Duration>>,
      public ITimerComponent {
public:
    void SetTimer(TimerPtr timer) override;
    ProjectUtils::Duration GetValue() override {
        return m_Timer != nullptr && m_Timer->IsActive() ? m_Timer->PeriodsRemain()
                                                         : ProjectUtils::Duration::Zero;
    }

private:
    TimerPtr m_Timer;
};

// Whether a speed-up is offered, and the hook of its button.
class SpeedUpBehaviour final
    : public ItemsView::DispatcherObserver<SpeedUpBehaviour, ProjectUtils::ValueProviderBehaviour<bool>> {
public:
    void SetSpeedUp(std::shared_ptr<ISpeedUp> speedUp);
    bool GetValue() override { return m_SpeedUp != nullptr && m_SpeedUp->IsAvailable(); }
    void SpeedUp();

private:
    std::shared_ptr<ISpeedUp> m_SpeedUp;
};

// Hands the timer of its tag to every timer component under it when it starts.
class TimerProviderBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<TimerProviderBehaviour> {
public:
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual TimerPtr Create(std::string_view tag) = 0;
    };

    using Inject = di::Deps<di::Optional<IFactory>>;
    void Init(di::Optional<IFactory> factory) { m_Factory = std::move(factory); }

    std::string m_Tag;

    void SetTimer(const TimerPtr& timer);

protected:
    void Start() override;

private:
    std::shared_ptr<IFactory> m_Factory;
};

// A label's text made from a timer's time left (through a duration provider's event).
class TimerFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::Duration>,
                                      public ProjectUtils::Injectable<TimerFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
};

// Hands a timer to every timer component of an object and its children, inactive ones included.
void SetTimer(engine::GameObject& object, const TimerPtr& timer);

class TimerFactoryInstaller final : public di::IInstaller {
public:
    class TimerFactoryAdapter final : public TimerProviderBehaviour::IFactory {
    public:
        using Inject = di::Deps<ITimerFactory>;
        explicit TimerFactoryAdapter(std::shared_ptr<ITimerFactory> factory)
            : m_Factory(std::move(factory)) {}
        TimerPtr Create(std::string_view tag) override { return m_Factory->Create(tag); }

    private:
        std::shared_ptr<ITimerFactory> m_Factory;
    };

    // Chooses every category timer again before the screens read them.
    class TimerUpdator final : public ProjectUtils::IUpdateDispatcher::IPriorityObserver {
    public:
        static constexpr int ObserverPriority = -1;
        using Inject = di::Deps<>;
        using Interfaces = di::Types<ProjectUtils::IUpdateDispatcher::IPriorityObserver>;
        void Add(std::shared_ptr<CategoryTimer> timer) { m_Timers.push_back(std::move(timer)); }
        int Priority() const override { return ObserverPriority; }
        void OnUpdate() override;

    private:
        std::vector<std::shared_ptr<CategoryTimer>> m_Timers;
    };

    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<IItemTimerFactory> CreateItemTimerFactory(di::Container& context);
    static std::shared_ptr<ITimerFactory> CreateTimerFactory(di::Container& context);
};

}  // namespace TimerView
