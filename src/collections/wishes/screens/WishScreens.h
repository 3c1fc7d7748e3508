#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/wishes/model/Wishes.h"
#include "collections/wishes/transfer/WishTransfer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace WishesSystem {

inline constexpr std::string_view WishDialogName = "WishDialog";

// A wish's pictures: the wished thing and the character wishing it.
struct WishesSpriteAtlas {
    static constexpr std::string_view Folder = "WishesIcons";
    static std::string GetIconSprite(std::string_view wish);
    static std::string GetCharacterIconSprite(std::string_view wish);
};

// Where each wish's two pictures stand in the dialog; a wish not listed keeps the template's layout.
struct WishIconRect {
    std::int32_t IconX, IconY, X, Y, W, H;
};

struct WishIconSizer {
    static std::optional<WishIconRect> Find(std::string_view wish);
    static void SetSize(std::string_view wish, engine::widgets::Image& wishPicture,
                        engine::widgets::Image& characterPicture);
};

// Whether a post of the scope can change what the wish views show.
constexpr bool FollowsWishes(ProjectUtils::UpdateScope scope) {
    return scope == ProjectUtils::UpdateScope::Anything;
}

// "X" and the number of active wishes, shown while some wish is active.
class WishCountTextBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<WishCountTextBehaviour> {
public:
    using Inject = di::Deps<Wishes>;
    void Init(std::shared_ptr<const Wishes> wishes) { m_Wishes = std::move(wishes); }

    engine::widgets::Text* Label = nullptr;
    void UpdateView(bool animated) override;
    // A wish starts and ends with what is held and done, never with the coins or the months alone.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return FollowsWishes(scope); }

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const Wishes> m_Wishes;
};

// The bubble over the main view while some wish is active; a tap opens the wish dialog.
class WishBubbleBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ProjectUtils::Injectable<WishBubbleBehaviour> {
public:
    using Inject = di::Deps<Wishes, di::Optional<GameView::DialogManager>>;
    void Init(std::shared_ptr<const Wishes> wishes, di::Optional<GameView::DialogManager> dialogs);

    engine::widgets::Button* Button = nullptr;
    engine::widgets::Image* Picture = nullptr;

    void UpdateView(bool animated) override;
    // A wish starts and ends with what is held and done, never with the coins or the months alone.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return FollowsWishes(scope); }
    void Open();

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const Wishes> m_Wishes;
    di::Optional<GameView::DialogManager> m_Dialogs;
};

// The arrows through the active wishes, shown while more than one is.
class WishArrowsBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ProjectUtils::Injectable<WishArrowsBehaviour> {
public:
    using Inject = di::Deps<Wishes>;
    void Init(std::shared_ptr<const Wishes> wishes) { m_Wishes = std::move(wishes); }

    engine::widgets::Button* LeftButton = nullptr;
    engine::widgets::Button* RightButton = nullptr;
    engine::Event<> LeftClickEvent;
    engine::Event<> RightClickEvent;

    void UpdateView(bool animated) override;
    // A wish starts and ends with what is held and done, never with the coins or the months alone.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return FollowsWishes(scope); }

protected:
    void Awake() override;

private:
    std::shared_ptr<const Wishes> m_Wishes;
};

// The wished thing and the character, laid out for the wish.
class WishIconBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Image* WishPicture = nullptr;
    engine::widgets::Image* CharacterPicture = nullptr;

    void SetWish(const WishPtr& wish);

private:
    WishPtr m_Wish;
};

// The wish's description and the line asking for it at once.
class WishDescriptionBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<WishDescriptionBehaviour> {
public:
    static constexpr std::string_view AsapKey = "GUI/ASAP";
    static constexpr std::string_view DetailsFolder = "ItemsDetails/";
    static constexpr std::string_view TitlesFolder = "ItemsTitles/";

    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<const LocalizationUtils::Localization> localization);

    engine::widgets::Text* Description = nullptr;
    engine::widgets::Text* Asap = nullptr;

    void SetWish(const WishPtr& wish);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// Takes the player to the wish's solution; the dialog closes only when it took them somewhere.
class WishGoButtonBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<WishGoButtonBehaviour> {
public:
    using Inject = di::Deps<WishTransfer>;
    void Init(std::shared_ptr<WishTransfer> transfer) { m_Transfer = std::move(transfer); }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;

    void SetWish(const WishPtr& wish) { m_Wish = wish; }
    void Go();

private:
    std::shared_ptr<WishTransfer> m_Transfer;
    WishPtr m_Wish;
};

// One active wish at a time, paged by the arrows; it starts again at the first when the wishes
// change, and closes once none is left.
class WishDialogBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ProjectUtils::Injectable<WishDialogBehaviour> {
public:
    using Inject = di::Deps<Wishes>;
    void Init(std::shared_ptr<const Wishes> wishes) { m_Wishes = std::move(wishes); }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    WishArrowsBehaviour* Arrows = nullptr;
    WishIconBehaviour* Icon = nullptr;
    WishDescriptionBehaviour* Description = nullptr;
    WishGoButtonBehaviour* GoButton = nullptr;

    void UpdateView(bool animated) override;
    void Left();
    void Right();
    std::size_t GetIndex() const { return m_Index; }
    const WishPtr& GetShownWish() const { return m_Shown; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Show(std::size_t index);

    std::shared_ptr<const Wishes> m_Wishes;
    std::size_t m_Index = 0;
    std::size_t m_CashedCount = 0;
    WishPtr m_Shown;
    engine::Subscription m_Left;
    engine::Subscription m_Right;
};

}  // namespace WishesSystem
