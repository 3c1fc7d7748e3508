/*
 * Wires the spaceport from its state and purchase to its saving, speed-up and dialogs. The
 * installer's constants enter through the factories: the duration goes to SpacePort, while the
 * cost and the stars go both to the purchaser and to the message, so the text shown and the
 * amounts used cannot drift apart. The builder works on the same single SpacePort and purchaser
 * that the rest of the container gets.
 */
#include "meta/install/SpacePortInstaller.h"

#include <string>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "meta/install/InstantSpeedUpBindings.h"
#include "meta/spaceport/MessageBuilder.h"
#include "meta/spaceport/MetaMarkersInfo.h"
#include "meta/spaceport/SpacePort.h"
#include "meta/spaceport/SpacePortBuilder.h"
#include "meta/spaceport/SpacePortDialogTemplates.h"
#include "meta/spaceport/SpacePortPurchaser.h"
#include "meta/spaceport/SpacePortSaveHandler.h"
#include "meta/spaceport/SpacePortServerTimeHandler.h"
#include "meta/spaceport/SpacePortSpeedUpInfo.h"
#include "meta/spaceport/SpacePortStatisticsHandler.h"
#include "meta/spaceport/SpacePortTask.h"
#include "shell/tasks/ITask.h"
#include "util/localization/Localization.h"
#include "util/text/PluralNoun.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace SpacePortDialog {

void SpacePortInstaller::InstallBindings(di::Container& container) {
    container.Bind<SpacePort>()
        .FromMethod([](di::Container& c) {
            // The 24 hours become the platform's time span, that is 86,400 seconds.
            return std::make_shared<SpacePort>(c.Resolve<ProjectUtils::IServerTime>(),
                                               std::chrono::duration_cast<platform::TimeSpan>(BuildDuration));
        })
        .AsSingle();
    container.Bind<SpacePortPurchaser>()
        .FromMethod([](di::Container& c) {
            // Pairs each amount with its own balance: 250,000,000 with the money and 20 with the
            // stars.
            return std::make_shared<SpacePortPurchaser>(
                c.Resolve<GameCore::Balance>(), ProjectUtils::BigNumber(BuildCost),
                c.Resolve<MetaIntegration::StarsBalance>(), BuildStars);
        })
        .AsSingle();
    // The tutorial's "spaceport_accept" step has no stage in this game, so only the report listens.
    container.Bind<ISpacePortHandler>().To<SpacePortStatisticsHandler>().AsSingle();
    container.Bind<SpacePortBuilder>()
        .FromMethod([](di::Container& c) {
            // The handlers are collected when the builder is first resolved, so a new listener
            // needs only its own ISpacePortHandler binding made before then.
            return std::make_shared<SpacePortBuilder>(
                c.ResolveAll<ISpacePortHandler>(), c.Resolve<SpacePortPurchaser>(), c.Resolve<SpacePort>());
        })
        .AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<SpacePortServerTimeHandler>().AsSingle();
    // The concrete binding serves BindInstantSpeedUp below, and the interface forwards to the same
    // object.
    container.Bind<SpacePortSpeedUpInfo>().AsSingle();
    container.Bind<Ads::ISpeedUpInfo>().To<SpacePortSpeedUpInfo>().FromResolve();
    MetaGame::BindInstantSpeedUp<SpacePortSpeedUpInfo>(container);
    container.Bind<GameTasks::ITask>().To<SpacePortTask>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SpacePortSaveHandler>().AsSingle();
    container.Bind<MessageBuilder>()
        .FromMethod([](di::Container& c) {
            // Captured by value, because the lambda outlives this factory call and a reference
            // would dangle. BuildStars is a static constant and needs no capture.
            const ProjectUtils::BigNumber cost(BuildCost);
            return std::make_shared<MessageBuilder>(
                c.TryResolve<LocalizationUtils::Localization>(),
                std::vector<std::string>{"GUI/SpaceportMsg1", "GUI/SpaceportMsg2"},
                [cost](std::string_view name) -> TextUtils::FormatArg {
                    // Names are matched exactly, case included: "Cost" gives the 250,000,000,
                    // while "cost" falls through to the empty argument at the end.
                    if (name == "Cost") {
                        return TextUtils::FormatArg(cost);
                    }
                    if (name == "Stars") {
                        // Wrapped as a plural noun, so the word can follow the number 20.
                        return TextUtils::FormatArg(TextUtils::PluralNoun(BuildStars));
                    }
                    return {};
                });
        })
        .AsSingle();
    ProjectUtils::BindTemplates<SpacePortDialogTemplates>(container);
    container.Bind<GameView::IMetaMarkersInfo>().To<MetaMarkersInfo>().AsSingle();
}

}  // namespace SpacePortDialog
