/*
 * Tests URLManager at two levels. URLManagerTest builds one directly over a recording device
 * opener and checks lookup, escaping and logging. URLComponentsTest goes through the installers
 * and a container, then presses buttons as the game would. In both, the recorder's Requested list
 * shows the exact addresses that reached the device, in order. The last test leaves the buttons
 * without injection.
 */
#include "util/web/URLManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RecordingUrlOpener.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/WebTransport.h"
#include "util/web/DeviceUrlOpener.h"
#include "util/web/IBuildNumber.h"
#include "util/web/IPlayerIdentity.h"
#include "util/web/OpenURLBehaviour.h"
#include "util/web/SupportOpenURLBehaviour.h"
#include "util/web/URLManagerInstaller.h"
#include "util/web/WebRequestsInstaller.h"

namespace ProjectUtils {
namespace {

// Settings held in a map that a test can fill or change at will.
class MapSettings final : public platform::ISettings {
public:
    std::map<std::string, std::string, std::less<>> Values;

    bool Has(std::string_view key) const override { return Values.find(key) != Values.end(); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto found = Values.find(key);
        return found != Values.end() ? found->second : std::string(fallback);
    }
    // Booleans ignore the map and give the fallback.
    bool GetBool(std::string_view, bool fallback) const override { return fallback; }
    int GetInt(std::string_view key, int fallback) const override {
        auto found = Values.find(key);
        // A value that does not parse as an integer counts as missing: "lots" gives the fallback.
        return found != Values.end() ? platform::ParseIntSetting(found->second).value_or(fallback) : fallback;
    }
};

// The id is expected at the very end of the support mail, as "u-42".
class FixedPlayer final : public IPlayerIdentity {
public:
    std::string GetUserID() const override { return "u-42"; }
};

class FixedBuild final : public IBuildNumber {
public:
    std::string GetBuildNumber() const override { return "311"; }
};

class URLManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::testing::RecordingUrlOpener> m_Device =
        std::make_shared<platform::testing::RecordingUrlOpener>();
    // Uses m_Device in its initializer, so it must stay declared after it. The real
    // DeviceUrlOpener sits between the manager and the recorder, so its refusals are tested too.
    URLManager m_Manager{std::make_shared<DeviceUrlOpener>(m_Device)};
};

TEST_F(URLManagerTest, LocationsMapToAddressesAndUnknownOnesAreAddressesThemselves) {
    m_Manager.SetURL("Site", "https://lifesim.example/");
    EXPECT_EQ(m_Manager.GetURL("Site"), "https://lifesim.example/");
    EXPECT_EQ(m_Manager.GetURL("https://other.example/x"), "https://other.example/x");
    m_Manager.SetURL("Site", "https://moved.example/");
    m_Manager.Open("Site");
    // An empty parameter list must behave like the plain Open and add no "?".
    m_Manager.Open("https://other.example/x", {});
    EXPECT_EQ(m_Device->Requested,
              (std::vector<std::string>{"https://moved.example/", "https://other.example/x"}));
}

TEST_F(URLManagerTest, ParametersBecomeAnEscapedQuery) {
    struct Case {
        std::string Url;
        URLManager::Parameters Params;
        std::string Expected;
    };
    // The cases cover a first query, joining an existing one, and a mail body whose newline
    // becomes %0A and whose space becomes %20 instead of "+". They also cover a name whose own "&"
    // and "=" must not split the query, and a non-ASCII letter escaped as its two UTF-8 bytes.
    for (const Case& c : std::vector<Case>{
             {"https://x.example", {{"a", "1"}, {"b", "2"}}, "https://x.example?a=1&b=2"},
             {"https://x.example/p?lang=en", {{"a", "1"}}, "https://x.example/p?lang=en&a=1"},
             {"mailto:help@x.example",
              {{"body", "Version: 1.9 (?)\nDevice: Ann's PC"}},
              "mailto:help@x.example?body=Version%3A%201.9%20%28%3F%29%0ADevice%3A%20Ann%27s%20PC"},
             {"https://x.example", {{"a&b=c", "d#e+f/~._-"}}, "https://x.example?a%26b%3Dc=d%23e%2Bf%2F~._-"},
             {"https://x.example", {{"n", "\xC3\xA9"}}, "https://x.example?n=%C3%A9"},
         }) {
        EXPECT_EQ(m_Manager.BuildURL(c.Url, c.Params), c.Expected);
    }
}

TEST_F(URLManagerTest, OpeningWithParametersLogsTheAddressButNotTheQuery) {
    platform::testing::LogCapture log;
    m_Manager.SetURL("Support", "mailto:help@x.example");
    m_Manager.Open("Support", {{"body", "DeviceId: secret-id"}});
    ASSERT_EQ(m_Device->Requested.size(), 1u);
    EXPECT_EQ(m_Device->Requested[0], "mailto:help@x.example?body=DeviceId%3A%20secret-id");
    bool logged = false;
    // No captured line may contain the secret, whichever part of the code wrote it, and one must
    // be exactly the address up to the "?".
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.Message.find("secret"), std::string::npos) << line.Message;
        logged = logged || line.Message == "URL: mailto:help@x.example";
    }
    EXPECT_TRUE(logged);

    // Refused addresses are not repeated in the log either.
    m_Manager.Open("Nowhere", {{"body", "secret"}});
    // "Nowhere" has no mapping, so it is taken as the address itself and refused before the
    // device; the one request is still the earlier mail.
    EXPECT_EQ(m_Device->Requested.size(), 1u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.Message.find("secret"), std::string::npos) << line.Message;
    }
}

