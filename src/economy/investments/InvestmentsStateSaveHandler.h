#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/investments/InvestmentsCollection.h"
#include "economy/investments/InvestmentsLibrary.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/VersionInfo.h"

namespace InvestmentsSystem {

// "Investments": the held levels. A save older than the upgradable investments rebuilds them from
// the held items; a record that does not read gives none; a new life keeps only the
// non-consumable levels.
class InvestmentsStateSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Investments";
    static constexpr std::string_view ItemsKey = "Items";
    // Saves of builds before this one hold investments as plain items.
    static constexpr std::string_view UpgradableInvestmentsVersion = "1.9.0";

    using Inject = di::Deps<InvestmentsCollection, InvestmentsLibrary, di::Optional<SaveSystem::VersionInfo>>;
    InvestmentsStateSaveHandler(std::shared_ptr<InvestmentsCollection> collection,
                                std::shared_ptr<const InvestmentsLibrary> library,
                                di::Optional<SaveSystem::VersionInfo> version)
        : m_Collection(std::move(collection)), m_Library(std::move(library)), m_Version(std::move(version)) {}

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override { m_Collection->Reset(); }

private:
    bool IsOldSave() const;

    std::shared_ptr<InvestmentsCollection> m_Collection;
    std::shared_ptr<const InvestmentsLibrary> m_Library;
    di::Optional<SaveSystem::VersionInfo> m_Version;
};

}  // namespace InvestmentsSystem
