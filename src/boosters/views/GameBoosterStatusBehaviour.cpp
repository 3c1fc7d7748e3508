#include "boosters/views/GameBoosterStatusBehaviour.h"

namespace GameBoosters {

void GameBoosterStatusBehaviour::UpdateStatus(TimerStatus status) {
    // Hidden first: an object listed under two statuses shows when either is the one.
    for (const Target& target : Targets) {
        if (target.Object) {
            target.Object->SetActive(false);
        }
    }
    for (const Target& target : Targets) {
        if (target.Object && target.Status == status) {
            target.Object->SetActive(true);
        }
    }
}

}  // namespace GameBoosters
