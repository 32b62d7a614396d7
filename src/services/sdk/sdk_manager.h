#pragma once

#include "services/sdk/sdk_base.h"

/// Keeps the bridge to the platform's SDK, and takes it from initialisation to login.
namespace Zanvo::SDKManager {

/// Created on first use, as a plain SDKBase on the hidden object "SDKManager".
Ref<SDKBase> Instance();
/// Puts another bridge in its place, and starts that.
void Attach(SDKBase& sdk);
void LoginCallBack(bool result);

}  // namespace Zanvo::SDKManager
