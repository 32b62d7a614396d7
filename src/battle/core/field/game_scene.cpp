/*
 * Moves four wall objects to the edges of the visible world, reading the edges from ScreenSpace,
 * so the camera must be set there before Init runs.
 */
#include "battle/core/field/game_scene.h"

#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

namespace {

// Distance from the screen's edge to a wall's centre: with the right edge at x = 5, BorderRight
// goes to x = 7.5.
constexpr float kHalfWall = 2.5f;

void SetCoordinate(SceneObject& wall, int axis, float value) {
    Vec3 position = wall.Position();
    position[axis] = value;
    wall.SetPosition(position);
}

}  // namespace

void GameScene::Describe(Type<GameScene>& type) {
    type.Extends<Component>().Field("BorderLeft", &GameScene::BorderLeft);
    type.Field("BorderRight", &GameScene::BorderRight).Field("BorderTop", &GameScene::BorderTop);
    type.Field("BorderDown", &GameScene::BorderDown);
}

void GameScene::Init() {
    using Zanvo::ScreenSpace;
    SetCoordinate(*BorderLeft, 0, ScreenSpace::WorldSpaceLeftX() - kHalfWall);
    SetCoordinate(*BorderRight, 0, ScreenSpace::WorldSpaceRightX() + kHalfWall);
    SetCoordinate(*BorderTop, 1, ScreenSpace::WorldSpaceTopY() + kHalfWall);
    SetCoordinate(*BorderDown, 1, ScreenSpace::WorldSpaceBottomY() - kHalfWall);
}

}  // namespace fendrake::Volleron
