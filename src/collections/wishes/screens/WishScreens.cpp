/*
 * Fills the wish views from the shared Wishes object. The bubble, its count and the arrows read it
 * at each update, while the dialog picks one active wish by index and hands it to the icon, the
 * description and the go button. Arrow clicks travel as events to the dialog, which moves the
 * index and shows the new wish. Widget and presenter pointers may be unset, so they are tested
 * before use.
 */
#include "collections/wishes/screens/WishScreens.h"

#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "values/Assert.h"

namespace WishesSystem {

namespace {

struct WishLayout {
    std::string_view Wish;
    WishIconRect Rect;
};

// The numbers follow the field order of WishIconRect: IconX, IconY, X, Y, W, H. For CarWish the
// character stands at (-77, 50) and the wished thing at (177, -139), 540 wide and 352 high. A
// further row needs a larger array size.
constexpr std::array<WishLayout, 5> WishLayouts{{
    {WishNames::DogWish, {-50, -10, 206, -65, 310, 490}},
    {WishNames::DatingWish, {-84, 40, 210, -53, 482, 436}},
    {WishNames::ManagerWish, {-64, 26, 245, -119, 376, 428}},
    {WishNames::AccommodationWish, {-100, 39, 209, -192, 434, 262}},
    {WishNames::CarWish, {-77, 50, 177, -139, 540, 352}},
}};

// The cast gives null both for an unset pointer and for a component that is no Behaviour, and
// either is left alone.
void ShowIfSet(engine::Component* component, bool shown) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component)) {
        behaviour->SetEnabled(shown);
    }
}

}  // namespace

// DogWish gives "WishesIcons/DogWish"; the character's sprite adds "Icon" to that, so the two
// files must keep matching names.
std::string WishesSpriteAtlas::GetIconSprite(std::string_view wish) {
    return std::string(Folder) + "/" + std::string(wish);
}

std::string WishesSpriteAtlas::GetCharacterIconSprite(std::string_view wish) {
    return GetIconSprite(wish) + "Icon";
}

std::optional<WishIconRect> WishIconSizer::Find(std::string_view wish) {
    for (const WishLayout& layout : WishLayouts) {
        if (layout.Wish == wish) {
            return layout.Rect;
        }
    }
    return std::nullopt;
}

void WishIconSizer::SetSize(std::string_view wish, engine::widgets::Image& wishPicture,
                            engine::widgets::Image& characterPicture) {
    // The lookup comes before any change, so an unlisted wish leaves both pictures untouched.
    const auto rect = Find(wish);
    if (!rect) {
        return;
    }
    engine::RectTransform& picture = wishPicture.GetRectTransform();
    picture.SetAnchoredPosition({static_cast<float>(rect->X), static_cast<float>(rect->Y)});
    picture.SetSizeDelta({static_cast<float>(rect->W), static_cast<float>(rect->H)});
    // The character is only moved; its size stays as it was.
    characterPicture.GetRectTransform().SetAnchoredPosition(
        {static_cast<float>(rect->IconX), static_cast<float>(rect->IconY)});
}

void WishCountTextBehaviour::UpdateView(bool) {
    if (Label == nullptr || !m_Wishes) {
        return;
    }
    const std::size_t count = m_Wishes->ActiveCount();
    // At zero the text becomes "X0", but the label is switched off in the same call.
    Label->SetText("X" + std::to_string(count));
    Label->SetEnabled(count > 0);
}

// Only the wishes are required; without a dialog manager the bubble still shows and Open does
// nothing.
void WishBubbleBehaviour::Init(std::shared_ptr<const Wishes> wishes,
                               di::Optional<GameView::DialogManager> dialogs) {
    m_Wishes = std::move(wishes);
    m_Dialogs = std::move(dialogs);
    DebugUtils::Assert::IsNotNull(m_Wishes);
}

void WishBubbleBehaviour::UpdateView(bool) {
    const bool active = m_Wishes && m_Wishes->HasActiveWishes();
    ShowIfSet(Button, active);
    ShowIfSet(Picture, active);
}

void WishBubbleBehaviour::Open() {
    // The wishes are asked again because the button's state dates from the last update, and the
    // last wish may have ended since.
    if (m_Dialogs && m_Wishes && m_Wishes->HasActiveWishes()) {
        m_Dialogs->Open(WishDialogName);
    }
}

void WishArrowsBehaviour::Awake() {
    if (LeftButton != nullptr) {
        LeftButton->OnClick.AddListener([this] { LeftClickEvent.Invoke(); });
    }
    if (RightButton != nullptr) {
        RightButton->OnClick.AddListener([this] { RightClickEvent.Invoke(); });
    }
}

// With one active wish there is nothing to page through, so both arrow objects are switched off,
// as they are when no wishes have been injected.
void WishArrowsBehaviour::UpdateView(bool) {
    const bool several = m_Wishes && m_Wishes->ActiveCount() > 1;
    for (engine::widgets::Button* button : {LeftButton, RightButton}) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(several);
        }
    }
}

