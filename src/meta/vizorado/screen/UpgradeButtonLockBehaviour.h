/*
 * Keeps an upgrade panel and a locked panel mutually exclusive according to a checker. Enabling
 * the object and updating the view run the same check, so the panels follow the checker without
 * being told what changed. The hint reads the status anew at the press instead of reusing the last
 * check.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/IVizoradoUpgradeChecker.h"
#include "shell/hints/PopUpHintManager.h"
#include "util/views/IUpdateComponent.h"

namespace VizoradoView {

// Swaps the upgrade button for its locked panel while no upgrade may be bought, and says why.
class UpgradeButtonLockBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::IUpdateComponent,
                                         public ProjectUtils::Injectable<UpgradeButtonLockBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<Vizorado::IVizoradoUpgradeChecker>, di::Optional<GameView::PopUpHintManager>>;
    void Init(di::Optional<Vizorado::IVizoradoUpgradeChecker> checker,
              di::Optional<GameView::PopUpHintManager> hints) {
        m_Checker = std::move(checker);
        m_Hints = std::move(hints);
    }

    // Either panel may be left null; the other is still switched.
    engine::GameObject* UpgradePanel = nullptr;
    engine::GameObject* LockedPanel = nullptr;

    // Static and free of state, so the mapping can be tested without building the object.
    static std::string_view HintKey(Vizorado::UpgradeStatus status);

    void UpdateView(bool) override { Check(); }
    void Check();
    // For the locked panel's button.
    void ShowHint(engine::RectTransform& source);

protected:
    void OnEnable() override { Check(); }

private:
    std::shared_ptr<const Vizorado::IVizoradoUpgradeChecker> m_Checker;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
};

}  // namespace VizoradoView
