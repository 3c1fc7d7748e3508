/*
 * Builds and drives the sign-in dialogs. Register ties template paths to builder functions, which
 * assemble the objects and fill the behaviours' public fields; the login dialog then creates a
 * button per service from those templates and sends clicks to AuthenticationManager. Its buttons
 * follow the player record every frame, while its label is refreshed only at the start and after
 * an operation that changed the link. Operations can outlast a dialog, so their callbacks check
 * its lifetime first.
 */
#include "rewards/signin/SignInScreens.h"

#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace SupportSystem {

namespace {

// The fallback serves both a missing localization and a key without a translation.
std::string Translated(const std::shared_ptr<LocalizationUtils::Localization>& localization,
                       std::string_view key, std::string_view fallback) {
    if (!localization) {
        return std::string(fallback);
    }
    return localization->Translate(key).value_or(std::string(fallback));
}

}  // namespace

LogInButtonFactory::LogInButtonFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                                       std::string resourcesPath)
    : m_Factory(std::move(factory)), m_ResourcesPath(std::move(resourcesPath)) {}

// Both registration and creation take their paths from here, which keeps them matching. Under a
// folder X, "google" in the big style gives X/GoogleBigButton and "fb" in the normal style gives
// X/FbButton.
std::string LogInButtonFactory::PathFor(std::string_view resourcesPath, std::string_view serviceName,
                                        LogInButtonStyle style) {
    std::string name(serviceName);
    if (!name.empty()) {
        // The cast matters because toupper is undefined for negative values, which a plain char
        // may hold.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return std::string(resourcesPath) + "/" + name + (style == LogInButtonStyle::Big ? "Big" : "") + "Button";
}

// Returns null without an object factory, and callers have to check for that.
engine::GameObject* LogInButtonFactory::Create(std::string_view serviceName, LogInButtonStyle style,
                                               engine::GameObject* parent) {
    return m_Factory ? m_Factory->Create(PathFor(m_ResourcesPath, serviceName, style), parent) : nullptr;
}

// A player record with no linked service compares unequal to any name, so the button then offers
// to log in.
void LogInButtonBehaviour::Refresh() {
    const bool linkedHere = m_Player && m_Player->AuthenticationService == ServiceName;
    if (Label) {
        Label->SetText(m_Localization ? Translated(m_Localization, linkedHere ? LogOutKey : LogInKey, "")
                                      : std::string("..."));
    }
    if (Button) {
        // The button can be pressed only while the player record says it is connected.
        Button->SetInteractable(m_Player && m_Player->IsConnected);
    }
}

// Has to run before Start, which reads the services and the factory to make the buttons. Each
// optional dependency may be null and is tested where it is used.
void LogInDialogBehaviour::Init(di::Optional<AuthenticationManager> manager,
                                std::vector<std::shared_ptr<IAuthenticatorService>> services,
                                di::Optional<ProjectUtils::IGameObjectFactory> factory,
                                di::Optional<PlayerInfo> player,
                                di::Optional<LocalizationUtils::Localization> localization,
                                di::Optional<ProjectUtils::ISceneTransfer> scenes) {
    m_Manager = std::move(manager);
    m_Services = std::move(services);
    m_Factory = std::move(factory);
    m_Player = std::move(player);
    m_Localization = std::move(localization);
    m_Scenes = std::move(scenes);
}

void LogInDialogBehaviour::Start() {
    LogInButtonFactory factory(m_Factory, std::string(ButtonsPath));
    // Without a container set by the template the buttons go straight under the dialog's own
    // object.
    engine::GameObject* container = Buttons ? Buttons : &GetGameObject();
    float y = 0.0f;
    for (const auto& service : m_Services) {
        engine::GameObject* object = factory.Create(service->Name(), ButtonsStyle, container);
        auto* button = object ? object->GetComponent<LogInButtonBehaviour>() : nullptr;
        // A service whose template is missing or lacks the behaviour is passed over. As y has not
        // moved yet, it leaves no gap in the column.
        if (!button) {
            continue;
        }
        ScreenKit::PlaceTopLeft(*object, 0.0f, y, 300.0f, 48.0f);
        // Rows are 48 high and 56 apart, leaving 8 between them: they start at 0, 56 and 112, so
        // three end at 160, within the 180 of the container made by BuildLogIn.
        y += 56.0f;
        if (button->Button) {
            // A copy for the listener, which outlives the loop and its reference to the service.
            const std::string name = service->Name();
            button->Button->OnClick.AddListener(GetGameObject().GetLifetime(),
                                                [this, name] { Authenticate(name); });
        }
        m_Buttons.push_back(button);
    }
    RefreshLabel();
}

// With nobody linked all service buttons show; once linked, only the button of that service stays,
// and it then serves to log out. The remove button shows just while an account is linked.
void LogInDialogBehaviour::Update(float) {
    const bool authenticated = m_Player && m_Player->IsAuthenticated();
    for (LogInButtonBehaviour* button : m_Buttons) {
        // The player is read only after the first test fails, and authenticated is true only for a
        // non-null player.
        button->GetGameObject().SetActive(!authenticated ||
                                          m_Player->AuthenticationService == button->ServiceName);
    }
    if (RemoveAccountButton) {
        RemoveAccountButton->SetActive(authenticated);
    }
}

void LogInDialogBehaviour::RefreshLabel() {
    if (!Label) {
        return;
    }
    const bool authenticated = m_Manager && m_Manager->IsAuthenticated();
    // Without a localization the label is cleared, not left with its template text.
    Label->SetText(m_Localization ? Translated(m_Localization, authenticated ? LoggedInKey : LoggedOutKey, "")
                                  : std::string());
}

// Serves both directions: the state before the click decides between logging in and logging out.
void LogInDialogBehaviour::Authenticate(const std::string& serviceName) {
    if (!m_Manager) {
        return;
    }
    const bool before = m_Manager->IsAuthenticated();
    // The weak pointer does not keep the dialog alive; it tells whether the dialog still exists
    // when the operation ends.
    auto done = [this, before, lifetime = std::weak_ptr<const void>(GetGameObject().GetLifetime())] {
        // The lifetime test must stay first, since reading m_Manager goes through this. An
        // unchanged state means the operation was refused, failed or cancelled, and then nothing
        // is updated.
        if (lifetime.expired() || m_Manager->IsAuthenticated() == before) {
            return;
        }
        RefreshLabel();
        // The game scene is opened again only when the server's state was resolved; otherwise the
        // new label is the whole effect.
        if (m_Manager->IsServerStateLoaded() && m_Scenes) {
            m_Scenes->OpenGameScene(true);
        }
    };
    if (before) {
        m_Manager->LogOut(serviceName, done);
    } else {
        m_Manager->Authenticate(serviceName, done);
    }
}

void LogInRemoveAccountDialogBehaviour::Start() {
    if (RemoveButton) {
        RemoveButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { RemoveAccount(); });
    }
}

