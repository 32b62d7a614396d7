/*
 * Maps identity strings to task sources, so that a lookup made before the object exists and its
 * later registration meet in the same entry. A ViewIdentity registers its owner in Start and takes
 * the entry out in OnDestroy.
 */
#include "app/scene/identity_manager.h"

namespace fendrake {

void Identity::Describe(engine::Type<Identity>& description) {
    description.Field("isGlobalID", &Identity::isGlobalID).Field("type", &Identity::type);
    description.Field("value", &Identity::value).Field("localID", &Identity::localID);
}

void IdentityManager::ReigsterIdentity(const std::string& identity, Ref<SceneObject> object) {
    TaskSource<Ref<SceneObject>>& source = datas[identity];
    // A finished source is replaced, so a later registration under the same name wins. A pending
    // one is kept, because tasks that Get has handed out are waiting on it.
    if (source.GetTask().IsDone()) {
        source = {};
    }
    source.SetResult(object);
}

Ref<SceneObject> IdentityManager::GetObj(const std::string& identity) {
    // Get inserts a pending entry for an unknown name, so even this query adds to the map.
    const Task<Ref<SceneObject>> task = Get(identity);
    return task.IsDone() ? task.Result() : Ref<SceneObject>();
}

void ViewIdentity::Describe(Type<ViewIdentity>& type) {
    type.Extends<Component>().Field("identity", &ViewIdentity::identity);
}

void ViewIdentity::Start() {
    IdentityManager::Instance().ReigsterIdentity(identity, Owner());
}

void ViewIdentity::OnDestroy() {
    // Another object may have taken the name over since; its entry must then stay.
    if (IdentityManager::Instance().GetObj(identity) == &Owner()) {
        IdentityManager::Instance().DereigsterIdentity(identity);
    }
}

}  // namespace fendrake
