/*
 * Builds the development dialogs and buttons in code and registers each builder under a template
 * path. A builder receives an empty root object, places child objects by fixed coordinates, adds
 * the behaviours that do the work, hands them their labels and connects button clicks to their
 * methods. The main dialog has two pages in the same rectangle, of which one is active at a time.
 * The two opening buttons share one opener that differs only in the dialog name. Positions are not
 * computed from one another, so making a row taller means moving the rows below it by hand.
 */
#include "devtools/panels/DevelopmentTemplates.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string>

#include "devtools/diagnostics/BugReportButtons.h"
#include "devtools/panels/AdsPanels.h"
#include "devtools/panels/DevelopmentFrame.h"
#include "devtools/panels/GamePanels.h"
#include "devtools/panels/PlayerPanels.h"
#include "devtools/panels/SlotsPanels.h"
#include "devtools/panels/StatisticsPanels.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "util/ui/kit/ScreenKit.h"

namespace Development {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr float DevelopmentPanelWidth = 370.0f;
// Both pages get this height less 130, which is 700. The first page ends with the log row at 656 +
// 36 = 692 and the second with the ad units at 380 + 300 = 680, so little room is left for another
// row.
constexpr float DevelopmentPanelHeight = 830.0f;
// Leaves a margin of 10 on either side: 370 - 20 = 350.
constexpr float DevelopmentRowWidth = DevelopmentPanelWidth - 20.0f;
constexpr ScreenKit::TextStyle DevelopmentRowText = Parts::PanelText.WithSize(14);

// Opens a development dialog by its name.
class DevelopmentDialogOpener final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<DevelopmentDialogOpener> {
public:
    using Inject = di::Deps<di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<GameView::DialogManager> dialogs) { m_Dialogs = std::move(dialogs); }
    void Open() {
        // Without a dialog manager a press does nothing.
        if (m_Dialogs) {
            m_Dialogs->Open(m_DialogName);
        }
    }

