#include "drive/pilot.h"

#include "battle/behaviours/items/hazards.h"
#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/per_engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace fendrake::drive {
namespace {

using namespace Volleron;

constexpr float kFingerSpeed = 22;
constexpr float kHalfField = 5.4f;
constexpr float kReach = 4.4f;
constexpr float kPlaceSpacing = 0.4f;
constexpr float kForesight = 0.9f;
constexpr float kGlance = 0.06f;
/// How far clear of the tank's pieces a threat is kept.
constexpr float kClearance = 0.15f;
constexpr float kBulletSpeed = 22;
constexpr float kFallSpeed = 7;
/// Ice eases in as it falls, and lands at about this speed.
constexpr float kHazardFallSpeed = 20;
/// How much wider than its body an angry boss may sweep.
constexpr float kRushMargin = 1;
constexpr float kDiveSpeed = 20;
/// Far enough from the foot of the field to see a shot from the top.
constexpr float kSight = 12;
/// How far a boss may have shaken from the start of its warning line.
constexpr float kLineReach = 1.5f;

/// Something to keep clear of, as it would fly on.
struct Threat {
    void Advance(float ground) {
        velocity.y -= gravity * kGlance;
        position += velocity * kGlance;
        if (std::abs(position.x) + radius > kHalfField) {
            velocity.x = -std::copysign(velocity.x, position.x);
        }
        if (position.y - radius < ground) {
            velocity.y = bounce;
        }
    }

    Vec2 position;
    float radius;
    Vec2 velocity{0, -kFallSpeed};
    float gravity = 0;
    float bounce = -kFallSpeed;
};

/// An angry boss is about to rush.
bool IsAngry(const EnemyBase& enemy) {
    const AnimationClip* pose = enemy.States->Animator->CurrentClip();
    return pose && pose->name == "Angry";
}

/// Where each angry boss dives, as its warning line showed: the line goes as the dive starts.
struct DiveTargets {
    std::map<const EnemyBase*, Vec2> ends;
};

/// Where an angry boss is about to dive, or dives: the end of its warning line. None while it only glares or fires.
std::optional<Vec2> DiveTarget(const EnemyBase& boss) {
    std::map<const EnemyBase*, Vec2>& ends = PerEngine<DiveTargets>().ends;
    const Vec2 position = boss.Owner().Position();
    for (const Ref<LineManager>& warning : Scene::FindComponents<LineManager>()) {
        const std::vector<Vec3>& points = warning->Line->points;
        if (points.size() == 2 && glm::distance(Vec2(points[0]), position) < kLineReach) {
            return ends[&boss] = points[1];
        }
    }
    const auto seen = ends.find(&boss);
    return seen != ends.end() ? std::optional(seen->second) : std::nullopt;
}

Threat ThreatOf(const EnemyBase& enemy) {
    Threat threat{enemy.Owner().Position(), enemy.Model->Colliders.at(0)->Bounds().Width() / 2};
    const EnemyMove& move = *enemy.Move.As<EnemyMove>();
    if (move.Param) {
        return {threat.position, threat.radius, move.Velocity, move.Param->Gravity, move.Param->Velocity.y};
    }
    const std::optional<Vec2> dive = IsAngry(enemy) ? DiveTarget(enemy) : std::nullopt;
    if (dive) {
        threat.velocity = glm::normalize(*dive - threat.position) * kDiveSpeed;
        threat.bounce = threat.velocity.y;
        threat.radius += kRushMargin;
    } else {
        // It hovers, or drifts slowly.
        PerEngine<DiveTargets>().ends.erase(&enemy);
        threat.velocity = {};
        threat.bounce = 0;
    }
    return threat;
}

std::vector<Threat> Threats() {
    std::vector<Threat> threats;
    for (const Ref<EnemyBase>& enemy : VolleronScene::Ins()->EnemyList) {
        threats.push_back(ThreatOf(*enemy));
    }
    const LayerSetting& layers = *LayerSetting::Ins();
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle({0, -4}, kSight, layers.Bullet | layers.Item)) {
        const Ref<BulletBase> bullet = collider->GetComponent<BulletBase>();
        if (bullet ? bullet->Producer->IsEnemey() : static_cast<bool>(collider->GetComponent<ItemHazard>())) {
            threats.push_back({collider->Owner().Position(), collider->Bounds().Width() / 2});
            threats.back().velocity = bullet ? bullet->Move->Movement->Velocity : Vec2(0, -kHazardFallSpeed);
        }
    }
    return threats;
}

