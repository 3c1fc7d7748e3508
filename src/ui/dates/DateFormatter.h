#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"
#include "platform/culture/Culture.h"
#include "util/localization/ILanguageHandler.h"

namespace GameView {

// The game's dates as the player's language writes them, without a weekday. One for the whole
// game; it follows the language as a language handler.
class DateFormatter final : public LocalizationUtils::ILanguageHandler {
public:
    static constexpr std::string_view DefaultFormat = "d MMM, yyyy";
    static constexpr std::string_view ArabicLanguageCode = "ar";
    static constexpr std::string_view ArabicFormat = "dd/MM/yyyy";
    static constexpr std::string_view EnglishLanguageCode = "en";
    static constexpr std::string_view ThaiLanguageCode = "th";
    static const std::array<std::string, 13> ThaiMonthsNames;

    // The device's culture until a language is loaded.
    DateFormatter();

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override;
    void OnChanged(const std::vector<std::string>& preferredLanguages) override;

    void UpdateFormat(std::string_view language);
    std::string Print(GameCore::GameDate date) const;

    const std::string& GetFormat() const { return m_Format; }
    const platform::Culture& GetCulture() const { return *m_CultureInfo; }

    // The first long pattern without a weekday that has a four-digit year, else the first
    // without a weekday, else the default.
    static std::string ChooseFormat(const std::vector<std::string>& longDatePatterns);

private:
    void UpdateFormat(const std::vector<std::string>& preferredLanguages);

    std::shared_ptr<const platform::Culture> m_CultureInfo;
    std::string m_Format;
};

}  // namespace GameView