// The bound composition: a support button opens a mail to the configured mailbox with the build,
// the device and the player in its body.
class URLComponentsTest : public ::testing::Test {
protected:
    // Binds by instance the objects the test keeps, so m_Settings feeds the installed URLManager
    // and m_Device records what it opens. The player and the build number stay unbound, which lets
    // each test choose whether they exist.
    void SetUp() override {
        m_Settings->Values["SupportMailAddress"] = "help@x.example";
        auto application = std::make_shared<platform::ApplicationInfo>();
        application->Version = "1.9.3";
        auto device = std::make_shared<platform::DeviceInfo>();
        device->DeviceName = "desk";
        device->OperatingSystem = "Linux 6.1";
        m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
        m_Container.Bind<platform::ISettings>().FromInstance(m_Settings);
        m_Container.Bind<platform::IUrlOpener>().FromInstance(m_Device);
        m_Container.Bind<platform::ApplicationInfo>().FromInstance(application);
        m_Container.Bind<platform::DeviceInfo>().FromInstance(device);
        m_Container.Install<WebRequestsInstaller>();
        m_Container.Install<URLManagerInstaller>();
    }

    // Creates a button in the active scene and injects the component from the container. Bindings
    // the component depends on must be made before this call.
    template <class T>
    T* Add() {
        auto* object = m_Engine->GetScenes().GetActiveScene().CreateObject("Button");
        T* component = object->AddComponent<T>();
        component->InjectFrom(m_Container);
        return component;
    }

    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<MapSettings> m_Settings = std::make_shared<MapSettings>();
    std::shared_ptr<platform::testing::RecordingUrlOpener> m_Device =
        std::make_shared<platform::testing::RecordingUrlOpener>();
    di::Container m_Container;
};

