/*
 * Implements the cells of the welfare lists. The info cell combines a formatter, which fills
 * translated texts, with an atlas that names the icon, and takes its monthly change from the
 * welfare dynamic. For service cells, providers read the cost or effect from the current item, and
 * separate behaviours turn those values into text, icons or visibility. Two more behaviours check
 * availability and cooldown every frame, but pass something on just when the value differs from
 * the one they remember.
 */
#include "ui/items/welfare/WelfareInfo.h"

#include <cmath>
#include <cstdint>

#include "core/items/ItemsCategory.h"
#include "ui/items/ItemTimers.h"
#include "values/Assert.h"

namespace ItemsView {

namespace {

// Fills the first {0} and leaves later ones as they are; text without one comes back unchanged.
// The 3 is the length of the placeholder.
std::string ReplaceFirstArgument(std::string text, std::string_view value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace

std::string_view WelfareTypeName(GameCore::WelfareType type) {
    // The names become part of translation keys, item names and icon paths, so a change here must
    // be matched there. With no default case, compilers can warn about an enumerator that is not
    // handled.
    switch (type) {
        // The welfare categories are named after their welfare.
        case GameCore::WelfareType::Health:
            return ItemsDefinition::ItemsCategory::Health;
        case GameCore::WelfareType::Happiness:
            return ItemsDefinition::ItemsCategory::Happiness;
        case GameCore::WelfareType::LifeTime:
            return "LifeTime";
    }
    // Reached for a value outside the enumerators.
    return "";
}

WelfareInfoFormatter::WelfareInfoFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const GameCore::WelfareDynamic> dynamic)
    : m_Localization(std::move(localization)), m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
    DebugUtils::Assert::IsNotNull(m_Dynamic);
}

std::optional<std::string> WelfareInfoFormatter::GetInfo(GameCore::WelfareType type) const {
    std::optional<std::string> text =
        m_Localization->Translate("GUI/" + std::string(WelfareTypeName(type)) + "Info");
    if (!text) {
        return std::nullopt;
    }
    return ReplaceFirstArgument(std::move(*text), std::to_string(m_Dynamic->GetCriticalValuePercents()));
}

std::optional<std::string> WelfareInfoFormatter::GetDynamic(GameCore::WelfareType type, double value) const {
    const bool lifeTime = type == GameCore::WelfareType::LifeTime;
    std::optional<std::string> text =
        m_Localization->Translate(lifeTime ? "GUI/LifeTimeDynamicFormat" : "GUI/WelfareDynamicFormat");
    if (!text) {
        return std::nullopt;
    }
    // The value is per month, so life time is multiplied by 12 for a yearly figure: -0.25 a month
    // becomes -3.
    return ReplaceFirstArgument(std::move(*text), FormatSigned(lifeTime ? value * 12.0 : value));
}

std::string WelfareInfoFormatter::FormatSigned(double value) {
    // Tenths, rounded half away from zero; a value that rounds to 0 keeps the sign it had.
    const double tenths = std::round(std::fabs(value) * 10.0);
    const auto whole = static_cast<std::uint64_t>(tenths / 10.0);
    const auto decimal = static_cast<std::uint64_t>(tenths - static_cast<double>(whole) * 10.0);
    // The sign comes from the unrounded value, so -0.04 gives -0.
    std::string text = value < 0.0 ? "-" : "+";
    text += std::to_string(whole);
    if (decimal != 0) {
        text += "." + std::to_string(decimal);
    }
    return text;
}

WelfareInfoSpriteAtlas::WelfareInfoSpriteAtlas(std::string resourcesPath)
    : m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsTrue(!m_ResourcesPath.empty());
}

std::string WelfareInfoSpriteAtlas::GetResourcesPath(GameCore::WelfareType type, double value) const {
    if (type == GameCore::WelfareType::LifeTime) {
        return m_ResourcesPath + "/LifeTime";
    }
    // Tests the sign of the unrounded value, as FormatSigned does, so a label of -0 goes with the
    // Low icon. Exactly 0 takes the plain icon.
    return m_ResourcesPath + "/" + std::string(WelfareTypeName(type)) + (value < 0.0 ? "Low" : "");
}

