#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

/// Moves its object from point to point at an even pace.
class LinePointMoveCtr : public Component {
public:
    static void Describe(Type<LinePointMoveCtr>& type);

    void Move(std::vector<Vec3> points, int index = 0);
    /// A path of objects can be asked about, but is not walked.
    void Move(std::vector<Ref<SceneObject>> trans, int index = 0);

    bool IsFinish() const { return cur_index >= PointCount(); }
    Vec3 GetPos(int index) const { return _trans.empty() ? _points.at(index) : _trans.at(index)->Position(); }
    /// Heads for the nearest point; of equally near ones, the last.
    void SetNearestIndex();

    float Speed = 1;
    float ignoreDistance = 0.1f;
    int cur_index = 0;
    /// How often the index goes back to the first point at the end; -1 for always. Only Move sets off again.
    int loop = 0;

    /// May change the step that reaches a point.
    Delegate<Vec3(Vec3)> OnMove;
    Delegate<void(int)> OnNextPoint;
    Action OnFinished;

private:
    void Update() override;
    void SetOff(int index);
    void NextPoint();
    int PointCount() const { return static_cast<int>(_points.size() + _trans.size()); }

    std::vector<Vec3> _points;
    std::vector<Ref<SceneObject>> _trans;
    bool isMove = false;
    int loopCount = 0;
};

}  // namespace fendrake
