/*
 * Turns a grade key and the rocket's design into a sprite name and hands it to every displayed
 * part. SetGrade changes the selected key, while SetTemporaryGrade only draws another one, so
 * ReturnSelectedGrade can go back to the stored key. A build may complete at once or wait for the
 * mast's notice. Zooming goes with previews and is undone by both SetGrade and
 * ReturnSelectedGrade.
 */
#include "meta/scene/RocketPartVisualisator.h"

#include "meta/scene/SpriteLoader.h"

namespace Meta::UI {

RocketPartVisualisator::RocketPartVisualisator(RocketPartVisualisatorInfo info, MetaAnimator* animator,
                                               engine::Vector2 zoomPoint, std::shared_ptr<CooldownsPool> pool)
    : BaseVisualisator(std::move(pool)), m_Info(std::move(info)), m_Animator(animator) {
    for (const DisplayedRocketPartInfo& part : m_Info.RocketPartInfo) {
        m_DisplayedParts.push_back(std::make_shared<DisplayedRocketPart>(part));
        // Without the zoom flag the list stays empty, which is how ZoomIn knows to do nothing.
        if (m_Info.HasZoomAnimation) {
            // The picture and its silhouette move together.
            if (part.MainSpriteRnd) {
                m_ZoomAnimations.emplace_back(*part.MainSpriteRnd, zoomPoint);
            }
            if (part.SilhouetteRnd) {
                m_ZoomAnimations.emplace_back(*part.SilhouetteRnd, zoomPoint);
            }
        }
    }
}

RocketPartVisualisator::~RocketPartVisualisator() {
    // The listener captures this, so one still waiting for the mast must not outlive the object.
    if (m_MastListener && m_Animator) {
        m_Animator->OnMastAnimationComplete().Remove(*m_MastListener);
    }
}

// Depends on m_Design, so the answer is current only after SetRocketDesign has stored the new
// design.
bool RocketPartVisualisator::CanBeDisplayedInCurrentDesign() const {
    switch (m_Info.Design) {
        case PartDesign::Interior:
            return m_Design == RocketDesign::Interior;
        case PartDesign::Exterior:
            return m_Design == RocketDesign::Exterior;
        case PartDesign::Both:
            break;
    }
    return true;
}

void RocketPartVisualisator::AllowToShowSilhouette(bool isAllowed) {
    for (const auto& part : m_DisplayedParts) {
        part->AllowToShowSilhouette(isAllowed);
    }
}

void RocketPartVisualisator::SetRocketDesign(RocketDesign design) {
    m_Design = design;
    const bool shown = CanBeDisplayedInCurrentDesign();
    for (const auto& part : m_DisplayedParts) {
        // Each part learns whether it can be seen before Show hands it a sprite.
        part->SetAvailableInDesign(shown);
    }
    Show(GradeKey());
}

// An empty name means no picture, either because nothing is built or because this design hides the
// part. Otherwise a switchable "Body2" gets the suffix of the current design and a plain one is
// used as it is.
std::string RocketPartVisualisator::SpriteFor(const std::string& gradeKey) const {
    if (gradeKey.empty() || !CanBeDisplayedInCurrentDesign()) {
        return {};
    }
    std::string name = gradeKey;
    if (m_Info.IsSwitchable) {
        name += m_Design == RocketDesign::Exterior ? ExteriorSuffix : InteriorSuffix;
    }
    return SpriteLoader::GetSprite(name);
}

void RocketPartVisualisator::Show(const std::string& gradeKey) {
    m_LoadedSprite = SpriteFor(gradeKey);
    for (const auto& part : m_DisplayedParts) {
        part->SetSprite(m_LoadedSprite);
    }
}

void RocketPartVisualisator::SetGrade(const std::string& gradeKey, bool showBuildAnimation) {
    // Ends any preview first, so the new grade is not left zoomed over the mast.
    ZoomOut();
    SetGradeKey(gradeKey);
    // An empty key clears the part and returns without calling Complete, as nothing was built.
    if (gradeKey.empty()) {
        for (const auto& part : m_DisplayedParts) {
            part->SetSprite({});
        }
        SetActive(false);
        return;
    }
    // The part stays active until Complete, which comes either in this call or with the mast's
    // notice.
    SetActive(true);
    Show(gradeKey);
    if (showBuildAnimation && m_Info.MastAnimation != MastBuildAnimation::None && m_Animator) {
        // If another grade is set before the mast is done, the waiting listener is reused, so one
        // notice leads to one Complete.
        if (!m_MastListener) {
            m_MastListener = m_Animator->OnMastAnimationComplete().Add([this] {
                m_Animator->OnMastAnimationComplete().Remove(*m_MastListener);
                // Cleared so that the next build adds a listener again and the destructor has none
                // to remove.
                m_MastListener.reset();
                Complete();
            });
        }
        m_Animator->ShowBuildAnimation(m_Info.MastAnimation);
        return;
    }
    Complete();
}

void RocketPartVisualisator::Complete() {
    SetActive(false);
}

// The selected key is left alone, and the time span plays no part in this kind of preview.
void RocketPartVisualisator::SetTemporaryGrade(const std::string& gradeKey, platform::TimeSpan) {
    ZoomIn();
    Show(gradeKey);
}

void RocketPartVisualisator::ReturnSelectedGrade() {
    ZoomOut();
    Show(GradeKey());
}

void RocketPartVisualisator::ZoomIn() {
    // The flag keeps a second preview in a row from starting the zoom again on a picture already
    // enlarged.
    if (m_ZoomAnimations.empty() || m_IsZoomed) {
        return;
    }
    m_IsZoomed = true;
    for (ZoomAnimation& zoom : m_ZoomAnimations) {
        zoom.Zoom();
    }
}

void RocketPartVisualisator::ZoomOut() {
    // Callers may come here with no preview running; only a zoom that was begun is undone.
    if (!m_IsZoomed) {
        return;
    }
    m_IsZoomed = false;
    for (ZoomAnimation& zoom : m_ZoomAnimations) {
        zoom.Unzoom();
    }
}

}  // namespace Meta::UI
