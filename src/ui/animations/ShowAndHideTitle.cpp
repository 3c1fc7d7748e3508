/*
 * Shows and hides a title through one routine, Animate, which scales and fades it together. Both
 * directions share MainSeq, so a new call replaces whatever is still running.
 */
#include "ui/animations/ShowAndHideTitle.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "ui/animations/GraphicFade.h"

namespace tw = engine::tween;

void ShowAndHideTitle::Animate(float fromAlpha, engine::Vector2 fromScale, float toAlpha,
                               engine::Vector2 toScale, float duration, tw::Ease scaleEase) {
    // Comes before the check of m_Text, so a running sequence ends even if the text has since been
    // unset.
    if (MainSeq.IsActive()) {
        MainSeq.Kill();
    }
    if (!m_Text) {
        return;
    }
    engine::widgets::Graphic& text = *m_Text;
    engine::RectTransform& rt = text.GetRectTransform();
    // The new sequence starts from its own start, wherever the last one stood.
    GraphicFade::SetAlpha(text, fromAlpha);
    rt.SetLocalScale(fromScale);
    MainSeq = tw::TweenManager::For(GetEngine()).CreateSequence();
    MainSeq.Insert(0.0f, tw::ScaleTo(rt, toScale, duration).SetEase(scaleEase));
    MainSeq.Insert(0.0f, GraphicFade::To(text, toAlpha, duration).SetEase(tw::Ease::InOutSine));
    // Settles on the exact end values. The references stand for the text and its transform, not
    // for Animate's locals, so they remain usable after it returns; the end values are copied.
    MainSeq.OnComplete([&text, &rt, toAlpha, toScale] {
        GraphicFade::SetAlpha(text, toAlpha);
        rt.SetLocalScale(toScale);
    });
    MainSeq.SetLink(text.GetGameObject());
}

void ShowAndHideTitle::ShowTitle() {
    Animate(0.0f, {0.0f, 0.0f}, 1.0f, {1.0f, 1.0f}, 0.3f, tw::Ease::OutBack);
}

void ShowAndHideTitle::HideTitle() {
    Animate(1.0f, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, 0.2f, tw::Ease::InSine);
}
