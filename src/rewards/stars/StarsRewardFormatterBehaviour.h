/*
 * Fills the stars dialog's label: Init supplies the localization, the public label and format are
 * set from outside, and StarsTask calls SetItem with the count once the dialog is open.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/stars/StarsDialogItem.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/PluralNoun.h"

namespace RewardSystem {

// The stars dialog's text: the template's format with the count as "{0}".
class StarsRewardFormatterBehaviour final : public engine::Behaviour,
                                            public StarsDialog::IStarsRewardComponent,
                                            public ProjectUtils::Injectable<StarsRewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    std::string m_Format;

    void SetItem(const StarsDialog::StarsReward& item) override {
        // Without a label or a localization the text stays as it was, so both must be in place
        // before SetItem; a later Init does not refresh it.
        if (m_Label == nullptr || !m_Localization) {
            return;
        }
        // With a format that resolves to "You got {0: star, stars}", a Value of 3 gives "You got 3
        // stars".
        m_Label->SetText(LocalizationUtils::LocalizedFormat(m_Localization, m_Format)
                             .ToString({TextUtils::PluralNoun(item.Value)}));
    }

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace RewardSystem
