#include "devtools/panels/DevelopmentTemplates.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string>

#include "devtools/diagnostics/BugReportButtons.h"
#include "devtools/panels/AdsPanels.h"
#include "devtools/panels/DevelopmentFrame.h"
#include "devtools/panels/GamePanels.h"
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
constexpr float DevelopmentPanelHeight = 830.0f;
constexpr float DevelopmentRowWidth = DevelopmentPanelWidth - 20.0f;
constexpr ScreenKit::TextStyle DevelopmentRowText = Parts::PanelText.WithSize(14);

// Opens the development dialog by its name.
class DevelopmentDialogOpener final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<DevelopmentDialogOpener> {
public:
    using Inject = di::Deps<di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<GameView::DialogManager> dialogs) { m_Dialogs = std::move(dialogs); }
    void Open() {
        if (m_Dialogs) {
            m_Dialogs->Open(DevelopmentTemplates::DevelopmentDialog.Name);
        }
    }

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

GameObject& AddDevelopmentRow(GameObject& rows, const char* name, float top, float height) {
    GameObject* row = rows.CreateChild(name);
    ScreenKit::PlaceTopLeft(*row, 0.0f, top, DevelopmentRowWidth, height);
    return *row;
}

engine::widgets::Button* AddDevelopmentButton(GameObject& row, const char* name, ScreenKit::Rect at,
                                              const char* caption) {
    engine::widgets::Button* button = ScreenKit::AddButton(row, name, at, "button");
    Parts::AddCaption(button->GetGameObject(), 13)->SetText(caption);
    return button;
}

engine::widgets::Text* AddDevelopmentLabel(GameObject& row, const char* name, ScreenKit::Rect at) {
    engine::widgets::Text* label = ScreenKit::AddLabel(row, name, at, DevelopmentRowText);
    label->SetWordWrap(true);
    return label;
}

void BuildDevelopmentDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter =
        Parts::BuildRoot(root, {DevelopmentPanelWidth, DevelopmentPanelHeight});
    Parts::AddTitle(root)->SetText("Development");
    GameObject* rows = root.CreateChild("Rows");
    ScreenKit::PlaceTopLeft(*rows, 10.0f, 60.0f, DevelopmentRowWidth, DevelopmentPanelHeight - 130.0f);

    // The build.
    GameObject& version = AddDevelopmentRow(*rows, "Version", 0.0f, 24.0f);
    auto* formatter = version.AddComponent<DevelopmentVersionFormatterBehaviour>();
    ScreenKit::BindText(formatter->m_OnValueChanged,
                        *AddDevelopmentLabel(version, "Label", {0.0f, 0.0f, DevelopmentRowWidth, 24.0f}));

    // The server clock and its shifts.
    GameObject& time = AddDevelopmentRow(*rows, "ServerTime", 30.0f, 40.0f);
    auto* info = time.AddComponent<TimeUtils::ServerTimeInfoBehaviour>();
    auto* infoLabel = time.AddComponent<DevelopmentServerTimeLabelBehaviour>();
    infoLabel->m_Info = info;
    infoLabel->m_Label = AddDevelopmentLabel(time, "Label", {0.0f, 0.0f, 150.0f, 40.0f});
    auto* shift = time.AddComponent<DevelopmentTimeBehaviour>();
    AddDevelopmentButton(time, "AddHour", {160.0f, 0.0f, 90.0f, 40.0f}, "+1 hour")
        ->OnClick.AddListener([shift] { shift->AddHours(1); });
    AddDevelopmentButton(time, "AddDay", {260.0f, 0.0f, 90.0f, 40.0f}, "+1 day")
        ->OnClick.AddListener([shift] { shift->AddHours(24); });

    // The test notification.
    GameObject& notifications = AddDevelopmentRow(*rows, "Notifications", 80.0f, 40.0f);
    auto* push = notifications.AddComponent<DevelopmentPushNotificationsBehaviour>();
    push->m_Label = AddDevelopmentLabel(notifications, "Label", {0.0f, 0.0f, 150.0f, 40.0f});
    engine::widgets::Button* pushButton =
        AddDevelopmentButton(notifications, "Button", {160.0f, 0.0f, 190.0f, 40.0f}, "");
    auto* pushStates = pushButton->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    pushStates->m_Button = pushButton;
    pushStates->m_Label = pushButton->GetGameObject().Find("Label")->GetComponent<engine::widgets::Text>();
    pushStates->m_NormalState = {"button", "button_pressed", {}};
    pushStates->m_DisabledState = {"button_disabled", "button_disabled", {}};
    push->m_Button = pushStates;
    pushButton->OnClick.AddListener([push] { push->Activate(); });

    // The coins.
    GameObject& coins = AddDevelopmentRow(*rows, "Coins", 130.0f, 84.0f);
    auto* balance = coins.AddComponent<DevelopmentBalanceBehaviour>();
    balance->m_AddButton = AddDevelopmentButton(coins, "Add", {0.0f, 0.0f, 170.0f, 36.0f}, "Add 1e19 coins");
    balance->m_ResetButton =
        AddDevelopmentButton(coins, "Reset", {180.0f, 0.0f, 170.0f, 36.0f}, "Reset coins");
    engine::widgets::Image* fieldImage =
        ScreenKit::AddIcon(coins, "Field", {0.0f, 44.0f, 250.0f, 36.0f}, "name_field");
    auto* field = fieldImage->GetGameObject().AddComponent<engine::widgets::InputField>();
    field->SetTextComponent(
        AddDevelopmentLabel(fieldImage->GetGameObject(), "Text", {8.0f, 0.0f, 234.0f, 36.0f}));
    balance->m_SetField = field;
    balance->m_SetButton = AddDevelopmentButton(coins, "Set", {260.0f, 44.0f, 90.0f, 36.0f}, "Set");

    // The jobs and the years.
    GameObject& jobs = AddDevelopmentRow(*rows, "Jobs", 222.0f, 84.0f);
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
    tester->m_SendReport =
        AddDevelopmentButton(tools, "BugReport", {180.0f, 0.0f, 170.0f, 36.0f}, "Send QA report");
    auto* crash = tools.AddComponent<DevelopmentTestCrashBehaviour>();
    AddDevelopmentButton(tools, "TestCrash", {0.0f, 44.0f, 170.0f, 36.0f}, "Test crash")
        ->OnClick.AddListener([crash] { crash->Crash(); });
    auto* mediation = tools.AddComponent<DevelopmentMediationDebuggerBehaviour>();
    AddDevelopmentButton(tools, "Mediation", {180.0f, 44.0f, 170.0f, 36.0f}, "Ads debugger")
        ->OnClick.AddListener([mediation] { mediation->Show(); });

    // The interstitials: on or off, and their cooldowns.
    GameObject& ads = AddDevelopmentRow(*rows, "Ads", 406.0f, 40.0f);
    auto* adsInfo = ads.AddComponent<DevelopmentAdsInfoBehaviour>();
    adsInfo->m_CooldownLabel = AddDevelopmentLabel(ads, "Cooldown", {0.0f, 0.0f, 150.0f, 40.0f});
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
    services.AddComponent<DevelopmentStatisticsInfoBehaviour>()->m_List = &services;
    GameObject& log = AddDevelopmentRow(*rows, "Log", 656.0f, 36.0f);
    auto* share = log.AddComponent<DevelopmentStatisticsLogBehaviour>();
    AddDevelopmentButton(log, "Share", {0.0f, 0.0f, 170.0f, 36.0f}, "Share analytics log")
        ->OnClick.AddListener([share] { share->ShareDevelopmentLog(); });

    auto* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button_secondary");
    Parts::AddCaption(close->GetGameObject(), 20)->SetText("Close");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

