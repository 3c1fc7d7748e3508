/*
 * Turns a press on a bonus button into a dialog or a hint, chosen from the state the bonus reports
 * at that moment. The base class holds the shared services and the no-connection hint, and each of
 * the two final classes supplies a Perform that reads the state once and picks the outcome.
 * Collecting the reward is not done here: a press goes no further than opening a dialog.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusUserActionSettings.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "util/localization/Localization.h"

namespace TimedBonusSystem {

// The press on a bonus button. Without server time it only explains why nothing happens.
class BonusUserAction {
public:
    // Serves as the localization key and also as the text shown when that key has no translation.
    static constexpr std::string_view NoConnectionKey = "GUI/NoConnection";

    BonusUserAction(std::shared_ptr<GameView::DialogManager> dialogs,
                    std::shared_ptr<GameView::PopUpHintManager> hints,
                    std::shared_ptr<LocalizationUtils::Localization> localization,
                    std::shared_ptr<TimedBonus> bonus)
        : Dialogs(std::move(dialogs)),
          Hints(std::move(hints)),
          Texts(std::move(localization)),
          Bonus(std::move(bonus)) {}

protected:
    // The hint always has some text: without a translation the player sees the key,
    // GUI/NoConnection.
    void ShowNoConnection() const {
        // An owned string is needed for the value_or fallback, because a string_view does not
        // convert to std::string by itself.
        const std::string key(NoConnectionKey);
        Hints->Show(Texts->Translate(key).value_or(key));
    }

    // Perform uses these pointers without testing them, so they must be set when the action is
    // built.
    std::shared_ptr<GameView::DialogManager> Dialogs;
    std::shared_ptr<GameView::PopUpHintManager> Hints;
    std::shared_ptr<LocalizationUtils::Localization> Texts;
    std::shared_ptr<TimedBonus> Bonus;
};

class TimedBonusUserAction final : public BonusUserAction {
public:
    using Inject = di::Deps<TimedBonusUserActionSettings, GameView::DialogManager, GameView::PopUpHintManager,
                            LocalizationUtils::Localization, TimedBonus>;
    TimedBonusUserAction(std::shared_ptr<TimedBonusUserActionSettings> settings,
                         std::shared_ptr<GameView::DialogManager> dialogs,
                         std::shared_ptr<GameView::PopUpHintManager> hints,
                         std::shared_ptr<LocalizationUtils::Localization> localization,
                         std::shared_ptr<TimedBonus> bonus)
        : BonusUserAction(std::move(dialogs), std::move(hints), std::move(localization), std::move(bonus)),
          m_Settings(std::move(settings)) {}

    // The state is read afresh on each press, so the same button can give a hint, a waiting dialog
    // or the reward dialog as time passes.
    void Perform() {
        switch (Bonus->GetState()) {
            case TimedBonusState::NotAvailable:
                ShowNoConnection();
                break;
            case TimedBonusState::InProgress:
                // With an empty ProgressDialogName a press during the countdown does nothing, and
                // no hint is shown either.
                if (m_Settings->ShowProgressDialog()) {
                    Dialogs->Open(m_Settings->ProgressDialogName);
                }
                break;
            case TimedBonusState::Collectable:
                Dialogs->Open(m_Settings->RewardDialogName);
                break;
        }
    }

private:
    std::shared_ptr<TimedBonusUserActionSettings> m_Settings;
};

// The daily button opens its dialog whenever the clock is synchronised.
class DailyBonusUserAction final : public BonusUserAction {
public:
    static constexpr std::string_view DialogName = "DailyBonus";

    using Inject = di::Deps<GameView::DialogManager, GameView::PopUpHintManager,
                            LocalizationUtils::Localization, TimedBonus>;
    using BonusUserAction::BonusUserAction;

    // InProgress and Collectable share one branch: the same dialog serves both the waiting and the
    // collecting, so there is no setting for a second name.
    void Perform() {
        if (Bonus->GetState() == TimedBonusState::NotAvailable) {
            ShowNoConnection();
        } else {
            Dialogs->Open(DialogName);
        }
    }
};

}  // namespace TimedBonusSystem
