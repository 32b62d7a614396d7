#pragma once

// For headers that only hold Refs to these.
namespace engine {

class Animator;
class Camera;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class TweenAnimation;

namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui

}  // namespace engine