void LogInRemoveAccountDialogBehaviour::RemoveAccount() {
    if (!m_Manager) {
        return;
    }
    m_Manager->RemoveAccount([this, lifetime = std::weak_ptr<const void>(GetGameObject().GetLifetime())] {
        // Closes only after the account is really unlinked, so a failed removal leaves the dialog
        // open for another try. As above, the lifetime test guards the use of this.
        if (!lifetime.expired() && !m_Manager->IsAuthenticated() && Presenter) {
            Presenter->Close();
        }
    });
}

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 PanelSize{340.0f, 400.0f};

// The root is the button itself. ServiceName set here is what Refresh and the login dialog compare
// with the player record.
void BuildServiceButton(GameObject& root, std::string service, std::string_view sprite) {
    auto* behaviour = root.AddComponent<LogInButtonBehaviour>();
    behaviour->ServiceName = std::move(service);
    behaviour->Button = ScreenKit::Button(root, sprite);
    behaviour->Label = Parts::AddCaption(root, 20);
}

void BuildLogIn(GameObject& root) {
    Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "SignIn/Title");
    auto* dialog = root.AddComponent<LogInDialogBehaviour>();
    dialog->Label = Parts::AddMessage(root, 300.0f, 60.0f);
    GameObject* buttons = root.CreateChild("Buttons");
    // 300 wide at 20 from the left centres the column in the 340 wide panel, and its width equals
    // that of the buttons placed in it.
    ScreenKit::PlaceTopLeft(*buttons, 20.0f, 120.0f, 300.0f, 180.0f);
    dialog->Buttons = buttons;
    engine::widgets::Button* remove =
        Parts::AddBottomButton(root, "RemoveAccount", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(remove->GetGameObject(), 20), "SignIn/RemoveAccount");
    // Stored as the object, not the button, because the dialog only switches its visibility.
    dialog->RemoveAccountButton = &remove->GetGameObject();
}

void BuildRemoveAccount(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {340.0f, 260.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "SignIn/RemoveAccount");
    ScreenKit::Translate(*Parts::AddMessage(root, 80.0f, 60.0f), "SignIn/RemoveAccountQuestion");
    auto* dialog = root.AddComponent<LogInRemoveAccountDialogBehaviour>();
    // The behaviour closes the dialog through this presenter after a removal, and the cancel
    // button below uses the same one.
    dialog->Presenter = presenter;
    dialog->RemoveButton = Parts::AddBottomButton(root, "Remove", 0.0f, 0.5f, "button");
    ScreenKit::Translate(*Parts::AddCaption(dialog->RemoveButton->GetGameObject(), 20), "SignIn/Remove");
    engine::widgets::Button* close = Parts::AddBottomButton(root, "Close", 0.5f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 20), "SignIn/Cancel");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

}  // namespace

void SignInTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(LogInPath), &BuildLogIn);
    templates.Register(std::string(RemoveAccountPath), &BuildRemoveAccount);
    // Three services in two styles make six templates. The list is fixed here and does not follow
    // the bound services, so a new service name needs an entry to get its button.
    for (std::string_view service :
         {AuthenticatorServices::Google, AuthenticatorServices::Apple, AuthenticatorServices::Facebook}) {
        for (LogInButtonStyle style : {LogInButtonStyle::Normal, LogInButtonStyle::Big}) {
            templates.Register(LogInButtonFactory::PathFor(LogInDialogBehaviour::ButtonsPath, service, style),
                               [name = std::string(service)](GameObject& root) {
                                   BuildServiceButton(root, name, "button");
                               });
        }
    }
}

}  // namespace SupportSystem
