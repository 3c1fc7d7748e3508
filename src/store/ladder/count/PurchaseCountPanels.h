#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/DialogManager.h"
#include "store/ladder/count/PurchaseCountRewards.h"
#include "util/localization/LocalizedFormat.h"
#include "util/views/IUpdateComponent.h"

// The screens of the purchase path, built but installed by nothing, as the path itself.
namespace PurchaseRewardSystem {

// A claimed reward's dialog: the tickets dialog takes the screen over; the yacht's opens beside
// the update the claim posts.
class RewardDialogPerformer final : public IRewardDialogPerformer {
public:
    static constexpr std::string_view TicketsDialog = "RewardTickets";
    static constexpr std::string_view YachtDialog = "RewardYacht";

    using Inject = di::Deps<GameView::DialogManager>;
    explicit RewardDialogPerformer(std::shared_ptr<GameView::DialogManager> dialogs)
        : m_Dialogs(std::move(dialogs)) {}

    bool Show(const RewardSystem::RewardPtr& reward) override;

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

// The check points as the check points panel reads them.
class CheckPointsSet {
public:
    explicit CheckPointsSet(std::shared_ptr<const RewardManager> manager) : m_Manager(std::move(manager)) {}

    int Count() const { return m_Manager->CheckPointsCount(); }
    int TotalSteps() const { return m_Manager->TotalStepsCount(); }
    int GetTargetStepsCount(int index) const { return m_Manager->GetTargetStepsCount(index); }
    const RewardSystem::RewardPtr& GetReward(int index) const { return m_Manager->GetReward(index); }
    bool IsCompleted(int index) const { return m_Manager->PassedStepsCount() >= GetTargetStepsCount(index); }

private:
    std::shared_ptr<const RewardManager> m_Manager;
};

// The steps left to a check point, as a plural noun in the format given.
class CellInfoFormatter {
public:
    explicit CellInfoFormatter(LocalizationUtils::LocalizedFormat format) : m_Format(std::move(format)) {}
    std::string Print(int stepsLeft) const;

private:
    LocalizationUtils::LocalizedFormat m_Format;
};

// The path's reward icons; a reward not yet claimed tries its dimmed "D" sprite first.
class RewardsIconSpriteAtlas {
public:
    static constexpr std::uint32_t TicketsBigValue = 100;

    // Without a sprite table every path counts as found.
    explicit RewardsIconSpriteAtlas(std::shared_ptr<const engine::Sprites> sprites)
        : m_Sprites(std::move(sprites)) {}

    static std::optional<std::string> GetResourcesPath(const RewardSystem::RewardPtr& reward);
    std::optional<std::string> GetSprite(const RewardSystem::RewardPtr& reward, bool isCompleted) const;

private:
    bool Has(const std::string& path) const { return !m_Sprites || m_Sprites->Find(path) != nullptr; }

    std::shared_ptr<const engine::Sprites> m_Sprites;
};

// A reward of a check point: its text and icon.
class PurchaseRewardRewardItemBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PurchaseRewardRewardItemBehaviour> {
public:
    static constexpr std::string_view Style = "PurchaseReward";
    using Inject =
        di::Deps<di::Optional<RewardSystem::RewardFormatter>, di::Optional<RewardsIconSpriteAtlas>>;
    void Init(di::Optional<RewardSystem::RewardFormatter> formatter,
              di::Optional<RewardsIconSpriteAtlas> atlas) {
        m_Formatter = std::move(formatter);
        m_SpriteAtlas = std::move(atlas);
    }

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_Label = nullptr;

    void SetReward(const RewardSystem::RewardPtr& reward, bool isCompleted);

private:
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
    std::shared_ptr<const RewardsIconSpriteAtlas> m_SpriteAtlas;
};

// A check point's mark: its target and whether the path has reached it.
class PurchaseRewardCheckPointBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Text* m_CounterLabel = nullptr;
    engine::GameObject* m_CompletedObject = nullptr;
    engine::GameObject* m_IdleObject = nullptr;

