#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/items/ItemsAlert.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace GameView {

// The two texts of the dialog, chosen by what happened: a job lost, a job about to be lost, or
// only items lost.
class ItemsAlertFormatterBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<ItemsAlertFormatterBehaviour> {
public:
    enum class AlertType : std::int32_t {
        ItemsLost = 0,
        JobWillLost = 1,
        JobLost = 2,
    };
    static constexpr int NotFound = -1;

    struct Message {
        AlertType Type = AlertType::ItemsLost;
        // One argument: the months left.
        LocalizationUtils::LocalizedText FirstPart;
        LocalizationUtils::LocalizedText SecondPart;
    };

    using Inject = di::Deps<di::Optional<ItemsAlert>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<ItemsAlert> alert, di::Optional<LocalizationUtils::Localization> localization) {
        m_Alert = std::move(alert);
        m_Localization = std::move(localization);
    }

    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnFirstPartChanged;
    engine::Event<std::string> m_OnSecondPartChanged;

    AlertType GetAlertType() const;
    std::string GetFirstPart() const;
    std::string GetSecondPart() const;

protected:
    void Start() override;

private:
    // The index of the first lost job, or NotFound.
    int FindLostJob() const;
    const Message* FindMessage() const;

    std::shared_ptr<const ItemsAlert> m_Alert;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
