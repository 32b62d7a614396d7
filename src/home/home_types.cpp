#include "home/home_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/loading/loading_view.h"

namespace fendrake {

void RegisterHomeTypes(TypeRegistry& registry) {
    registry.Add<LoadingView>();
}

}  // namespace fendrake
