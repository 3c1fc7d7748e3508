/*
 * Decides how a rewarded video request is launched and which dialog asks the player. The
 * constructor flattens the coins, pets and speed-up sets into a dialog lookup and a keep-open set,
 * which the dialog queries then read. The launch way is worked out afresh from the tutorial, the
 * location, the ad state and the pass, in that order.
 */
#include "ads/launch/RewardedVideoLaunchDelegate.h"

namespace Ads {

using Location = RewardedVideoLocation;

const std::set<Location> RewardedVideoLaunchDelegate::RewardImmediatelyLocations{Location::EducationQuit,
                                                                                 Location::JobQuit};
const std::set<Location> RewardedVideoLaunchDelegate::VideoOnlyLocations{Location::TicketsMain,
                                                                         Location::TicketsDialog};
const std::set<Location> RewardedVideoLaunchDelegate::CoinsLocations{
    Location::CoinsAlert, Location::CoinsStore, Location::CoinsSlots, Location::CoinsMain,
    Location::CoinsBankrupt};
const std::set<Location> RewardedVideoLaunchDelegate::PetsLocations{Location::Pet, Location::PetSkin};
const std::set<Location> RewardedVideoLaunchDelegate::SpeedUpLocations{
    Location::JobSpeedUp,       Location::EducationSpeedUp,       Location::BusinessSpeedUp,
    Location::MetaSpeedUp,      Location::HouseCollectionSpeedUp, Location::VizoradoSpeedUp,
    Location::InventorySpeedUp, Location::SpacePortSpeedUp,       Location::CarCooldownSpeedUp};

RewardedVideoLaunchDelegate::RewardedVideoLaunchDelegate(di::Required<IRewardedVideoLauncher> launcher,
                                                         di::Optional<Tutorial::ITutorialProgress> tutorial,
                                                         di::Required<State> state)
    : m_Launcher(std::move(launcher)), m_Tutorial(std::move(tutorial)), m_State(std::move(state)) {
    for (Location location : CoinsLocations) {
        m_DialogNameDict[location] = CoinsDialog;
        m_DoNotCloseUserChoiceDialogLocations.insert(location);
    }
    for (Location location : PetsLocations) {
        m_DialogNameDict[location] = PetDialog;
        m_DoNotCloseUserChoiceDialogLocations.insert(location);
    }
    for (Location location : SpeedUpLocations) {
        // Speed-up places get a dialog name but no keep-open entry, so their dialog closes.
        m_DialogNameDict[location] = SpeedUpDialog;
    }
    m_DialogNameDict[Location::Health] = HealthDialog;
    m_DialogNameDict[Location::Happiness] = HappinessDialog;
}

RewardedVideoLaunchWay RewardedVideoLaunchDelegate::GetLaunchWay(const RewardedVideoRequest& request) const {
    // Tested first, so a running tutorial grants at once even at a video-only place such as
    // TicketsMain.
    if ((m_Tutorial && m_Tutorial->IsRunning()) || RewardImmediatelyLocations.contains(request.Location)) {
        return RewardedVideoLaunchWay::RewardImmediately;
    }
    // Returns before the videos flag or the pass is read: GameOver still asks the player with
    // videos off.
    if (!VideoOnlyLocations.contains(request.Location)) {
        return RewardedVideoLaunchWay::UserChoice;
    }
    // Comes before the pass check, so TicketsMain with videos off grants at once and uses no pass.
    if (!m_State->RewardedVideoEnabled) {
        return RewardedVideoLaunchWay::RewardImmediately;
    }
    return m_Launcher->HasPass() ? RewardedVideoLaunchWay::Pass : RewardedVideoLaunchWay::Video;
}

std::string RewardedVideoLaunchDelegate::GetUserChoiceDialogName(const RewardedVideoRequest& request) const {
    const auto found = m_DialogNameDict.find(request.Location);
    // A location without an entry, such as GameOver or None, gets the default dialog.
    return std::string(found == m_DialogNameDict.end() ? DefaultDialog : found->second);
}

bool RewardedVideoLaunchDelegate::ShouldCloseUserChoiceDialog(const RewardedVideoRequest& request) const {
    return !m_DoNotCloseUserChoiceDialogLocations.contains(request.Location);
}

}  // namespace Ads
