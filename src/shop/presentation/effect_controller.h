#pragma once

#include "app/scene/game_behaviour.h"
#include "app/windows/ui_window.h"

namespace fendrake {

/// On the root of a pooled effect: sorts it above what it is played on, starts it, and sends it back to its pool.
class EffectController : public Component, public IWindowEffect, public IDespawnHandler {
public:
    static void Describe(Type<EffectController>& type);

    void Play();
    /// Runs OnFinish first.
    void DeSpawn();
    /// Inside a canvas, counts sortingOrder from that canvas's own.
    void SortOrder();
    void SetLayer(int layer, int order);

    /// Seconds from Play to DeSpawn; with 0 or less, whoever played it returns it.
    float Duration = 1;
    /// Outside a canvas.
    int sortingLayer = 0;
    int sortingOrder = 1;
    /// Plays whenever it is enabled.
    bool isAutoPlay = false;
    Action OnFinish;

private:
    void OnEnable() override;
    void OnWindowSorted(int /*sortingLayer*/) override { SortOrder(); }
    void OnDespawn() override { CancelInvoke(); }
};

}  // namespace fendrake