void WishIconBehaviour::SetWish(const WishPtr& wish) {
    m_Wish = wish;
    // Both pictures are needed: if either is unset, neither is changed.
    if (WishPicture == nullptr || CharacterPicture == nullptr) {
        return;
    }
    WishPicture->SetEnabled(m_Wish != nullptr);
    CharacterPicture->SetEnabled(m_Wish != nullptr);
    if (m_Wish == nullptr) {
        return;
    }
    WishPicture->SetSprite(WishesSpriteAtlas::GetIconSprite(m_Wish->GetName()));
    CharacterPicture->SetSprite(WishesSpriteAtlas::GetCharacterIconSprite(m_Wish->GetName()));
    WishIconSizer::SetSize(m_Wish->GetName(), *WishPicture, *CharacterPicture);
}

void WishDescriptionBehaviour::Init(std::shared_ptr<const LocalizationUtils::Localization> localization) {
    m_Localization = std::move(localization);
    DebugUtils::Assert::IsNotNull(m_Localization);
}

// A null wish leaves the previous texts standing. For any other, Init must have run, since the
// localization is used without a check.
void WishDescriptionBehaviour::SetWish(const WishPtr& wish) {
    if (wish == nullptr) {
        return;
    }
    const std::string& name = wish->GetName();
    if (Description != nullptr) {
        Description->SetText(
            m_Localization->Translate(std::string(DetailsFolder) + name).value_or(std::string()));
    }
    if (Asap != nullptr) {
        // A missing title falls back to the wish's name, and a missing "GUI/ASAP" line falls back
        // to the title alone, so some text is always set. A missing description becomes empty
        // instead.
        const std::string title = m_Localization->Translate(std::string(TitlesFolder) + name).value_or(name);
        Asap->SetText(m_Localization->Format(AsapKey, {TextUtils::FormatArg(title)}).value_or(title));
    }
}

void WishGoButtonBehaviour::Go() {
    if (m_Wish == nullptr || !m_Transfer) {
        return;
    }
    const bool went = m_Transfer->Go(m_Wish->GetName());
    if (went && Presenter != nullptr) {
        Presenter->Close();
    }
}

void WishDialogBehaviour::Awake() {
    if (Arrows != nullptr) {
        // The callbacks hold this dialog, so the subscriptions are stored as its members.
        m_Left = Arrows->LeftClickEvent.Subscribe([this] { Left(); });
        m_Right = Arrows->RightClickEvent.Subscribe([this] { Right(); });
    }
}

void WishDialogBehaviour::OnEnable() {
    if (!m_Wishes) {
        return;
    }
    // The count is noted before showing, so the next update sees no change and does not send the
    // player back to the first wish.
    m_CashedCount = m_Wishes->ActiveCount();
    Show(m_Index);
}

// An index past the end shows no wish: null is passed on to the parts. Callers must have checked
// m_Wishes first.
void WishDialogBehaviour::Show(std::size_t index) {
    const std::vector<WishPtr> active = m_Wishes->GetActiveWishes();
    m_Shown = index < active.size() ? active[index] : nullptr;
    if (Icon != nullptr) {
        Icon->SetWish(m_Shown);
    }
    if (Description != nullptr) {
        Description->SetWish(m_Shown);
    }
    if (GoButton != nullptr) {
        GoButton->SetWish(m_Shown);
    }
}

void WishDialogBehaviour::UpdateView(bool) {
    if (!m_Wishes) {
        return;
    }
    const std::size_t count = m_Wishes->ActiveCount();
    if (count == 0) {
        if (Presenter != nullptr) {
            Presenter->Close();
        }
        return;
    }
    // A change is told by the number of active wishes: going from three to two returns to index 0.
    if (count != m_CashedCount) {
        m_Index = 0;
        m_CashedCount = count;
        Show(m_Index);
    }
}

void WishDialogBehaviour::Left() {
    const std::size_t count = m_Wishes ? m_Wishes->ActiveCount() : 0;
    if (count == 0) {
        return;
    }
    // With three wishes, 0 goes to 2 and 2 goes to 1. An index left beyond a shortened list, say
    // 5, also goes to the last, 2.
    m_Index = m_Index == 0 || m_Index > count ? count - 1 : m_Index - 1;
    Show(m_Index);
}

void WishDialogBehaviour::Right() {
    const std::size_t count = m_Wishes ? m_Wishes->ActiveCount() : 0;
    if (count == 0) {
        return;
    }
    // With three wishes, 1 goes to 2 and 2 goes to 0; an index beyond the list goes to 0 as well.
    m_Index = m_Index + 1 >= count ? 0 : m_Index + 1;
    Show(m_Index);
}

}  // namespace WishesSystem
