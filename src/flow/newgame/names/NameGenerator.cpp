/*
 * Builds a name by passing the stored format to a formatter, which calls back for each placeholder
 * and gets a random entry of the list stored under that name. Set replaces lists and format
 * together; Generate reads both and advances the random source.
 */
#include "flow/newgame/names/NameGenerator.h"

#include <chrono>
#include <random>
#include <stdexcept>

#include "engine/Log.h"
#include "flow/newgame/names/NameComponents.h"
#include "util/localization/CSVReader.h"
#include "util/text/NamedArgsFormatter.h"

namespace NewGame {

// The engine lives inside the lambda, so its state carries over from draw to draw; mutable lets a
// call advance it.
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

void NameGenerator::Set(NameComponents components, std::string format) {
    // Checked before either member is assigned, so a rejected format leaves the earlier table in
    // force.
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
    // With count 3, a draw of 7 gives index 1.
    return static_cast<std::size_t>(m_Random() % count);
}

std::string NameGenerator::Generate() {
    try {
        return TextUtils::NamedArgsFormatter::Format(
            nullptr, m_FullNameFormat, [this](std::string_view name) -> TextUtils::FormatArg {
                auto found = m_NameComponents.find(name);
                // An unknown or empty component becomes empty text, so index 0 is never read from
                // an empty list.
                if (found == m_NameComponents.end() || found->second.empty()) {
                    return TextUtils::FormatArg(std::string());
                }
                return TextUtils::FormatArg(found->second[GetRandomIndex(found->second.size())]);
            });
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Character name format: ") + e.what());
        return std::string();
    }
}

}  // namespace NewGame
