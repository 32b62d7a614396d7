#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Invites the player to a game of link-the-pairs, and declines by itself when it is ignored.
class LinkGameTrigger : public UIBehaviour {
public:
    static void Describe(Type<LinkGameTrigger>& type);

private:
    void Update() override;

    void OnLinkGameOpen();
    void OnClickStart() { Answer(InputEvent::StartLinkGame); }
    void OnClikNot() { Answer(InputEvent::CloseLinkGame); }
    void Answer(InputEvent answer);

    Ref<SceneObject> banner;
    Ref<ui::Slider> slider;
    /// Seconds left to answer in.
    float timer = 0;
};

}  // namespace fendrake
