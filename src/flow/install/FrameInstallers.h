#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/SaveProcessor.h"
#include "platform/Settings.h"

namespace ProjectUtils {

// The application's version and the versions the save is compared against.
struct VersionHistory {
    static constexpr std::string_view PrevMinCompatibleVersion = "1.6.0";
    static constexpr std::string_view InvestmentsCompatibleMinVersion = "1.6.0";
    static constexpr std::string_view NewInvestmentsCompatibleMinVersion = "1.9.0";
    static constexpr std::string_view PetsCompatibleMinVersion = "1.6.0";
    static constexpr std::string_view NewPetsCompatibleMinVersion = "1.9.0";
    static constexpr std::string_view MinCompatibleVersion = "1.7.6";
    static constexpr std::string_view EducationCompatibleMinVersion = "1.7.6";

    // Read once from the platform.
    static const std::string& CurrentVersion();
};

// Registers every bound update observer with the dispatcher: the plain ones at priority 0, then
// the prioritised ones, each in binding order. Bound single and non-lazy.
class UpdateObserversInstaller {
public:
    using Inject = di::Deps<IUpdateDispatcher, std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>>,
                            std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>>>;

    UpdateObserversInstaller(
        std::shared_ptr<IUpdateDispatcher> dispatcher,
        std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> observers,
        std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> priorityObservers);

private:
    std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> m_Observers;
    std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> m_PriorityObservers;
};

// Registers every bound save handler, then every post-save handler, with the save processor, which
// puts each in its place of the game's save order. Bound single and non-lazy.
class SaveHandlersInstaller {
public:
    using Inject = di::Deps<SaveSystem::SaveProcessor, std::vector<std::shared_ptr<SaveSystem::ISaveHandler>>,
                            std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>>>;

    SaveHandlersInstaller(std::shared_ptr<SaveSystem::SaveProcessor> processor,
                          std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> handlers,
                          std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> postHandlers);
};

// The objects factory, the objects cache with its start-up filler, and the registration of every
// bound template source.
class GameObjectFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The two save files, the save processor and what writes it: on pause and every 30 s.
class SaveGameInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The application's infrastructure: update dispatcher, guards, sessions, time in game, worker,
// services and the app-store page.
class ProjectUtilsInstaller final : public di::IInstaller {
public:
    // The store's host; empty by default, and then the store page opens nothing.
    static constexpr std::string_view AppStoreHostSetting = "AppStoreHost";

    void InstallBindings(di::Container& container) override;

    // The application's page in the store; empty without a host.
    static std::string AppStoreUrl(const std::string& host, const std::string& identifier);
};

// The record of the current life and of its character.
class GameStateInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// Starting lives and moving between scenes.
class GameManagementInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The keys of the outside services, read from the settings (empty by default). They are handed to
// the services when those exist and are never logged or shown.
struct SdkKeys {
    static constexpr std::string_view BannerAdUnitIdSetting = "AppLovinBannerAdUnitId";
    static constexpr std::string_view AmplitudeApiKeySetting = "AmplitudeApiKey";
    static constexpr std::string_view AdjustAppTokenSetting = "AdjustAppToken";
    static constexpr std::string_view AppLovinSdkKeySetting = "AppLovinSdkKey";

    std::string BannerAdUnitId;
    std::string AmplitudeApiKey;
    std::string AdjustAppToken;
    std::string AppLovinSdkKey;

    static SdkKeys Read(const platform::ISettings& settings);
};

// The outside services. None of them is built yet, so only their keys are bound.
class SDKInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// Balance tables through the resources. The downloaded bundles join here when they exist.
class RemoteResourcesInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils

namespace ProjectConfig {

// Translations, languages with the language list's templates, and the format context.
class FormatContextInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
