#include "battle/core/field/revolution.h"

#include "app/app_hooks.h"
#include "engine/routine/time.h"

namespace fendrake::Volleron {

void Revolution::Describe(Type<Revolution>& type) {
    using Self = Revolution;
    type.Extends<Component>().Field("RevolutionTarget", &Self::RevolutionTarget);
    type.Field("RevolutionSelf", &Self::RevolutionSelf).Field("XDeviation", &Self::XDeviation);
    type.Field("YDeviation", &Self::YDeviation).Field("ZDeviation", &Self::ZDeviation);
    type.Field("XRotateSpeed", &Self::XRotateSpeed).Field("YRotateSpeed", &Self::YRotateSpeed);
    type.Field("ZRotateSpeed", &Self::ZRotateSpeed).Field("RevolutionSpeed", &Self::RevolutionSpeed);
    type.Field("ShowGizmos", &Self::ShowGizmos);
}

void Revolution::Start() {
    if (RevolutionTarget && RevolutionSelf) {
        RevolutionSelf->SetLocalPosition({0, 0.1f, AppHooks::Current().isBattleOpen() ? -0.3f : -0.6f});
        _radius = glm::distance(RevolutionSelf->Position(), RevolutionTarget->Position());
    }
}

void Revolution::Update() {
    if (RevolutionTarget && RevolutionSelf) {
        _Angle = std::fmod(_Angle + RevolutionSpeed * Time::Delta(), 360.0f);
        const float angle = glm::radians(_Angle);
        const Vec3 around =
            Vec3(std::cos(angle) * XRotateSpeed, std::sin(angle) * YRotateSpeed, std::sin(angle) * ZRotateSpeed);
        RevolutionSelf->SetPosition(RevolutionTarget->Position() + Vec3(XDeviation, YDeviation, ZDeviation) +
                                    around * _radius);
    }
}

}  // namespace fendrake::Volleron
