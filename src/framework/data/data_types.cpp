#include "framework/data/data_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/data/debug/debug_tools.h"
#include "framework/data/debug/debugger.h"
#include "framework/data/local/localization_samples.h"
#include "framework/data/local/localized_components.h"

namespace Zanvo {

void RegisterDataTypes(TypeRegistry& registry) {
    using namespace Local;
    registry.Add<LocalizedText, LocalizedTextComplex, LocalizedImage, LocalizedTransform, LocalizedTextDic>();
    registry.Add<Example::LocalizationTest, Example::SwitchLanTestBtn>();
    registry.Add<Debugger, ShowFPS, TimeShift, LowPerformace>();
}

}  // namespace Zanvo
