/*
 * Answers each request with success inside the call itself, so events and callbacks have run
 * before it returns; Show raises no closing event.
 */
#include "services/ads/ad_editor.h"

namespace Zanvo {

void ADEditorSourceBase::Init(const std::string& /*unitId*/) {
    IsInited = true;
    OnInited(true);
}

void ADEditorSourceBase::Load(ADCallback onDone) {
    OnLoaded(true);
    onDone(true);
}

void ADEditorSourceBase::Show(ADCallback onDone) {
    OnShowed();
    onDone(true);
    OnResult(true);
}

}  // namespace Zanvo
