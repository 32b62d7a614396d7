#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/animation/tweener.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Pops up one line over everything for a moment. A new message takes the place of the one showing.
class MessageEventView : public GameBehaviour {
public:
    static void Describe(Type<MessageEventView>& type);

private:
    void Start() override { Close(); }
    /// A std::string, or a GameMessageType with the values for its placeholders.
    void OnGetMessage(Arguments args);
    void Show(std::string message);
    void Close() { item->SetActive(false); }

    Ref<ui::Text> text;
    /// Fades as a group.
    Ref<SceneObject> item;
    Tweener sequence;
};

}  // namespace fendrake