    // The default is the main development dialog; a button for another dialog overwrites the name
    // after adding the component.
    std::string m_DialogName{DevelopmentTemplates::DevelopmentDialog.Name};

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

// Tops are counted from the top of the page, not from the previous row, so the caller must keep
// rows from overlapping.
GameObject& AddDevelopmentRow(GameObject& rows, const char* name, float top, float height) {
    GameObject* row = rows.CreateChild(name);
    ScreenKit::PlaceTopLeft(*row, 0.0f, top, DevelopmentRowWidth, height);
    return *row;
}

// An empty caption marks a button whose text a behaviour writes later, usually through the pointer
// that CaptionOf returns.
engine::widgets::Button* AddDevelopmentButton(GameObject& row, const char* name, ScreenKit::Rect at,
                                              const char* caption) {
    engine::widgets::Button* button = ScreenKit::AddButton(row, name, at, "button");
    Parts::AddCaption(button->GetGameObject(), 13)->SetText(caption);
    return button;
}

engine::widgets::Text* AddDevelopmentLabel(GameObject& row, const char* name, ScreenKit::Rect at) {
    engine::widgets::Text* label = ScreenKit::AddLabel(row, name, at, DevelopmentRowText);
    // Wrapped, because the texts are set at run time and the boxes are narrow, some only 110 wide.
    label->SetWordWrap(true);
    return label;
}

// A label of several short lines, left aligned.
engine::widgets::Text* AddDevelopmentLines(GameObject& row, const char* name, ScreenKit::Rect at) {
    engine::widgets::Text* label = ScreenKit::AddLabel(
        row, name, at,
        DevelopmentRowText.WithSize(11).Aligned(engine::widgets::HorizontalAlignment::Left,
                                                engine::widgets::VerticalAlignment::Top));
    label->SetWordWrap(true);
    return label;
}

// The button must already have a child named "Label" that holds a text, as those from
// AddDevelopmentButton do.
engine::widgets::Text* CaptionOf(engine::widgets::Button& button) {
    return button.GetGameObject().Find("Label")->GetComponent<engine::widgets::Text>();
}

// The second page: the player, where saves go, the invitations, the store version and the ad
// units.
void BuildMoreDevelopmentRows(GameObject& rows) {
    // Splits the rows into text on the left and buttons on the right: the lines take 0 to 230, a
    // gap of 10 follows, and the buttons get 350 - 240 = 110.
    constexpr float Side = 240.0f;
    constexpr float SideWidth = DevelopmentRowWidth - Side;
    constexpr float Lines = 230.0f;

    // Rows on this page are 8 apart: this one ends at 150 and the next starts at 158, which ends
    // at 242 before the one at 250.
    GameObject& user = AddDevelopmentRow(rows, "User", 0.0f, 150.0f);
    auto* userInfo = user.AddComponent<DevelopmentUserInfoBehaviour>();
    userInfo->m_HeaderLabel = AddDevelopmentLines(user, "Header", {0.0f, 0.0f, Lines, 60.0f});
    userInfo->m_SaveTimeLabel = AddDevelopmentLines(user, "SaveTime", {0.0f, 64.0f, Lines, 40.0f});
    userInfo->m_SaveModeLabel = AddDevelopmentLabel(user, "Mode", {Side, 0.0f, SideWidth, 24.0f});
    engine::widgets::Button* userSwitch =
        AddDevelopmentButton(user, "Save", {Side, 28.0f, SideWidth, 36.0f}, "");
    userInfo->m_SaveButtonLabel = CaptionOf(*userSwitch);
    // The listener keeps a plain pointer. That holds because the behaviour sits on the row and the
    // button is a child of that row, so they belong to one object tree.
    userSwitch->OnClick.AddListener([userInfo] { userInfo->SwitchSaveMode(); });
    AddDevelopmentButton(user, "SaveNow", {Side, 70.0f, SideWidth, 36.0f}, "Save now")
        ->OnClick.AddListener([userInfo] { userInfo->SaveNow(); });
    AddDevelopmentButton(user, "Share", {Side, 112.0f, SideWidth, 36.0f}, "Share user")
        ->OnClick.AddListener([userInfo] { userInfo->ShareUser(); });

    GameObject& saves = AddDevelopmentRow(rows, "SaveMode", 158.0f, 84.0f);
    auto* saveMode = saves.AddComponent<DevelopmentSaveModeBehaviour>();
    saveMode->m_InfoLabel = AddDevelopmentLines(saves, "Info", {0.0f, 0.0f, Lines, 84.0f});
    saveMode->m_ModeLabel = AddDevelopmentLines(saves, "Mode", {Side, 0.0f, SideWidth, 24.0f});
    // The right column fills its row exactly: the mode takes 0 to 24, this button 26 to 54 and the
    // save button 56 to 84.
    engine::widgets::Button* modeSwitch =
        AddDevelopmentButton(saves, "Switch", {Side, 26.0f, SideWidth, 28.0f}, "");
    saveMode->m_ButtonLabel = CaptionOf(*modeSwitch);
    modeSwitch->OnClick.AddListener([saveMode] { saveMode->SwitchSaveMode(); });
    AddDevelopmentButton(saves, "SaveNow", {Side, 56.0f, SideWidth, 28.0f}, "Save")
        ->OnClick.AddListener([saveMode] { saveMode->SaveNow(); });

    GameObject& invites = AddDevelopmentRow(rows, "Invites", 250.0f, 70.0f);
    invites.AddComponent<DevelopmentInviteInfoBehaviour>()->m_Text =
        AddDevelopmentLines(invites, "Text", {0.0f, 0.0f, DevelopmentRowWidth, 70.0f});

    GameObject& version = AddDevelopmentRow(rows, "StoreVersion", 328.0f, 44.0f);
    auto* versionCheck = version.AddComponent<DevelopmentVersionCheckBehaviour>();
    versionCheck->m_InfoLabel = AddDevelopmentLines(version, "Info", {0.0f, 0.0f, Lines, 44.0f});
    engine::widgets::Button* versionSwitch =
        AddDevelopmentButton(version, "Switch", {Side, 4.0f, SideWidth, 36.0f}, "");
    versionCheck->m_ButtonLabel = CaptionOf(*versionSwitch);
    versionSwitch->OnClick.AddListener([versionCheck] { versionCheck->SwitchVersionCheckState(); });

    GameObject& units = AddDevelopmentRow(rows, "AdUnits", 380.0f, 300.0f);
    // The same class also serves the "Ads" row of the first page. Each instance is given only the
    // widgets of its own row, so the class has to cope with the others being unset.
    auto* ads = units.AddComponent<DevelopmentAdsInfoBehaviour>();
    ads->m_TypeLabel = AddDevelopmentLines(units, "InterstitialType", {0.0f, 0.0f, Lines, 36.0f});
    engine::widgets::Button* interstitialType =
        AddDevelopmentButton(units, "InterstitialSwitchType", {Side, 0.0f, SideWidth, 32.0f}, "Switch type");
    // The behaviour gets the button's object here, while the click is connected separately below.
    ads->m_SwitchTypeButton = &interstitialType->GetGameObject();
    interstitialType->OnClick.AddListener([ads] { ads->SwitchInterstitialType(); });
    ads->m_StatusLabel = AddDevelopmentLines(units, "InterstitialStatus", {0.0f, 38.0f, Lines, 60.0f});
    ads->m_VersionLabel = AddDevelopmentLines(units, "Versions", {0.0f, 100.0f, Lines, 36.0f});
    engine::widgets::Button* versionGate =
        AddDevelopmentButton(units, "IgnoreVersion", {Side, 100.0f, SideWidth, 32.0f}, "");
    ads->m_VersionButton = &versionGate->GetGameObject();
    ads->m_VersionButtonLabel = CaptionOf(*versionGate);
    versionGate->OnClick.AddListener([ads] { ads->SwitchInterstitialIgnoreVersionState(); });
    ads->m_RewardedTypeLabel = AddDevelopmentLines(units, "RewardedType", {0.0f, 140.0f, Lines, 36.0f});
    engine::widgets::Button* rewardedType =
        AddDevelopmentButton(units, "RewardedSwitchType", {Side, 140.0f, SideWidth, 32.0f}, "Switch type");
    ads->m_RewardedSwitchTypeButton = &rewardedType->GetGameObject();
    rewardedType->OnClick.AddListener([ads] { ads->SwitchRewardedVideoType(); });
    ads->m_RewardedStatusLabel = AddDevelopmentLines(units, "RewardedStatus", {0.0f, 178.0f, Lines, 60.0f});
    engine::widgets::Button* rewardedSwitch =
        AddDevelopmentButton(units, "Rewarded", {Side, 178.0f, SideWidth, 32.0f}, "");
    ads->m_RewardedStatusButtonLabel = CaptionOf(*rewardedSwitch);
    rewardedSwitch->OnClick.AddListener([ads] { ads->SwitchRewardedVideoState(); });
    // Ends at 240 + 56 = 296, just inside the row's 300.
    ads->m_BannerStatusLabel = AddDevelopmentLines(units, "BannerStatus", {0.0f, 240.0f, Lines, 56.0f});
}

void BuildDevelopmentDialog(GameObject& root) {
    // Kept for the close button at the end, which closes the dialog through it.
    GameView::DialogPresenterBehaviour* presenter =
        Parts::BuildRoot(root, {DevelopmentPanelWidth, DevelopmentPanelHeight});
    Parts::AddTitle(root)->SetText("Development");
    GameObject* rows = root.CreateChild("Rows");
    // Starts at 60 to stay below the title and stops 70 above the bottom edge, where the close
    // button goes.
    ScreenKit::PlaceTopLeft(*rows, 10.0f, 60.0f, DevelopmentRowWidth, DevelopmentPanelHeight - 130.0f);

    // The build.
    GameObject& version = AddDevelopmentRow(*rows, "Version", 0.0f, 24.0f);
    auto* formatter = version.AddComponent<DevelopmentVersionFormatterBehaviour>();
    // Bound while building, ahead of the formatter's Start, which sends the text.
    ScreenKit::BindText(formatter->m_OnValueChanged,
                        *AddDevelopmentLabel(version, "Label", {0.0f, 0.0f, DevelopmentRowWidth, 24.0f}));

    // The server clock and its shifts.
    GameObject& time = AddDevelopmentRow(*rows, "ServerTime", 30.0f, 40.0f);
    auto* info = time.AddComponent<TimeUtils::ServerTimeInfoBehaviour>();
    auto* infoLabel = time.AddComponent<DevelopmentServerTimeLabelBehaviour>();
    // The label behaviour takes the time from the info component on the same row, so both have to
    // be there.
    infoLabel->m_Info = info;
    infoLabel->m_Label = AddDevelopmentLabel(time, "Label", {0.0f, 0.0f, 150.0f, 40.0f});
    auto* shift = time.AddComponent<DevelopmentTimeBehaviour>();
    AddDevelopmentButton(time, "AddHour", {160.0f, 0.0f, 90.0f, 40.0f}, "+1 hour")
        ->OnClick.AddListener([shift] { shift->AddHours(1); });
    // A day is passed as 24 hours, through the same method as the single hour.
    AddDevelopmentButton(time, "AddDay", {260.0f, 0.0f, 90.0f, 40.0f}, "+1 day")
        ->OnClick.AddListener([shift] { shift->AddHours(24); });

    // The test notification.
    GameObject& notifications = AddDevelopmentRow(*rows, "Notifications", 80.0f, 40.0f);
    auto* push = notifications.AddComponent<DevelopmentPushNotificationsBehaviour>();
    push->m_Label = AddDevelopmentLabel(notifications, "Label", {0.0f, 0.0f, 150.0f, 40.0f});
    engine::widgets::Button* pushButton =
        AddDevelopmentButton(notifications, "Button", {160.0f, 0.0f, 190.0f, 40.0f}, "");
    // Lets the push behaviour change the button's look between the two states set below.
    auto* pushStates = pushButton->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    pushStates->m_Button = pushButton;
    pushStates->m_Label = pushButton->GetGameObject().Find("Label")->GetComponent<engine::widgets::Text>();
    pushStates->m_NormalState = {"button", "button_pressed", {}};
    // Both images are the same, so pressing the disabled button does not change its look.
    pushStates->m_DisabledState = {"button_disabled", "button_disabled", {}};
    push->m_Button = pushStates;
    pushButton->OnClick.AddListener([push] { push->Activate(); });

    // The coins.
    GameObject& coins = AddDevelopmentRow(*rows, "Coins", 130.0f, 84.0f);
    auto* balance = coins.AddComponent<DevelopmentBalanceBehaviour>();
    // This behaviour is given the buttons themselves and no listener is added here; connecting the
    // clicks is its own task.
    balance->m_AddButton = AddDevelopmentButton(coins, "Add", {0.0f, 0.0f, 170.0f, 36.0f}, "Add 1e19 coins");
    balance->m_ResetButton =
        AddDevelopmentButton(coins, "Reset", {180.0f, 0.0f, 170.0f, 36.0f}, "Reset coins");
    // The image is the background of the input field, and the field component sits on the same
    // object.
    engine::widgets::Image* fieldImage =
        ScreenKit::AddIcon(coins, "Field", {0.0f, 44.0f, 250.0f, 36.0f}, "name_field");
    auto* field = fieldImage->GetGameObject().AddComponent<engine::widgets::InputField>();
    // The text is inset by 8 on both sides: 250 - 2 * 8 = 234.
    field->SetTextComponent(
        AddDevelopmentLabel(fieldImage->GetGameObject(), "Text", {8.0f, 0.0f, 234.0f, 36.0f}));
    balance->m_SetField = field;
    balance->m_SetButton = AddDevelopmentButton(coins, "Set", {260.0f, 44.0f, 90.0f, 36.0f}, "Set");

    // The jobs and the years.
    GameObject& jobs = AddDevelopmentRow(*rows, "Jobs", 222.0f, 84.0f);
    // All four buttons of the row call this one behaviour; the two for years differ only in the
    // number passed.
    auto* cheats = jobs.AddComponent<DevelopmentGameCoreManagerBehaviour>();
    AddDevelopmentButton(jobs, "NextJob", {0.0f, 0.0f, 170.0f, 36.0f}, "Next job")
        ->OnClick.AddListener([cheats] { cheats->ActivateNextJob(); });
    AddDevelopmentButton(jobs, "LastJob", {180.0f, 0.0f, 170.0f, 36.0f}, "Last job")
        ->OnClick.AddListener([cheats] { cheats->ActivateLastJob(); });
    AddDevelopmentButton(jobs, "SkipYear", {0.0f, 44.0f, 170.0f, 36.0f}, "Skip 1 year")
        ->OnClick.AddListener([cheats] { cheats->SkipYears(1); });
    AddDevelopmentButton(jobs, "SkipTenYears", {180.0f, 44.0f, 170.0f, 36.0f}, "Skip 10 years")
        ->OnClick.AddListener([cheats] { cheats->SkipYears(10); });

    // The rest of the tools.
    GameObject& tools = AddDevelopmentRow(*rows, "Tools", 314.0f, 84.0f);
    auto* businesses = tools.AddComponent<DevelopmentBusinessBehaviour>();
    AddDevelopmentButton(tools, "Businesses", {0.0f, 0.0f, 170.0f, 36.0f}, "Open all businesses")
        ->OnClick.AddListener([businesses] { businesses->OpenAllBusiness(); });
    auto* tester = tools.AddComponent<Diagnostics::DiagnosticCenterSendButtonDebugView>();
    // Handed over without a listener. The behaviour also decides whether it is seen: outside
    // development mode the button is expected to be hidden.
    tester->m_SendReport =
        AddDevelopmentButton(tools, "BugReport", {180.0f, 0.0f, 170.0f, 36.0f}, "Send QA report");
    auto* crash = tools.AddComponent<DevelopmentTestCrashBehaviour>();
    AddDevelopmentButton(tools, "TestCrash", {0.0f, 44.0f, 170.0f, 36.0f}, "Test crash")
        ->OnClick.AddListener([crash] { crash->Crash(); });
    auto* mediation = tools.AddComponent<DevelopmentMediationDebuggerBehaviour>();
    // The button is there even when no debugger is bound, and a press then does nothing.
    AddDevelopmentButton(tools, "Mediation", {180.0f, 44.0f, 170.0f, 36.0f}, "Ads debugger")
        ->OnClick.AddListener([mediation] { mediation->Show(); });

    // The interstitials: on or off, and their cooldowns.
    GameObject& ads = AddDevelopmentRow(*rows, "Ads", 406.0f, 40.0f);
    auto* adsInfo = ads.AddComponent<DevelopmentAdsInfoBehaviour>();
    adsInfo->m_CooldownLabel = AddDevelopmentLabel(ads, "Cooldown", {0.0f, 0.0f, 150.0f, 40.0f});
    // Smaller than the usual 14 of a row, to fit the cooldown text into 150 by 40.
    adsInfo->m_CooldownLabel->SetFontSize(11);
    engine::widgets::Button* adsSwitch =
        AddDevelopmentButton(ads, "Interstitials", {160.0f, 2.0f, 90.0f, 36.0f}, "");
    adsInfo->m_StatusButtonLabel =
        adsSwitch->GetGameObject().Find("Label")->GetComponent<engine::widgets::Text>();
    adsSwitch->OnClick.AddListener([adsInfo] { adsInfo->SwitchInterstitialState(); });
    engine::widgets::Button* cooldown =
        AddDevelopmentButton(ads, "IgnoreCooldown", {260.0f, 2.0f, 90.0f, 36.0f}, "");
    adsInfo->m_CooldownButton = &cooldown->GetGameObject();
    adsInfo->m_CooldownButtonLabel =
        cooldown->GetGameObject().Find("Label")->GetComponent<engine::widgets::Text>();
    cooldown->OnClick.AddListener([adsInfo] { adsInfo->SwitchInterstitialIgnoreCooldownState(); });

    // The analytics services, and the development log of what the game told them.
    GameObject& services =
        AddDevelopmentRow(*rows, "Services", 452.0f, 4.0f * DevelopmentStatisticsInfoBehaviour::RowHeight);
    // The row is its own list: the service rows become its direct children.
    services.AddComponent<DevelopmentStatisticsInfoBehaviour>()->m_List = &services;
    GameObject& log = AddDevelopmentRow(*rows, "Log", 656.0f, 36.0f);
    auto* share = log.AddComponent<DevelopmentStatisticsLogBehaviour>();
    AddDevelopmentButton(log, "Share", {0.0f, 0.0f, 170.0f, 36.0f}, "Share analytics log")
        ->OnClick.AddListener([share] { share->ShareDevelopmentLog(); });

    // The second page, and the button that turns between the two.
    GameObject* more = root.CreateChild("MoreRows");
    // The same rectangle as the first page, so that the two change places without moving anything.
    ScreenKit::PlaceTopLeft(*more, 10.0f, 60.0f, DevelopmentRowWidth, DevelopmentPanelHeight - 130.0f);
    BuildMoreDevelopmentRows(*more);
    // Hidden until the page button is pressed, so the dialog opens on the first page.
    more->SetActive(false);
    engine::widgets::Button* page =
        AddDevelopmentButton(root, "More", {DevelopmentPanelWidth - 90.0f, 14.0f, 80.0f, 32.0f}, "More");
    engine::widgets::Text* pageCaption = CaptionOf(*page);
    // The pointers are captured by value because the variables are gone once the builder returns.
    page->OnClick.AddListener([rows, more, pageCaption] {
        // Read before either page changes, and used for both pages and the caption so they cannot
        // disagree. On the first press the second page is inactive, so toMore is true: the rows
        // hide, the second page shows and the caption becomes "Back".
        const bool toMore = !more->IsActiveSelf();
        rows->SetActive(!toMore);
        more->SetActive(toMore);
        pageCaption->SetText(toMore ? "Back" : "More");
    });

    auto* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button_secondary");
    Parts::AddCaption(close->GetGameObject(), 20)->SetText("Close");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

// The template for a single service in the list. It sets the size and a start at 0, 0; the row's
// place in the list is not decided here.
void BuildStatisticsRow(GameObject& root) {
    ScreenKit::PlaceTopLeft(root, 0.0f, 0.0f, DevelopmentRowWidth,
                            DevelopmentStatisticsInfoBehaviour::RowHeight);
    auto* item = root.AddComponent<DevelopmentStatisticsItemBehaviour>();
    // Four less than the row's height, which keeps the labels of neighbouring rows apart.
    item->m_Label = ScreenKit::AddLabel(
        root, "Label", {0.0f, 0.0f, 250.0f, DevelopmentStatisticsInfoBehaviour::RowHeight - 4.0f},
        DevelopmentRowText.WithSize(11).Aligned(engine::widgets::HorizontalAlignment::Left,
                                                engine::widgets::VerticalAlignment::Middle));
    engine::widgets::Button* button =
        AddDevelopmentButton(root, "Log", {260.0f, 8.0f, 90.0f, 32.0f}, "Share log");
    // Given as an object so that the whole button can be hidden for a service without logs.
    item->m_Button = &button->GetGameObject();
    button->OnClick.AddListener([item] { item->OpenLog(); });
}

void BuildSlotsDevelopmentDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    constexpr float Height = 330.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, Height});
    Parts::AddTitle(root)->SetText("Slots");
    auto* slots = root.AddComponent<DevelopmentSlotsBehaviour>();
    slots->m_Label =
        ScreenKit::AddLabel(root, "Label", {20.0f, 60.0f, Width - 40.0f, 150.0f},
                            DevelopmentRowText.Aligned(engine::widgets::HorizontalAlignment::Left,
                                                       engine::widgets::VerticalAlignment::Top));
    slots->m_Label->SetWordWrap(true);
    constexpr int Skips[] = {1, 10, 100};
    // Three buttons with two gaps of 10 between margins of 20: (340 - 40 - 20) / 3 is about 93.3.
    // They start at 20, 123.3 and 226.7, and the last ends at 320.
    constexpr float SkipWidth = (Width - 40.0f - 20.0f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        // A copy for each round, captured by value, so that every button keeps its own number
        // after the loop and the array are gone.
        const int count = Skips[i];
        const std::string name = "Skip" + std::to_string(count);
        AddDevelopmentButton(root, name.c_str(), {20.0f + i * (SkipWidth + 10.0f), 216.0f, SkipWidth, 36.0f},
                             ("Skip " + std::to_string(count)).c_str())
            ->OnClick.AddListener([slots, count] { slots->SkipSpins(count); });
    }
    auto* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button_secondary");
    Parts::AddCaption(close->GetGameObject(), 20)->SetText("Close");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

