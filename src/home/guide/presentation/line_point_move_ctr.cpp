/*
 * Walks an object along a list of points, a step each frame, and reports through its delegates.
 * Move stores the path and sets off; Update takes the steps, and NextPoint advances the index and
 * handles the end.
 */
#include "home/guide/presentation/line_point_move_ctr.h"

#include "engine/routine/time.h"

namespace fendrake {

void LinePointMoveCtr::Describe(Type<LinePointMoveCtr>& type) {
    type.Extends<Component>().Field("Speed", &LinePointMoveCtr::Speed).Field("loop", &LinePointMoveCtr::loop);
    type.Field("ignoreDistance", &LinePointMoveCtr::ignoreDistance);
}

void LinePointMoveCtr::Move(std::vector<Vec3> points, int index) {
    _points = std::move(points);
    // One of the two lists must be empty, since PointCount adds their sizes and GetPos prefers the
    // objects.
    _trans.clear();
    SetOff(index);
}

void LinePointMoveCtr::Move(std::vector<Ref<SceneObject>> trans, int index) {
    _trans = std::move(trans);
    _points.clear();
    SetOff(index);
}

void LinePointMoveCtr::SetOff(int index) {
    cur_index = index;
    isMove = true;
    loopCount = 0;
}

void LinePointMoveCtr::SetNearestIndex() {
    float least = std::numeric_limits<float>::infinity();
    for (int index = 0; index < PointCount(); ++index) {
        if (const float distance = glm::distance(Owner().Position(), GetPos(index)); distance <= least) {
            least = distance;
            cur_index = index;
        }
    }
}

void LinePointMoveCtr::Update() {
    if (!isMove || _points.empty() || IsFinish()) {
        return;
    }
    const Vec3 way = GetPos(cur_index) - Owner().Position();
    const float step = Speed * Time::Delta();
    // Covers the whole remaining way when a step would overshoot or the point is near enough. With
    // an ignoreDistance of 0.1, a point 0.08 away is reached at once, even if a step is 0.02.
    if (glm::length(way) <= ignoreDistance || glm::length(way) < step) {
        Owner().Translate(OnMove ? OnMove(way) : way);
        NextPoint();
    } else {
        Owner().Translate(Normalized(way) * step);
    }
}

void LinePointMoveCtr::NextPoint() {
    ++cur_index;
    if (!IsFinish()) {
        return OnNextPoint(cur_index);
    }
    // Cleared before OnFinished, so that a Move made from that callback is not cancelled here.
    isMove = false;
    OnFinished();
    // Without a loop left, the index stays past the end and IsFinish remains true.
    if (loop == -1 || loopCount < loop) {
        cur_index = 0;
        ++loopCount;
    }
}

}  // namespace fendrake
