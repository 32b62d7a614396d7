#pragma once

#include "app/config/reward_tables.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "engine/ui/text.h"

namespace fendrake {

/// The shopkeeper's dialogue: the lines of a talk group, each typed out on its speaker's side.
class StoryView : public Component, public ui::PointerClickHandler {
public:
    struct Side {
        static void Describe(Type<Side>& type);

        /// With the speaker's picture, which stays the same whatever the line.
        Ref<SceneObject> root;
        /// On the object of the line's text.
        Ref<ui::Typewriter> speech;
        Ref<SceneObject> tapHint;
    };

    static void Describe(Type<StoryView>& type);

    /// After the last line it hides and calls `onFinish`. Without that, it stays until it is hidden.
    void StartTalk(int groupID, Action onFinish);
    /// Shows the group's first line, and takes no taps.
    void ShowStory(int groupID);
    void Next();
    void Hide();

    /// Whether the whole screen takes the tap that goes on to the next line.
    void SetTappable(bool tappable);
    /// Does nothing while a line is being typed.
    void OnPointerClick(ui::PointerEventData& event) override;

private:
    void Say(const TalkInfoEx& line);

    Side left;
    Side right;
    Ref<ui::Typewriter> tSpeak;
    std::vector<Ref<const TalkInfoEx>> talks;
    std::size_t index = 0;
    Action _onFinish;
};

}  // namespace fendrake