    void SetCheckPoint(int targetStepsCount, bool isCompleted);
};

// One step of the path on screen.
class PurchaseRewardPathCellBehaviour final : public engine::Behaviour {
public:
    using State = Path::CellState;

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Button* m_Button = nullptr;
    engine::GameObject* m_Glow = nullptr;
    std::string m_IdleSprite;
    std::string m_CompletedSprite;
    std::string m_GiftSprite;

    void SetState(State state, const std::string& info = {});
    State GetState() const { return m_State; }
    // The gift's tap.
    std::function<void()> OnGift;

protected:
    void Awake() override;

private:
    State m_State = State::Idle;
};

// The path's last cells: one per step while the cells last, else the last steps.
class PurchaseRewardPathPanelBehaviour final : public engine::Behaviour {
public:
    using Action = std::function<void(int checkPointIndex)>;

    engine::GameObject* m_CellsParent = nullptr;

    void SetAction(Action action) { m_Action = std::move(action); }
    void SetFormatter(std::shared_ptr<const CellInfoFormatter> formatter) {
        m_Formatter = std::move(formatter);
    }
    void SetPath(std::shared_ptr<const Path> path);
    void UpdateCells();
    const std::vector<PurchaseRewardPathCellBehaviour*>& Cells() const { return m_Cells; }

protected:
    void Awake() override;

private:
    std::vector<PurchaseRewardPathCellBehaviour*> m_Cells;
    std::shared_ptr<const Path> m_Path;
    std::shared_ptr<const CellInfoFormatter> m_Formatter;
    Action m_Action;
};

// A horizontal bar filled by the path's progress.
class PurchaseRewardProgressBarBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* m_Bar = nullptr;
    // Its width as the share of its parent's, clamped to 0..1, in whole points.
    void SetProgress(float progress);
};

// The check points and their rewards, each at its share of the path's length.
class PurchaseRewardCheckPointsPanelBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PurchaseRewardCheckPointsPanelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::IGameObjectFactory>>;
    void Init(di::Optional<ProjectUtils::IGameObjectFactory> factory) { m_Factory = std::move(factory); }

    engine::GameObject* m_CheckPointsPanel = nullptr;
    engine::GameObject* m_RewardsPanel = nullptr;
    std::string m_CheckPointPrefab;
    std::string m_RewardPrefab;

    void SetCheckPoints(std::shared_ptr<const CheckPointsSet> checkPoints);
    void UpdateCheckPoints();
    const std::vector<PurchaseRewardCheckPointBehaviour*>& CheckPoints() const { return m_CheckPoints; }
    const std::vector<PurchaseRewardRewardItemBehaviour*>& Rewards() const { return m_Rewards; }

protected:
    void Awake() override;

private:
    template <class T>
    void Fit(std::vector<T*>& items, engine::GameObject* panel, const std::string& prefab);

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<const CheckPointsSet> m_Set;
    std::vector<PurchaseRewardCheckPointBehaviour*> m_CheckPoints;
    std::vector<PurchaseRewardRewardItemBehaviour*> m_Rewards;
};

// The path's panel: its check points, cells and bar over the manager, refreshed with the screen.
class PurchaseRewardPanelBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<PurchaseRewardPanelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardManager>, di::Optional<ConsumeRewardUserAction>,
                            di::Optional<CellInfoFormatter>>;
    void Init(di::Optional<RewardManager> manager, di::Optional<ConsumeRewardUserAction> action,
              di::Optional<CellInfoFormatter> formatter);

    PurchaseRewardCheckPointsPanelBehaviour* m_CheckPointsPanel = nullptr;
    PurchaseRewardPathPanelBehaviour* m_PathPanel = nullptr;
    PurchaseRewardProgressBarBehaviour* m_ProgressBar = nullptr;

    void SetManager(std::shared_ptr<const RewardManager> manager);
    void UpdateView(bool animated) override;

protected:
    void Start() override;

private:
    std::shared_ptr<const RewardManager> m_Manager;
    std::shared_ptr<ConsumeRewardUserAction> m_Action;
    std::shared_ptr<const CellInfoFormatter> m_Formatter;
};

}  // namespace PurchaseRewardSystem
