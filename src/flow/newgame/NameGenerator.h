#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "engine/resources/Resources.h"
#include "util/localization/ILanguageHandler.h"

namespace NewGame {

using NameComponents = std::map<std::string, std::vector<std::string>, std::less<>>;

struct FullNameModel {
    std::string Format;
    NameComponents Components;
};

// Random character names: a format with named placeholders, each filled with a uniformly drawn
// entry of the component of that name. Until a table is set every name is "John Doe".
class NameGenerator {
public:
    static constexpr std::string_view DefaultFormat = "John Doe";
    using Random = std::function<std::uint64_t()>;

    // Seeded from the clock.
    NameGenerator();
    explicit NameGenerator(Random random);

    // The format must not be empty.
    void Set(NameComponents components, std::string format);
    std::string Generate();
    // Uniform in 0..count-1 (0 for an empty range).
    std::size_t GetRandomIndex(std::size_t count);

private:
    Random m_Random;
    NameComponents m_NameComponents;
    std::string m_FullNameFormat{DefaultFormat};
};

// The name table: a localized CSV of (key, text) rows. "FullNameFormat" gives the format, any
// other key opens a component with its text as the first entry, an empty key adds to the open one.
class CsvNamesLoader {
public:
    static constexpr std::string_view FullNameFormatKey = "FullNameFormat";
    static constexpr std::string_view ResourcesPath = "Localization/CharacterNames";

    using Inject = di::Deps<engine::Resources, di::Arg<std::string>>;

    CsvNamesLoader(std::shared_ptr<const engine::Resources> resources, std::string resourcesPath);

    std::optional<FullNameModel> Load(const std::vector<std::string>& preferredLanguages) const;

    // The rows as read, for tests and other sources.
    static std::optional<FullNameModel> Read(const std::vector<std::pair<std::string, std::string>>& rows);

private:
    std::shared_ptr<const engine::Resources> m_Resources;
    std::string m_ResourcesPath;
};

// Keeps the generated names in the player's language.
class LanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<CsvNamesLoader, NameGenerator>;

    LanguageHandler(std::shared_ptr<CsvNamesLoader> loader, std::shared_ptr<NameGenerator> generator);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }
    void OnChanged(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }

private:
    void Apply(const std::vector<std::string>& preferredLanguages);

    std::shared_ptr<CsvNamesLoader> m_Loader;
    std::shared_ptr<NameGenerator> m_Generator;
};

}  // namespace NewGame
