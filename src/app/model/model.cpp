/*
 * Owns the models of the saved game and finds them by class. modelList holds the objects and is
 * what gets saved, while dic points into it for lookup, so the two must change together. After a
 * load, OnDeSerialized rebuilds dic from the list.
 */
#include "app/model/model.h"

#include "app/app_hooks.h"
#include "app/reflection/type_extend.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace fendrake {

RoutineHandle Base::StartRoutine(Routine routine) {
    const Ref<Component> host = AppHooks::Current().routineHost;
    return host ? host->StartRoutine(std::move(routine)) : StartDetached(std::move(routine));
}

void ModelManager::Describe(Type<ModelManager>& type) {
    type.SavedAs("ModelManager");
    type.Extends<SingletonBase>().Saved("Version", &ModelManager::Version).Saved("modelList", &ModelManager::modelList);
    type.Saved("models", &ModelManager::models, /*deprecated=*/true);
}

Model& ModelManager::GetModel(const ClassType& type) {
    if (!dic.contains(&type)) {
        SetModel(std::static_pointer_cast<Model>(type.CreateShared()));
    }
    return *dic.at(&type);
}

void ModelManager::SetModel(std::shared_ptr<Model> model) {
    // Claims the class before the list is touched, so a duplicate throws and leaves modelList as
    // it was.
    if (const ClassType& type = ClassOf(*model); !dic.try_emplace(&type, model.get()).second) {
        throw std::logic_error(fmt::format("there is a {} already", type.name));
    }
    modelList.push_back(std::move(model));
}

void ModelManager::CreatModels() {
    ClearAllModel();
    for (const ClassType* type : TypeExtend::GetSubTypes<Model>()) {
        GetModel(*type);
    }
}

void ModelManager::ClearAllModel() {
    dic.clear();
    modelList.clear();
}

void ModelManager::Init() {
    // Replaces the version that a load brought in, so whoever needs the save's own version must
    // read it first.
    Version = Platform::Current().version;
}

void ModelManager::OnDeSerialized() {
    // Emptied because SetModel appends each model again.
    std::vector<std::shared_ptr<Model>> loaded = std::exchange(modelList, {});
    if (loaded.empty()) {
        // Older saves fill models instead, which counts only when modelList came in empty.
        std::ranges::copy(models | std::views::values, std::back_inserter(loaded));
    }
    models.clear();
    for (const std::shared_ptr<Model>& model : loaded) {
        SetModel(model);
    }
    // Waits until every model is set: a hook that asked for one not yet in dic would get a fresh
    // one, and setting the saved one would then throw. It walks loaded because GetModel may append
    // to modelList meanwhile.
    for (const std::shared_ptr<Model>& model : loaded) {
        model->OnDeSerialized();
    }
    // A text key without arguments, raised after the last model's own hook.
    Dispatch("OnModelDeSerialized");
    Log::Info("Model data version:{}", Version);
}

}  // namespace fendrake
