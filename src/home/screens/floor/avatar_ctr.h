#pragma once

#include "app/scene/game_behaviour.h"
#include "shop/skins/avatar_model.h"

namespace fendrake {

/// A spot that shows the worn skin of one kind of decoration, behind its own children.
class AvatarItem : public GameBehaviour {
public:
    static void Describe(Type<AvatarItem>& description);

    void SetType(AvatarType kind);
    void UpdateItem();

    /// Which of its kind's spots this is.
    int id = 0;

private:
    AvatarType type{};
    /// The number of the skin shown.
    int m_id = 0;
    Ref<SceneObject> item;
};

/// Dresses the spots below it, and changes them once the player is back on the home screen to see it.
class AvatarCtr : public GameBehaviour {
public:
    static void Describe(Type<AvatarCtr>& description);

private:
    void Start() override;
    void OnOpenView();
    void OnUpdateItem();

    AvatarType type{};
    int m_id = 0;
    std::vector<Ref<AvatarItem>> childs;
};

class ShelfAvatarCtr : public AvatarCtr {};

}  // namespace fendrake
