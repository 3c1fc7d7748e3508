#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/ITicketsRewardDialog.h"
#include "store/catalogue/Library.h"
#include "store/view/StoreItemTexts.h"
#include "util/localization/Localization.h"
#include "values/RangeDictionary.h"

namespace StoreView {

// The tickets icon of an amount: the icon of the tickets pack with the greatest count not above
// it, the smallest pack's for any smaller amount.
class TicketsRewardIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/Premium";

    // Empty, with a log line, when the catalogue's "Tickets" section is empty or holds anything
    // but tickets: a downloaded table can bring either.
    static std::shared_ptr<TicketsRewardIconSpriteAtlas> Create(
        const StoreItems::Library& library, std::shared_ptr<const engine::Sprites> sprites);

    explicit TicketsRewardIconSpriteAtlas(std::shared_ptr<const engine::Sprites> sprites)
        : m_Folder(std::string(ResourcesPath), std::move(sprites)) {}
    void Add(std::uint32_t count, std::string name) { m_NamePerCount.Add(count, std::move(name)); }

    // None from an empty atlas.
    std::optional<std::string> GetResourcesPath(std::uint32_t ticketsCount) const;
    // The path, when it names a sprite.
    std::optional<std::string> GetSprite(std::uint32_t ticketsCount) const;

private:
    IconSpriteFolder m_Folder;
    ProjectUtils::RangeDictionary<std::uint32_t, std::string> m_NamePerCount;
    bool m_Empty = true;
};

// The tickets reward dialog: the count in words and its icon. Balances re-read the tickets once
// the dialog that showed some closes.
class TicketsRewardDialogBehaviour final : public engine::Behaviour,
                                           public GameView::ITicketsRewardDialog,
                                           public ProjectUtils::Injectable<TicketsRewardDialogBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<TicketsRewardIconSpriteAtlas>,
                 di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<TicketsRewardIconSpriteAtlas> atlas,
              di::Optional<ProjectUtils::UpdateDispatcher> updates) {
        m_Localization = std::move(localization);
        m_SpriteAtlas = std::move(atlas);
        m_UpdateDispatcher = std::move(updates);
    }

    engine::widgets::Text* m_Label = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    std::string m_TextFormat;

    void SetTicketsCount(std::uint32_t ticketsCount) override;
    std::uint32_t TicketsCount() const { return m_TicketsCount; }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const TicketsRewardIconSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::uint32_t m_TicketsCount = 0;
};

}  // namespace StoreView
