#pragma once

#include "app/scene/game_behaviour.h"
#include "shop/guide/awaiter.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {

class GuideView;

/// Plays one step of the tutorial: the GuideItems on its children, one after another, with the input masked and the
/// controllers' time stopped. Each subclass waits for its own moment to begin.
class GuideTrigger : public GameBehaviour {
public:
    static void Describe(Type<GuideTrigger>& type);

    void Init(GuideView& view);

    /// False while another sequence is playing.
    bool Play();
    /// Shows the next item. After the last, it records the step as finished and destroys itself.
    virtual void Next();
    /// Jumps to the item at that child index; past the last, the sequence ends.
    void PlayGuide(int nowindex);
    /// Completed when the sequence has ended.
    Util::Awaiter<>& GetAwaiter() { return awaiter; }

    /// What an event item does.
    virtual void Fun() {}

    GuideStep guideStep = GuideStep::None;
    /// An action of the view's object to call on playing. Several kinds also match it against the A/B version.
    std::string eventMessage;

protected:
    void OnCreate() override;
    virtual void OnGuideEnd() {}

    /// Records the step as finished without playing it.
    void Skip();

private:
    void HideCurrentItem();
    void End();

    Ref<GuideView> guideView;
    /// Of the child to show next.
    int index = 0;
    Util::Awaiter<> awaiter;
};

}  // namespace fendrake
