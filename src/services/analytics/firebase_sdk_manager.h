#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

class FirebaseApp;

/// Starts Firebase. Until it has, events reach neither that nor the attribution service.
class FireBaseSDKManager : public Component {
public:
    static Ref<FireBaseSDKManager> Instance();

    /// Empty while the service is not available.
    std::shared_ptr<FirebaseApp> app;

private:
    void OnCreate() override;
    void OnDependenciesChecked(int status);
};

}  // namespace Zanvo
