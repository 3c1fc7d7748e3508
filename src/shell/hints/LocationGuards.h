/*
 * Declares guards that screens switch themselves, the sources of unlock text, and the buttons and
 * views that react to a guard tag. The tag string is what joins them: it picks the guard, the
 * unlock info and the text key. Buttons and views take their guard, unlock info and hint manager
 * as optional dependencies, so a missing one leaves them locked or silent instead of failing.
 * Views refresh in UpdateView, while GuardButtonBehaviour asks the guard only when activated.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/detail/Source.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/views/IUpdateComponent.h"

namespace engine {
class GameObject;
class RectTransform;
namespace widgets {
class Button;
class Image;
}  // namespace widgets
}  // namespace engine

namespace GameView {

class PopUpHintManager;

// A guard the screens themselves switch: open while its counter is above 0.
class LocationGuard final : public GameCore::IGuard {
public:
    static constexpr const char* CoinsStore = "CoinsStore";

    LocationGuard(std::string tag, bool available);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Counter > 0; }
    // Up by one for true, down by one for false.
    void SetAvailable(bool available) { m_Counter += available ? 1 : -1; }

private:
    std::string m_Tag;
    // A count and not a flag, so that screens can overlap: two that each add 1 to 0 give 2, and
    // closing one leaves 1, still open. It may go below 0; at -1 it takes two ups to open.
    int m_Counter;
};

// While enabled, moves its location guard by one: up when m_IsAvailable, down when not.
class GuardLocationBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<GuardLocationBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>, std::vector<std::shared_ptr<LocationGuard>>>;
    void Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              std::vector<std::shared_ptr<LocationGuard>> guards);

    // Has to be set before Init, which looks the guard up by it once.
    std::string m_Tag;
    // Must stay the same while enabled, because OnDisable undoes OnEnable by reading it again:
    // from 0, true adds 1, and if it were changed to false meanwhile, disabling would add 1 more
    // and leave 2 instead of 0.
    bool m_IsAvailable = false;

protected:
    void OnEnable() override { SetAvailable(m_IsAvailable); }
    void OnDisable() override { SetAvailable(!m_IsAvailable); }

private:
    void SetAvailable(bool value);

    // Null until Init finds a guard of the same tag; while null, enabling and disabling move no
    // counter.
    std::shared_ptr<LocationGuard> m_Guard;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// Says how to unlock the feature behind one guard tag.
class IGuardUnlockInfo {
public:
    virtual ~IGuardUnlockInfo() = default;
    // The guard tag; GuardUnlockInfo uses it as its key, so it must be unique among the bound
    // infos.
    virtual const std::string& Name() const = 0;
    // Empty when there is no text, and callers then show nothing.
    virtual std::optional<std::string> GetUnlockDescription() const = 0;
};

// "Reach job X": the tag's own text, else the general job text, with the job's title.
class JobGuardUnlockInfo final : public IGuardUnlockInfo {
public:
    // Used when the tag has no message of its own; takes the same Job argument.
    static constexpr const char* FallbackKey = "GUI/JobUnlockGuardMsg";

    JobGuardUnlockInfo(std::shared_ptr<const LocalizationUtils::Localization> localization,
                       GameCore::JobGuardInfo info);

    const std::string& Name() const override { return m_Info.Tag; }
    std::optional<std::string> GetUnlockDescription() const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    GameCore::JobGuardInfo m_Info;
};

// An unlock info with one given text, turned into a string at each request instead of being kept
// as a string.
class FixedGuardUnlockInfo final : public IGuardUnlockInfo {
public:
    FixedGuardUnlockInfo(std::string name, LocalizationUtils::LocalizedString text)
        : m_Name(std::move(name)), m_Text(std::move(text)) {}

    const std::string& Name() const override { return m_Name; }
    std::optional<std::string> GetUnlockDescription() const override { return m_Text.ToString(); }

private:
    std::string m_Name;
    LocalizationUtils::LocalizedString m_Text;
};

// Every bound unlock info by name.
class GuardUnlockInfo {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGuardUnlockInfo>>>;
    // Two infos of one name throw std::invalid_argument.
    explicit GuardUnlockInfo(std::vector<std::shared_ptr<IGuardUnlockInfo>> infos);

    // Empty both for an unknown name and for a known info that has no text; callers do not tell
    // the two apart.
    std::optional<std::string> GetUnlockDescription(const std::string& name) const;

private:
    // Holds no null infos, since the constructor skips them, so a found entry can be called
    // without a check.
    std::map<std::string, std::shared_ptr<IGuardUnlockInfo>, std::less<>> m_Infos;
};

// The standard information dialog, as the unlock dialog needs it. Implemented by the standard dialog
// manager; without it no unlock dialog opens.
class IInfoDialogManager {
public:
    virtual ~IInfoDialogManager() = default;
    // No title, no done label, no completion: the dialog's settings give them.
    virtual void Info(const std::string& dialogName, const std::string& message) = 0;
};

// Explains a locked item in the information dialog.
class UnlockDialogManager {
public:
    static constexpr const char* DefaultDialogName = "Default";

    UnlockDialogManager(std::shared_ptr<IInfoDialogManager> dialogManager,
                        std::shared_ptr<GuardUnlockInfo> unlockInfo, std::string unlockDialogName);

    void Show(const std::string& itemName, const std::optional<std::string>& customDialogName = std::nullopt);

private:
    std::shared_ptr<IInfoDialogManager> m_DialogManager;
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::string m_UnlockDialogName;
};

// A button that does its action while the tag is open and explains the lock otherwise.
class GuardButtonBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<GuardButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>, di::Optional<GuardUnlockInfo>,
                            di::Optional<PopUpHintManager>>;
    void Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
              di::Optional<PopUpHintManager> hintsManager);

    // To be called for each press: runs the listeners of OnAvailable when the tag is open, else
    // shows the hint pinned to this object.
    void Activate();

    std::string m_Tag;
    PopUpHintLocation m_HintLocation = PopUpHintLocation::Center;
    // Gives out the listener side of the event; invoking it stays with Activate.
    engine::EventListeners<>& OnAvailable() { return m_OnAvailable; }

private:
    engine::Event<> m_OnAvailable;
    std::shared_ptr<GameCore::Guard> m_Guard;
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::shared_ptr<PopUpHintManager> m_HintsManager;
};

// The shared part of the views that re-read a guard on every update post.
class GuardViewBase : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    std::string m_Tag;

protected:
    bool IsTagAvailable() const { return m_Guard && m_Guard->IsAvailable(m_Tag); }

    std::shared_ptr<GameCore::Guard> m_Guard;
};

// A button that is disabled, with its plus icon hidden, while the tag is locked.
class GuardButtonWithPlusBehaviour final : public GuardViewBase,
                                           public ProjectUtils::Injectable<GuardButtonWithPlusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_PlusIcon = nullptr;
    engine::widgets::Button* m_Button = nullptr;
};

// Custom false ignores the other two fields and centres the hint on the button. Custom true uses
// Source with Location, or with a null Source shows the hint over the whole area inside the
// margins.
struct HintSettings {
    bool Custom = false;
    engine::RectTransform* Source = nullptr;
    PopUpHintLocation Location = PopUpHintLocation::Center;
};

class GuardSectionButtonBehaviour final : public GuardViewBase,
                                          public engine::widgets::IPointerClickHandler,
                                          public ProjectUtils::Injectable<GuardSectionButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>, di::Optional<GuardUnlockInfo>,
                            di::Optional<PopUpHintManager>>;
    void Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
              di::Optional<PopUpHintManager> hintsManager);
    void UpdateView(bool animated) override;
    void OnPointerClick(const engine::widgets::PointerEventData& e) override;

    // An empty tag stands for a section without a lock and needs no guard.
    bool IsSectionAvailable() const { return m_Tag.empty() || IsTagAvailable(); }

    std::string m_LockedSprite;
    std::string m_UnlockedSprite;
    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Button* m_Button = nullptr;
    HintSettings m_Hint;

private:
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::shared_ptr<PopUpHintManager> m_HintsManager;
};

class GuardStateBehaviour final : public GuardViewBase, public ProjectUtils::Injectable<GuardStateBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_AvailableState = nullptr;
    engine::GameObject* m_LockedState = nullptr;
};

class GuardVisibilityBehaviour final : public GuardViewBase,
                                       public ProjectUtils::Injectable<GuardVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_Target = nullptr;
    // Inverts the view: true shows the target while the tag is locked or no guard was injected.
    bool m_VisibleWhenNotAvailable = false;
};

}  // namespace GameView
