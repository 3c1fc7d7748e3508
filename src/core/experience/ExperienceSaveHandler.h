#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/experience/Experience.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

struct ExperienceEntry {
    std::string Name;
    std::uint32_t Periods = 0;
};

struct ExperienceState {
    std::vector<ExperienceEntry> Experience;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const ExperienceEntry& entry) {
    json = BasicJsonType::object();
    json["Name"] = entry.Name;
    json["Periods"] = entry.Periods;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, ExperienceEntry& entry) {
    entry.Name = json.value("Name", std::string());
    entry.Periods = json.value("Periods", std::uint32_t{0});
}

template <class BasicJsonType>
void to_json(BasicJsonType& json, const ExperienceState& state) {
    json = BasicJsonType::object();
    json["Experience"] = state.Experience;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, ExperienceState& state) {
    state.Experience = json.value("Experience", std::vector<ExperienceEntry>());
}

// Keeps the months per item under "Experience". Every new life, a bankruptcy too, starts with
// none.
class ExperienceSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Experience";

    using Inject = di::Deps<Experience>;

    explicit ExperienceSaveHandler(std::shared_ptr<Experience> experience);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    // Replaces the whole record; entries of 0 months store nothing.
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    ExperienceState GetState() const;

private:
    std::shared_ptr<Experience> m_Experience;
};

}  // namespace GameCore