/// The tank's pieces in play, about its position, with room to spare: the round ones as circles, the rest as boxes.
struct Outline {
    struct Piece {
        Rect box;
        bool isRound;
    };

    explicit Outline(const TankBase& tank) {
        const Vec2 position = tank.Owner().Position();
        for (const Ref<Collider2D>& collider : tank.Model->Colliders) {
            if (!collider->IsActiveAndEnabled()) {
                continue;
            }
            const Shape& shape = collider->WorldShape();
            const Rect bounds = shape.Bounds();
            pieces.push_back(
                {{bounds.min - position - kClearance, bounds.max - position + kClearance}, shape.IsCircle()});
            top = std::max(top, pieces.back().box.max.y);
        }
    }

    bool Touches(Vec2 tank, const Threat& threat) const {
        return std::ranges::any_of(pieces, [&](const Piece& piece) {
            if (piece.isRound) {
                return glm::distance(tank + piece.box.Center(), threat.position) <
                       piece.box.Width() / 2 + threat.radius;
            }
            const Vec2 nearest = glm::clamp(threat.position, tank + piece.box.min, tank + piece.box.max);
            return glm::distance(nearest, threat.position) < threat.radius;
        });
    }

    std::vector<Piece> pieces;
    /// The highest point, above the tank's position.
    float top = 0;
};

/// Above 0 when the tank would be hit on its way to `goal` or there; the sooner, the higher.
float Danger(Vec2 tank, const Outline& outline, float goal, std::vector<Threat> threats) {
    float danger = 0;
    for (float time = 0; time < kForesight; time += kGlance) {
        tank.x = MoveTowards(tank.x, goal, kFingerSpeed * kGlance);
        for (Threat& threat : threats) {
            threat.Advance(tank.y);
            danger += outline.Touches(tank, threat) ? kForesight - time : 0;
        }
    }
    return danger;
}

/// Where to stand so as to hit the nearest enemy that can be hurt.
float Aim(Vec2 tank, const Outline& outline) {
    float aim = 0;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<EnemyBase>& enemy : VolleronScene::Ins()->EnemyList) {
        const Vec2 position = enemy->Owner().Position();
        const float ahead = position.x + enemy->Move->Velocity.x * (position.y - tank.y) / kBulletSpeed;
        const float cost = std::abs(ahead - tank.x) + (position.y < tank.y + outline.top + 1 ? kHalfField : 0);
        if (!enemy->Health->IsInvincible && cost < least) {
            least = cost;
            aim = ahead;
        }
    }
    return aim;
}

float BestPlace(const TankBase& tank) {
    const Vec2 position = tank.Owner().Position();
    const Outline outline(tank);
    const std::vector<Threat> threats = Threats();
    const float aim = Aim(position, outline);
    std::pair best{std::pair{Danger(position, outline, aim, threats), 0.0f}, aim};
    for (float place = -kReach; place <= kReach + 0.01f && best.first != std::pair{0.0f, 0.0f};
         place += kPlaceSpacing) {
        best = std::min(best, {{Danger(position, outline, place, threats), std::abs(place - aim)}, place});
    }
    return best.second;
}

}  // namespace

void SteerTank() {
    const VolleronScene& field = *VolleronScene::Ins();
    const TankBase& tank = *GameModeBase::Ins()->Tank;
    const Vec2 position = tank.Owner().Position();
    float finger = position.x;
    if (Input::IsPointerHeld()) {
        const float lead = Clamp(BestPlace(tank), -kReach, kReach) - tank.Move->MoveTarget.x;
        const float most = kFingerSpeed * Time::UnscaledDelta();
        finger = field.PointerPosition().x + Clamp(lead, -most, most);
    }
    const Vec2 point = field.GameCamera->WorldToScreen({Clamp(finger, -kHalfField + 0.1f, kHalfField - 0.1f), -2, 0});
    Input::MovePointer(Screen::ToWindow(point));
    if (!Input::IsPointerHeld()) {
        Input::PressPointer();
    }
}

}  // namespace fendrake::drive
