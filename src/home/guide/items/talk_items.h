#pragma once

#include "engine/localization/term.h"
#include "home/guide/items/guide_item.h"

// The items that ask nothing of the player but to read on.
namespace fendrake {

/// A text in the talk box.
class TalkGuideItemView : public GuideItem {
public:
    static void Describe(Type<TalkGuideItemView>& type);

    Term talkText;

private:
    void PlayAnim() override;
};

/// A dialogue.
class StoryGuideItemView : public GuideItem {
public:
    static void Describe(Type<StoryGuideItemView>& type);

    int groupID = 0;

protected:
    void PlayAnim() override;
};

/// A dialogue that moves on a line by itself after `time`, and presses its target when it ends.
class AutoCloseGuideItemView : public StoryGuideItemView {
public:
    static void Describe(Type<AutoCloseGuideItemView>& type);

    Identity targetIdentity;
    float time = 0;

private:
    void PlayAnim() override;
    void StopAnim() override;
};

/// A dialogue during which the finger points at something.
class ClickTapGuideItemView : public StoryGuideItemView {
public:
    static void Describe(Type<ClickTapGuideItemView>& type);

    Identity targetIdentity;

private:
    void PlayAnim() override;
    void StopAnim() override;
    Routine Point();
};

/// Ends at once, calling its trigger's Fun both as it begins and as it ends.
class EventGuideItemView : public GuideItem {
    void PlayAnim() override;
    void StopAnim() override;
};

}  // namespace fendrake