TEST_F(URLComponentsTest, TheSupportMailCarriesBuildDeviceAndPlayer) {
    // Bound before the button is added, because SupportMailInfo receives its optional sources in
    // its constructor.
    m_Container.Bind<IPlayerIdentity>().To<FixedPlayer>().AsSingle();
    m_Container.Bind<IBuildNumber>().To<FixedBuild>().AsSingle();
    EXPECT_NE(m_Container.Resolve<platform::IWebTransport>(), nullptr);
    EXPECT_EQ(m_Container.Resolve<URLManager>()->GetURL("Support"), "mailto:help@x.example");

    Add<SupportOpenURLBehaviour>()->Open();
    ASSERT_EQ(m_Device->Requested.size(), 1u);
    EXPECT_EQ(
        m_Device->Requested[0],
        "mailto:help@x.example?body=Version%3A%201.9.3%20%28311%29%0ADevice%3A%20desk%0AOS%3A%20Linux%206.1"
        "%0ADeviceId%3A%20u-42");
}

// Without a build number the brackets hold "?", escaped as %28%3F%29, and without a player the
// DeviceId line ends after its space.
TEST_F(URLComponentsTest, WithoutPlayerOrBuildTheMailSaysSo) {
    Add<SupportOpenURLBehaviour>()->Open();
    ASSERT_EQ(m_Device->Requested.size(), 1u);
    EXPECT_EQ(
        m_Device->Requested[0],
        "mailto:help@x.example?body=Version%3A%201.9.3%20%28%3F%29%0ADevice%3A%20desk%0AOS%3A%20Linux%206.1"
        "%0ADeviceId%3A%20");
}

TEST_F(URLComponentsTest, ALinkButtonOpensItsLocation) {
    // URLManager is bound as a single instance, so the address set here is seen by the link added
    // below.
    m_Container.Resolve<URLManager>()->SetURL("Privacy", "https://lifesim.example/privacy");
    auto* link = Add<OpenURLBehaviour>();
    link->m_Location = "Privacy";
    link->Open();
    EXPECT_EQ(m_Device->Requested, (std::vector<std::string>{"https://lifesim.example/privacy"}));
}

TEST_F(URLComponentsTest, TheTransportCapsRepliesAtTheSettingOrElseAtItsDefault) {
    // Builds a fresh engine and container on each call, so the transport is created anew from the
    // current settings. A transport of another type gives 0, which matches none of the expected
    // sizes.
    auto capOf = [](const std::shared_ptr<MapSettings>& settings) {
        auto engine = std::make_shared<engine::Engine>();
        di::Container container;
        container.Bind<engine::Engine>().FromInstance(engine);
        container.Bind<platform::ISettings>().FromInstance(settings);
        container.Bind<platform::IUrlOpener>().FromInstance(
            std::make_shared<platform::testing::RecordingUrlOpener>());
        container.Install<WebRequestsInstaller>();
        auto transport = std::dynamic_pointer_cast<platform::CurlWebTransport>(
            container.Resolve<platform::IWebTransport>());
        return transport ? transport->MaxReplyBytes() : 0;
    };
    auto settings = std::make_shared<MapSettings>();
    EXPECT_EQ(capOf(settings), platform::CurlWebTransport::DefaultMaxReplyBytes);
    // Zero, a negative number and a text that is no number are all treated as if the setting were
    // absent.
    for (const char* value : {"0", "-5", "lots"}) {
        settings->Values[std::string(WebRequestsInstaller::MaxReplyBytesSetting)] = value;
        EXPECT_EQ(capOf(settings), platform::CurlWebTransport::DefaultMaxReplyBytes) << value;
    }
    settings->Values[std::string(WebRequestsInstaller::MaxReplyBytesSetting)] = "4096";
    EXPECT_EQ(capOf(settings), 4096u);
}

// The components are added without InjectFrom, so their managers are empty and Open must return
// early. Reaching the end without a crash is the whole check.
TEST(URLComponentsWithoutManagerTest, ButtonsDoNothing) {
    engine::Engine engine;
    auto* object = engine.GetScenes().GetActiveScene().CreateObject("Button");
    auto* link = object->AddComponent<OpenURLBehaviour>();
    link->m_Location = "https://lifesim.example/";
    link->Open();
    auto* support = object->AddComponent<SupportOpenURLBehaviour>();
    support->Open();
    SUCCEED();
}

}  // namespace
}  // namespace ProjectUtils