void WelfareInfoItemBehaviour::Init(di::Optional<WelfareInfoFormatter> formatter,
                                    di::Optional<WelfareInfoSpriteAtlas> spriteAtlas,
                                    di::Optional<GameCore::WelfareDynamic> dynamic) {
    // Each dependency may be absent; the methods below check for it and skip or replace what it
    // would supply.
    m_Formatter = std::move(formatter);
    m_SpriteAtlas = std::move(spriteAtlas);
    m_Dynamic = std::move(dynamic);
}

void WelfareInfoItemBehaviour::Start() {
    WriteInfo();
}

void WelfareInfoItemBehaviour::SetItem(ItemPtr item) {
    // The cast gives null for a null item or one of another kind, and the cell then keeps the type
    // it had.
    const auto* info = dynamic_cast<const WelfareInfoItem*>(item.get());
    if (info) {
        SetWelfareType(info->Type());
    }
}

void WelfareInfoItemBehaviour::SetWelfareType(GameCore::WelfareType type) {
    // The type is set first because both calls below read it.
    m_WelfareType = type;
    WriteInfo();
    UpdateView(false);
}

// Kept apart from UpdateView because this text depends on the type and the critical level, not on
// the monthly change. It is written on Start and whenever the type is set. A missing translation
// clears the label.
void WelfareInfoItemBehaviour::WriteInfo() {
    if (m_InfoLabel && m_Formatter) {
        m_InfoLabel->SetText(m_Formatter->GetInfo(m_WelfareType).value_or(""));
    }
}

double WelfareInfoItemBehaviour::GetValue() const {
    // Without the dynamic the cell shows a change of 0, which the formatter writes as +0.
    if (!m_Dynamic) {
        return 0.0;
    }
    switch (m_WelfareType) {
        case GameCore::WelfareType::Health:
            return m_Dynamic->GetHealthPerMonthValue();
        case GameCore::WelfareType::Happiness:
            return m_Dynamic->GetHappinessPerMonthValue();
        case GameCore::WelfareType::LifeTime:
            return m_Dynamic->GetLifeTimePerMonthValue();
    }
    return 0.0;
}

void WelfareInfoItemBehaviour::UpdateView(bool) {
    // Read once, so the label and the icon describe the same value.
    const double value = GetValue();
    if (m_ValueLabel && m_Formatter) {
        m_ValueLabel->SetText(m_Formatter->GetDynamic(m_WelfareType, value).value_or(""));
    }
    if (m_Icon && m_SpriteAtlas) {
        m_Icon->SetSprite(m_SpriteAtlas->GetSprite(m_WelfareType, value));
    }
}

void WelfareInfoItemInstaller::InstallBindings(di::Container& container) {
    container.Bind<WelfareInfoFormatter>().AsSingle();
    // The atlas needs a path that the container cannot inject, so it is built here and bound as a
    // ready instance. The formatter lists its dependencies and is left to the container.
    container.Bind<WelfareInfoSpriteAtlas>().FromInstance(
        std::make_shared<WelfareInfoSpriteAtlas>(std::string(WelfareInfoSpriteAtlas::DefaultPath)));
}

void CostProviderBehaviour::SetItem(ItemPtr item) {
    // An item that is not a WelfareItem, or a null one, becomes null here, which makes the cost
    // zero rather than leaving the previous price.
    m_Item = std::dynamic_pointer_cast<const WelfareItem>(item);
    UpdateView(false);
}

ProjectUtils::BigNumber CostProviderBehaviour::GetValue() {
    return m_Item ? m_Item->Cost() : ProjectUtils::BigNumber::Zero;
}

void CostFormatterBehaviour::Init(std::shared_ptr<TextUtils::IFormatContext> formatContext,
                                  std::shared_ptr<LocalizationUtils::Localization> localization) {
    // Takes its own share before the next line moves the pointer into the base; in the reverse
    // order m_Localization would be left empty.
    m_Localization = localization;
    FormatterBehaviour<>::Init(std::move(formatContext), std::move(localization));
}