// In the slot machine's top right corner, below its title: a tester's button only.
void BuildSlotsDevelopmentButton(GameObject& root) {
    constexpr float Size = 48.0f;
    engine::RectTransform& rt = root.GetRectTransform();
    // Anchors and pivot are all the parent's top right corner, so the button keeps its distance
    // from that corner whatever the parent's size.
    rt.SetAnchorMin({1.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetPivot({1.0f, 1.0f});
    // Measured from that corner: 12 to the left and 64 down.
    rt.SetAnchoredPosition({-12.0f, -64.0f});
    rt.SetSizeDelta({Size, Size});
    // Takes the button away at the start outside development mode; the builder itself makes it in
    // either case.
    root.AddComponent<DevelopmentVisibilityBehaviour>();
    auto* button = ScreenKit::Button(root, "button_secondary");
    // Centred, as 8 + 32 + 8 = 48. It does not catch touches, so a press on the icon reaches the
    // button under it.
    ScreenKit::AddIcon(root, "Icon", {8.0f, 8.0f, 32.0f, 32.0f}, "development_tools")
        ->SetRaycastTarget(false);
    auto* opener = root.AddComponent<DevelopmentDialogOpener>();
    // Replaces the opener's default; without this line the button would open the main development
    // dialog.
    opener->m_DialogName = std::string(DevelopmentTemplates::SlotsDialog.Name);
    button->OnClick.AddListener([opener] { opener->Open(); });
}

void BuildDevelopmentButton(GameObject& root) {
    using Column = GameView::MainViewButtonColumn;
    constexpr float Size = 56.0f;
    // Beside the lower left column, over the character's feet: a tester's button only.
    Column::PlaceInGrid(root.GetRectTransform(), 1, 2, Size);
    root.AddComponent<DevelopmentVisibilityBehaviour>();
    auto* button = ScreenKit::Button(root, "button_secondary");
    // Centred in the larger button: 10 + 36 + 10 = 56.
    ScreenKit::AddIcon(root, "Icon", {10.0f, 10.0f, 36.0f, 36.0f}, "development_tools")
        ->SetRaycastTarget(false);
    // The name is left alone, since the default is already the dialog this button opens.
    auto* opener = root.AddComponent<DevelopmentDialogOpener>();
    button->OnClick.AddListener([opener] { opener->Open(); });
}

}  // namespace

// Must run before anything is created from these paths. The installer hands out ButtonPath and
// SlotsButtonPath as plain text, so a path missing here shows up only when the object is asked
// for.
void DevelopmentTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(DevelopmentDialog.Path), &BuildDevelopmentDialog);
    templates.Register(std::string(ButtonPath), &BuildDevelopmentButton);
    templates.Register(std::string(SlotsDialog.Path), &BuildSlotsDevelopmentDialog);
    templates.Register(std::string(SlotsButtonPath), &BuildSlotsDevelopmentButton);
    // The row's path belongs to the behaviour that lists the services, so both sides use one
    // constant.
    templates.Register(std::string(DevelopmentStatisticsInfoBehaviour::RowPath), &BuildStatisticsRow);
}

}  // namespace Development

#endif
