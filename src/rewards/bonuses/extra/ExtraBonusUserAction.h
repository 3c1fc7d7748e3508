/*
 * Maps a press on a bonus button to a dialog or a hint. The base class holds the shared services
 * and the no-connection hint, and each button has its own Perform, which reads the state of
 * ExtraBonus at the moment of the press. Neither action collects anything itself; it opens a
 * dialog at most.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "rewards/bonuses/extra/ExtraBonus.h"
#include "rewards/bonuses/extra/ExtraBonusUserActionSettings.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "util/localization/Localization.h"

namespace ExtraBonusSystem {

// The press on a bonus button. Without server time it only explains why nothing happens.
class BonusUserAction {
public:
    // A localisation key, which also serves as the text shown when no translation is found.
    static constexpr std::string_view NoConnectionKey = "GUI/NoConnection";

    BonusUserAction(std::shared_ptr<GameView::DialogManager> dialogs,
                    std::shared_ptr<GameView::PopUpHintManager> hints,
                    std::shared_ptr<LocalizationUtils::Localization> localization,
                    std::shared_ptr<ExtraBonus> bonus)
        : Dialogs(std::move(dialogs)),
          Hints(std::move(hints)),
          Texts(std::move(localization)),
          Bonus(std::move(bonus)) {}

protected:
    void ShowNoConnection() const {
        const std::string key(NoConnectionKey);
        // Falls back to the key itself, so the hint is not empty when the translation is missing.
        Hints->Show(Texts->Translate(key).value_or(key));
    }

    std::shared_ptr<GameView::DialogManager> Dialogs;
    std::shared_ptr<GameView::PopUpHintManager> Hints;
    std::shared_ptr<LocalizationUtils::Localization> Texts;
    // Both buttons read this bonus: one for its full state, the other only to learn whether the
    // clock is synchronised.
    std::shared_ptr<ExtraBonus> Bonus;
};

// The button of the extra bonus, where each of the three states leads to its own reaction.
class ExtraBonusUserAction final : public BonusUserAction {
public:
    using Inject = di::Deps<ExtraBonusUserActionSettings, GameView::DialogManager, GameView::PopUpHintManager,
                            LocalizationUtils::Localization, ExtraBonus>;
    ExtraBonusUserAction(std::shared_ptr<ExtraBonusUserActionSettings> settings,
                         std::shared_ptr<GameView::DialogManager> dialogs,
                         std::shared_ptr<GameView::PopUpHintManager> hints,
                         std::shared_ptr<LocalizationUtils::Localization> localization,
                         std::shared_ptr<ExtraBonus> bonus)
        : BonusUserAction(std::move(dialogs), std::move(hints), std::move(localization), std::move(bonus)),
          m_Settings(std::move(settings)) {}

    // Perform is not virtual, so it has to be called on the concrete action, not through
    // BonusUserAction.
    void Perform() {
        switch (Bonus->GetState()) {
            case ExtraBonusState::NotAvailable:
                ShowNoConnection();
                break;
            case ExtraBonusState::InProgress:
                // The progress dialog depends on the settings; without it a press during the wait
                // does nothing.
                if (m_Settings->ShowProgressDialog()) {
                    Dialogs->Open(m_Settings->ProgressDialogName);
                }
                break;
            case ExtraBonusState::Collectable:
                // Opening the dialog does not restart the timer, so the bonus stays collectable if
                // the player closes it.
                Dialogs->Open(m_Settings->RewardDialogName);
                break;
        }
    }

private:
    std::shared_ptr<ExtraBonusUserActionSettings> m_Settings;
};

// The daily button opens its dialog whenever the clock is synchronised.
class DailyBonusUserAction final : public BonusUserAction {
public:
    static constexpr std::string_view DialogName = "DailyBonus";

    using Inject = di::Deps<GameView::DialogManager, GameView::PopUpHintManager,
                            LocalizationUtils::Localization, ExtraBonus>;
    using BonusUserAction::BonusUserAction;

    void Perform() {
        // NotAvailable means that the timer of the extra bonus is unsynced. InProgress and
        // Collectable describe the extra bonus, not the daily one, so both open the dialog here.
        if (Bonus->GetState() == ExtraBonusState::NotAvailable) {
            ShowNoConnection();
        } else {
            Dialogs->Open(DialogName);
        }
    }
};

}  // namespace ExtraBonusSystem
