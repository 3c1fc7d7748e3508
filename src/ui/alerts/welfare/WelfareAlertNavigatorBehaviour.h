#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/navigation/GameNavigator.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"

namespace GameView {

// The welfare dialog's store button: the store of the weaker side, health on a tie.
class WelfareAlertNavigatorBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<WelfareAlertNavigatorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<WelfareAlertGroup>, di::Optional<GameNavigator>>;
    void Init(di::Optional<WelfareAlertGroup> welfare, di::Optional<GameNavigator> navigator) {
        m_Welfare = std::move(welfare);
        m_Navigator = std::move(navigator);
    }

    // Happiness when its level is the worse one.
    bool OpensHappinessStore() const;
    void OpenStore();

private:
    std::shared_ptr<WelfareAlertGroup> m_Welfare;
    std::shared_ptr<GameNavigator> m_Navigator;
};

}  // namespace GameView
