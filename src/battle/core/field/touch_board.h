#pragma once

#include "app/app.h"
#include "framework/core/runtime/scene_singleton.h"

namespace fendrake::Volleron {

/// The surface that the battle is played on. A finger down drives and fires the tank; lifting it slows time.
class TouchBoard : public Zanvo::SceneSingleton<TouchBoard> {
public:
    void Init();
    void Down();
    void Up();

    bool IsTouch = false;

private:
    void OnCreate() override;
    void Update() override;

    float _targetTimeScale = 1;
    float _touchedFixedDeltaTime = 0;
};

}  // namespace fendrake::Volleron
