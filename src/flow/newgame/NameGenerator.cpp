/*
 * Draws random character names from a table that is reloaded for each language. LanguageHandler
 * asks CsvNamesLoader for the table and hands a usable one to NameGenerator, which fills the
 * placeholders of the format at each Generate call. A table that can't be used leaves the
 * generator as it was.
 */
#include "flow/newgame/NameGenerator.h"

#include <chrono>
#include <random>
#include <stdexcept>

#include "engine/Log.h"
#include "util/localization/CSVReader.h"
#include "util/text/NamedArgsFormatter.h"

namespace NewGame {

// The lambda owns the engine and is mutable, because each draw advances the engine's state.
NameGenerator::NameGenerator()
    : NameGenerator([engine = std::mt19937_64(static_cast<std::uint64_t>(
                         std::chrono::steady_clock::now().time_since_epoch().count()))]() mutable {
          return engine();
      }) {}

NameGenerator::NameGenerator(Random random) : m_Random(std::move(random)) {
    if (!m_Random) {
        throw std::invalid_argument("NameGenerator: a random source is required");
    }
}

// The check comes before both moves, so a refused format leaves the earlier table whole.
void NameGenerator::Set(NameComponents components, std::string format) {
    if (format.empty()) {
        throw std::invalid_argument("NameGenerator: the name format must not be empty");
    }
    m_NameComponents = std::move(components);
    m_FullNameFormat = std::move(format);
}

std::size_t NameGenerator::GetRandomIndex(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // The remainder keeps the index in range: a draw of 17 over 5 entries picks index 2.
    return static_cast<std::size_t>(m_Random() % count);
}

std::string NameGenerator::Generate() {
    try {
        return TextUtils::NamedArgsFormatter::Format(
            nullptr, m_FullNameFormat, [this](std::string_view name) -> TextUtils::FormatArg {
                auto found = m_NameComponents.find(name);
                if (found == m_NameComponents.end() || found->second.empty()) {
                    // An unknown or empty component becomes empty text, and the rest of the format
                    // is still filled in.
                    return TextUtils::FormatArg(std::string());
                }
                return TextUtils::FormatArg(found->second[GetRandomIndex(found->second.size())]);
            });
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Character name format: ") + e.what());
        // A format that can't be processed costs the name, not the caller: the error is logged and
        // an empty string comes back.
        return std::string();
    }
}

CsvNamesLoader::CsvNamesLoader(std::shared_ptr<const engine::Resources> resources, std::string resourcesPath)
    : m_Resources(std::move(resources)), m_ResourcesPath(std::move(resourcesPath)) {}

std::optional<FullNameModel> CsvNamesLoader::Load(const std::vector<std::string>& preferredLanguages) const {
    std::optional<std::string> text = m_Resources->LoadText(m_ResourcesPath);
    if (!text) {
        return std::nullopt;
    }
    LocalizationUtils::CSVReader reader(preferredLanguages, nullptr);
    return Read(reader.Read(*text));
}

// The rows (First, Ann), ("", Bob), (Last, Lee) give First = [Ann, Bob] and Last = [Lee]. A key
// that appears again replaces the earlier list.
std::optional<FullNameModel> CsvNamesLoader::Read(
    const std::vector<std::pair<std::string, std::string>>& rows) {
    FullNameModel model;
    std::optional<std::string> openName;
    std::vector<std::string> openList;
    auto finish = [&] {
        if (openName) {
            model.Components[*openName] = std::move(openList);
        }
        openName.reset();
        // A moved-from vector has no guaranteed content, so it is emptied before the next
        // component uses it.
        openList.clear();
    };
    for (const auto& [key, text] : rows) {
        if (key.empty() && text.empty()) {
            continue;
        }
        if (!key.empty()) {
            finish();
            if (key == FullNameFormatKey) {
                model.Format = text;
                // No component is open after the format row, so texts with an empty key that
                // follow it are dropped.
                continue;
            }
            openName = key;
        }
        if (!text.empty() && openName) {
            openList.push_back(text);
        }
    }
    // No further key follows the last component, so it is stored here.
    finish();
    // Both parts are required. This also means that Set is never given an empty format by
    // LanguageHandler.
    if (model.Format.empty() || model.Components.empty()) {
        return std::nullopt;
    }
    return model;
}

LanguageHandler::LanguageHandler(std::shared_ptr<CsvNamesLoader> loader,
                                 std::shared_ptr<NameGenerator> generator)
    : m_Loader(std::move(loader)), m_Generator(std::move(generator)) {}

void LanguageHandler::Apply(const std::vector<std::string>& preferredLanguages) {
    if (std::optional<FullNameModel> model = m_Loader->Load(preferredLanguages)) {
        m_Generator->Set(std::move(model->Components), std::move(model->Format));
    }
}

}  // namespace NewGame
