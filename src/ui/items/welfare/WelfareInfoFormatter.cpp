/*
 * Turns a welfare type and its numbers into the texts of the info cell. Both lookups choose a
 * localization key, return an empty optional when it has no translation, and otherwise put one
 * number into the translated pattern. The two shared services are kept for the formatter's life,
 * and the critical level is read from the dynamic at call time.
 */
#include "ui/items/welfare/WelfareInfoFormatter.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "ui/items/welfare/WelfareInfoItem.h"
#include "values/Assert.h"

namespace ItemsView {

namespace {

// Fills the first {0}; later ones stay, and a text without it comes back unchanged.
std::string ReplaceFirstArgument(std::string text, std::string_view value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace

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
    // A monthly life time change is shown per year: -0.5 becomes -6.
    return ReplaceFirstArgument(std::move(*text), FormatSigned(lifeTime ? value * 12.0 : value));
}

std::string WelfareInfoFormatter::FormatSigned(double value) {
    // Tenths, rounded half away from zero; a value that rounds to 0 keeps the sign it had.
    const double tenths = std::round(std::fabs(value) * 10.0);
    // Rounding comes before the split so that a carry reaches the whole part: 1.96 gives 20 tenths
    // and "+2", while -2.24 gives 22 tenths, split into 2 and 2 for "-2.2".
    const auto whole = static_cast<std::uint64_t>(tenths / 10.0);
    const auto decimal = static_cast<std::uint64_t>(tenths - static_cast<double>(whole) * 10.0);
    std::string text = value < 0.0 ? "-" : "+";
    text += std::to_string(whole);
    if (decimal != 0) {
        text += "." + std::to_string(decimal);
    }
    return text;
}

}  // namespace ItemsView