std::string CostFormatterBehaviour::Format(const TextUtils::IFormatContext& context,
                                           const std::string& format,
                                           const ProjectUtils::BigNumber& arg) const {
    // A zero price bypasses the number format altogether. The text is empty if localization has
    // not been injected.
    if (arg == ProjectUtils::BigNumber::Zero) {
        return m_Localization ? m_FreePlaceholder.ToString(*m_Localization) : std::string();
    }
    return FormatterBehaviour<ProjectUtils::BigNumber>::Format(context, format, arg);
}

void EffectProviderBehaviour::SetItem(ItemPtr item) {
    // As with the cost, any other item clears the stored one, and GetValue then returns a default
    // effect with an empty type and 0.
    m_Item = std::dynamic_pointer_cast<const WelfareItem>(item);
    UpdateView(false);
}

WelfareEffect EffectProviderBehaviour::GetValue() {
    return m_Item ? m_Item->GetEffect() : WelfareEffect{};
}

void CostVisibilityBehaviour::SetCost(const ProjectUtils::BigNumber& amount) {
    // Only a cost of exactly zero hides the object.
    GetGameObject().SetActive(amount != ProjectUtils::BigNumber::Zero);
}

void EffectIconBehaviour::SetEffect(const WelfareEffect& effect) {
    if (!m_Target) {
        return;
    }
    // Points into m_Icons, which is not changed before the sprite is used below. Null means that
    // no entry matches.
    const std::string* sprite = nullptr;
    for (const Icon& icon : m_Icons) {
        // The first match wins, so a later entry with the same type has no effect.
        if (icon.Type == effect.Type) {
            sprite = &icon.Sprite;
            break;
        }
    }
    // An unknown type both clears the sprite and hides the image's object, so no earlier icon
    // stays visible.
    m_Target->SetSprite(sprite ? *sprite : std::string());
    m_Target->GetGameObject().SetActive(sprite != nullptr);
}

void DailyUpdateActivatorBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    Check();
}

void DailyUpdateActivatorBehaviour::Update(float) {
    Check();
}

void DailyUpdateActivatorBehaviour::Check() {
    // A missing activator or item counts as unavailable.
    const bool value = m_Activator && m_Item && m_Activator->IsAvailable(m_Item);
    // The remembered value starts empty, so the first check raises the event even for false. After
    // that, results of true, true, false raise it twice: on the first and on the third.
    if (!m_CurrentValue || *m_CurrentValue != value) {
        // Stored before the event is raised, so a listener that leads back into Check compares
        // against the new value.
        m_CurrentValue = value;
        m_OnValueChanged.Invoke(value);
    }
}

void DailyUpdateActivatorBehaviour::Activate() {
    // Raises nothing itself: a resulting change of availability reaches listeners through the next
    // Check.
    if (m_Activator && m_Item) {
        m_Activator->Activate(m_Item);
    }
}

void DailyUpdateTimerItemBehaviour::SetItem(ItemPtr item) {
    const auto* welfare = dynamic_cast<const WelfareItem*>(item.get());
    // The cooldown is fetched once per item, and it may be null even for a welfare item.
    m_Timer = welfare ? welfare->Cooldown() : nullptr;
    Check();
}

void DailyUpdateTimerItemBehaviour::Update(float) {
    Check();
}

void DailyUpdateTimerItemBehaviour::Check() {
    std::optional<std::uint32_t> value;
    if (m_Timer) {
        value = m_Timer->PeriodsRemain().Value;
    }
    // Compares period counts, so frames within one period hand nothing on: a count going 3, 3, 2
    // causes one hand-over, at the 2. An empty value differs from a count of 0.
    if (value != m_CurrentValue) {
        m_CurrentValue = value;
        TimerView::SetTimer(GetGameObject(), m_Timer);
    }
}

}  // namespace ItemsView