void BuildStatisticsRow(GameObject& root) {
    ScreenKit::PlaceTopLeft(root, 0.0f, 0.0f, DevelopmentRowWidth,
                            DevelopmentStatisticsInfoBehaviour::RowHeight);
    auto* item = root.AddComponent<DevelopmentStatisticsItemBehaviour>();
    item->m_Label = ScreenKit::AddLabel(
        root, "Label", {0.0f, 0.0f, 250.0f, DevelopmentStatisticsInfoBehaviour::RowHeight - 4.0f},
        DevelopmentRowText.WithSize(11).Aligned(engine::widgets::HorizontalAlignment::Left,
                                                engine::widgets::VerticalAlignment::Middle));
    engine::widgets::Button* button =
        AddDevelopmentButton(root, "Log", {260.0f, 8.0f, 90.0f, 32.0f}, "Share log");
    item->m_Button = &button->GetGameObject();
    button->OnClick.AddListener([item] { item->OpenLog(); });
}

void BuildDevelopmentButton(GameObject& root) {
    using Column = GameView::MainViewButtonColumn;
    constexpr float Size = 56.0f;
    engine::RectTransform& rt = root.GetRectTransform();
    // Beside the lower left column, over the character's feet: a tester's button only.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition(
        {Column::Margin + Size + Column::Gap, Column::AboveMiniGames + 2.0f * (Size + Column::Gap)});
    rt.SetSizeDelta({Size, Size});
    root.AddComponent<DevelopmentVisibilityBehaviour>();
    auto* button = ScreenKit::Button(root, "button_secondary");
    ScreenKit::AddIcon(root, "Icon", {10.0f, 10.0f, 36.0f, 36.0f}, "development_tools")
        ->SetRaycastTarget(false);
    auto* opener = root.AddComponent<DevelopmentDialogOpener>();
    button->OnClick.AddListener([opener] { opener->Open(); });
}

}  // namespace

void DevelopmentTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(DevelopmentDialog.Path), &BuildDevelopmentDialog);
    templates.Register(std::string(ButtonPath), &BuildDevelopmentButton);
    templates.Register(std::string(DevelopmentStatisticsInfoBehaviour::RowPath), &BuildStatisticsRow);
}

}  // namespace Development

#endif
