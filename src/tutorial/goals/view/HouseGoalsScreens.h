#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "tutorial/goals/HouseGoals.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace GoalsSystem {

// A house goal's counter and target, shown only for targets of 2 or more.
class HouseGoalProgressBehaviour final : public engine::Behaviour {
public:
    engine::GameObject* m_Panel = nullptr;
    engine::widgets::Text* m_Label = nullptr;

    void SetProgress(const Progress& progress);
};

// A house goal's button to where its task moves on. It is never locked: the lockers are not asked.
class HouseCollectionTransferBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<HouseCollectionTransferBehaviour> {
public:
    using Inject = di::Deps<di::Optional<HouseCollectionTaskTransfer>>;
    void Init(di::Optional<HouseCollectionTaskTransfer> transfer) { m_Transfer = std::move(transfer); }

    ProjectUtils::ButtonWithStatesBehaviour* m_Button = nullptr;

    void SetItem(const HouseItem& item);
    void UpdateView(bool animated) override;
    bool IsLocked() const { return false; }
    void Go();

protected:
    void Start() override;

private:
    std::shared_ptr<const HouseCollectionTaskTransfer> m_Transfer;
    std::optional<HouseItem> m_Item;
};

}  // namespace GoalsSystem
