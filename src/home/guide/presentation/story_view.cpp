/*
 * Plays a talk group line by line. StartTalk gathers the group's rows and calls Next, which says a
 * line or, after the last, finishes. Taps lead to Next as well, while SetTappable decides whether
 * the view takes them.
 */
#include "home/guide/presentation/story_view.h"

#include "app/config/config_manager.h"
#include "engine/ui/image.h"

namespace fendrake {

void StoryView::Side::Describe(Type<Side>& type) {
    type.Field("root", &Side::root).Field("speech", &Side::speech).Field("tapHint", &Side::tapHint);
}

void StoryView::Describe(Type<StoryView>& type) {
    type.Extends<Component>().Field("left", &StoryView::left).Field("right", &StoryView::right);
}

void StoryView::StartTalk(int groupID, Action onFinish) {
    _onFinish = std::move(onFinish);
    Owner().SetActive(true);
    talks.clear();
    for (const TalkInfoEx& line : GetConfig<TalkInfoCfg>()->Rows()) {
        if (line.GroupID == groupID) {
            talks.emplace_back(line);
        }
    }
    // A group without rows goes straight to the finish in Next.
    index = 0;
    Next();
}

void StoryView::ShowStory(int groupID) {
    SetTappable(false);
    // With no callback, Next has nothing to finish and the view stays up.
    StartTalk(groupID, {});
}

void StoryView::Next() {
    if (index < talks.size()) {
        // The index is already past the line on show.
        return Say(*talks[index++]);
    }
    SetTappable(false);
    // Hidden first, since finishing may well start the next dialogue.
    if (const Action finish = _onFinish) {
        Hide();
        finish();
    }
}

void StoryView::Say(const TalkInfoEx& line) {
    // Position 0 speaks on the left, any other on the right.
    const Side& side = line.Pos == 0 ? left : right;
    left.root->SetActive(&side == &left);
    right.root->SetActive(&side == &right);
    side.tapHint->SetActive(line.IsClick);
    tSpeak = side.speech;
    tSpeak->GetComponent<ui::Text>()->SetTerm(line.TalkInfo::Text);
    tSpeak->Play();
}

void StoryView::Hide() {
    _onFinish = {};
    SetTappable(false);
    Owner().SetActive(false);
}

void StoryView::SetTappable(bool tappable) {
    GetComponent<ui::HitArea>()->SetEnabled(tappable);
}

void StoryView::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (!tSpeak || !tSpeak->IsTyping()) {
        Next();
    }
}

}  // namespace fendrake
