#include "engine/ui/layout.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
namespace {

/// Ends a quarrel between controllers that undo each other's work.
constexpr int kMostPasses = 8;
/// Sizes nearer than this are the same; a stretched rectangle's size is a rounded sum.
constexpr float kSizeTolerance = 0.01f;

class LayoutSystem : public Object {
public:
    LayoutSystem() { Engine::On(Phase::Layout, {this, &LayoutSystem::RunFrame}); }

    /// Sizes flow up and positions down, so this goes round until nobody has anything left to do. Parents come first
    /// in the list, and going backwards mostly settles it in one pass.
    void Settle(const std::vector<Ref<LayoutController>>& controllers) {
        for (int pass = 0, before = -1; pass < kMostPasses && before != workCount; ++pass) {
            before = workCount;
            // By index, since a controller may well switch others on or off.
            for (std::size_t index = controllers.size(); index-- > 0;) {
                LayoutController* controller = index < controllers.size() ? controllers[index].Get() : nullptr;
                workCount += controller && controller->IsEnabled() && controller->Refresh() ? 1 : 0;
            }
        }
    }

    Multicast<> onBegin;
    std::vector<Ref<LayoutController>> enabled;
    int workCount = 0;

private:
    void RunFrame() {
        onBegin();
        Settle(enabled);
    }
};

}  // namespace

void LayoutController::OnEnable() {
    PerEngine<LayoutSystem>().enabled.emplace_back(this);
}

void LayoutController::OnDisable() {
    std::erase(PerEngine<LayoutSystem>().enabled, this);
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Extends<LayoutController>().Field("fit", &ContentFitter::fit);
    type.Field("minSize", &ContentFitter::minSize).Field("maxSize", &ContentFitter::maxSize);
}

bool ContentFitter::Refresh() {
    const Ref<Measurable> content = GetComponent<Measurable>();
    if (!content) {
        return false;
    }
    const glm::bvec2 fitted{fit != Fit::Height, fit != Fit::Width};
    const Vec2 size = Owner().Size();
    const Vec2 around = Owner().Parent() ? Owner().Parent()->Size() : Vec2{};
    const Vec2 limit = glm::mix(maxSize, around + maxSize, glm::lessThan(maxSize, Vec2{}));
    Vec2 wanted = glm::max(content->PreferredSize(glm::mix(size, limit, fitted)), minSize);
    wanted = glm::mix(wanted, glm::min(wanted, limit), glm::greaterThan(limit, Vec2{}));
    wanted = glm::mix(size, wanted, fitted);
    if (glm::distance(wanted, size) < kSizeTolerance) {
        return false;
    }
    Owner().SetSize(wanted);
    return true;
}

void Layout::Rebuild(const SceneObject& object) {
    PerEngine<LayoutSystem>().Settle(object.GetComponentsInChildren<LayoutController>(Search::IncludeInactive));
}

Multicast<>& Layout::OnBegin() {
    return PerEngine<LayoutSystem>().onBegin;
}

int Layout::WorkCount() {
    return PerEngine<LayoutSystem>().workCount;
}

}  // namespace engine::ui
