#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace GameView {

// A warning's message chosen by what the character holds: the message whose categories are all
// held, the most specific first; a message without categories always applies.
class AlertConditionalMessageBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<AlertConditionalMessageBehaviour> {
public:
    struct Message {
        std::vector<std::string> Categories;
        LocalizationUtils::LocalizedText Text;

        bool IsActive(const GameCore::Inventory& inventory) const;
        // By the number of categories.
        int CompareTo(const Message& other) const;
    };

    using Inject = di::Deps<di::Optional<GameCore::Inventory>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::Inventory> inventory,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Inventory = std::move(inventory);
        m_Localization = std::move(localization);
    }

    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    std::string GetText() const;

protected:
    void Start() override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
