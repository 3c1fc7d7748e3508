#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareType.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/DispatcherObserver.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace ItemsView {

std::string_view WelfareTypeName(GameCore::WelfareType type);

// The first cell of the health and happiness lists: how fast the value changes each month.
class WelfareInfoItem final : public Item {
public:
    static constexpr std::string_view CategoryName = "WelfareInfo";

    explicit WelfareInfoItem(GameCore::WelfareType type)
        : Item(std::string(WelfareTypeName(type)) + "Info", std::string(CategoryName)), m_Type(type) {}

    GameCore::WelfareType Type() const { return m_Type; }

private:
    GameCore::WelfareType m_Type;
};

class WelfareInfoFormatter {
public:
    using Inject = di::Deps<LocalizationUtils::Localization, GameCore::WelfareDynamic>;

    WelfareInfoFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                         std::shared_ptr<const GameCore::WelfareDynamic> dynamic);

    // "GUI/{type}Info" with the critical level in percent; none when the key is missing.
    std::optional<std::string> GetInfo(GameCore::WelfareType type) const;
    // The monthly change (per year for life time) with its sign; none when the key is missing.
    std::optional<std::string> GetDynamic(GameCore::WelfareType type, double value) const;

    // At most one decimal, rounded half away from zero, a plus sign on values of 0 and above.
    static std::string FormatSigned(double value);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
};

// The info cell's icon: a "Low" variant while health or happiness falls; life time has one.
class WelfareInfoSpriteAtlas {
public:
    static constexpr std::string_view DefaultPath = "Icons/Welfare";

    explicit WelfareInfoSpriteAtlas(std::string resourcesPath);

    std::string GetResourcesPath(GameCore::WelfareType type, double value) const;
    // The sprite's name is its resource path.
    std::string GetSprite(GameCore::WelfareType type, double value) const {
        return GetResourcesPath(type, value);
    }

private:
    std::string m_ResourcesPath;
};

// The info cell: the warning text, the monthly change and its icon, refreshed by the cell's
// updater on every post.
class WelfareInfoItemBehaviour final : public engine::Behaviour,
                                       public IItemComponent,
                                       public ProjectUtils::IUpdateComponent,
                                       public ProjectUtils::Injectable<WelfareInfoItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<WelfareInfoFormatter>, di::Optional<WelfareInfoSpriteAtlas>,
                            di::Optional<GameCore::WelfareDynamic>>;
    void Init(di::Optional<WelfareInfoFormatter> formatter, di::Optional<WelfareInfoSpriteAtlas> spriteAtlas,
              di::Optional<GameCore::WelfareDynamic> dynamic);

    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Text* m_ValueLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    // Shown before an item arrives.
    GameCore::WelfareType m_WelfareType = GameCore::WelfareType::Health;

    void SetItem(ItemPtr item) override;
    void SetWelfareType(GameCore::WelfareType type);
    void UpdateView(bool animated) override;

protected:
    void Start() override;

private:
    void WriteInfo();
    double GetValue() const;

    std::shared_ptr<const WelfareInfoFormatter> m_Formatter;
    std::shared_ptr<const WelfareInfoSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
};

// The info cell's formatter and icons ("Icons/Welfare").
class WelfareInfoItemInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// What a welfare service does: the kind it raises and by how much.
struct WelfareEffect {
    std::string Type;
    double Value = 0.0;

    friend bool operator==(const WelfareEffect&, const WelfareEffect&) = default;
};

// A health or happiness service as a cell shows it; the welfare services give the real ones.
class WelfareItem : public Item {
public:
    WelfareItem(std::string name, std::string category) : Item(std::move(name), std::move(category)) {}

    virtual std::shared_ptr<TimerView::ITimer> Cooldown() const { return nullptr; }
    virtual ProjectUtils::BigNumber Cost() const { return ProjectUtils::BigNumber::Zero; }
    virtual WelfareEffect GetEffect() const { return {Category(), 0.0}; }
};

// The price of the cell's service, 0 without one; raised on subscription and every post.
class CostProviderBehaviour final
    : public DispatcherObserver<CostProviderBehaviour,
                                ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>>,
      public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    ProjectUtils::BigNumber GetValue() override;

private:
    std::shared_ptr<const WelfareItem> m_Item;
};

// A price, or the free placeholder's text for 0.
class CostFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                     public ProjectUtils::Injectable<CostFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
    void Init(std::shared_ptr<TextUtils::IFormatContext> formatContext,
              std::shared_ptr<LocalizationUtils::Localization> localization);

    LocalizationUtils::LocalizedText m_FreePlaceholder;

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const ProjectUtils::BigNumber& arg) const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The effect of the cell's service, {"", 0} without one.
class EffectProviderBehaviour final
    : public DispatcherObserver<EffectProviderBehaviour, ProjectUtils::ValueProviderBehaviour<WelfareEffect>>,
      public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    WelfareEffect GetValue() override;

private:
    std::shared_ptr<const WelfareItem> m_Item;
};

// Shows an effect's value through the format.
class EffectFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<double>,
                                       public ProjectUtils::Injectable<EffectFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
    void SetEffect(const WelfareEffect& effect) { UpdateText(effect.Value); }
};

// Its own object is shown only for a price that is not 0.
class CostVisibilityBehaviour final : public engine::Behaviour {
public:
    void SetCost(const ProjectUtils::BigNumber& amount);
};

// The icon of the kind a service raises.
class EffectIconBehaviour final : public engine::Behaviour {
public:
    struct Icon {
        std::string Type;
        std::string Sprite;
    };

    std::vector<Icon> m_Icons;
    engine::widgets::Image* m_Target = nullptr;

    void SetEffect(const WelfareEffect& effect);
};

// Whether the cell's service may be taken now, checked every frame and raised when it flips.
class DailyUpdateActivatorBehaviour final : public engine::Behaviour,
                                            public IItemComponent,
                                            public ProjectUtils::Injectable<DailyUpdateActivatorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IActivator>>;
    void Init(di::Optional<IActivator> activator) { m_Activator = std::move(activator); }

    engine::Event<bool> m_OnValueChanged;

    void SetItem(ItemPtr item) override;
    // Wired to the cell's button.
    void Activate();

protected:
    void Update(float deltaTime) override;

private:
    void Check();

    std::shared_ptr<IActivator> m_Activator;
    std::optional<bool> m_CurrentValue;
    ItemPtr m_Item;
};

// Hands the service's cooldown to the timer views below it whenever it starts, ends or ticks.
class DailyUpdateTimerItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;

protected:
    void Update(float deltaTime) override;

private:
    void Check();

    std::shared_ptr<TimerView::ITimer> m_Timer;
    // The remaining period count last handed on; none without a timer.
    std::optional<std::uint32_t> m_CurrentValue;
};

}  // namespace ItemsView
