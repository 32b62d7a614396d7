#pragma once

#include <string>
#include <string_view>

namespace Zanvo::Nrbf {

/// A recorded type name as the type alone: `TriggerValue`1[[System.Int64, mscorlib, Version=4.0.0.0]], Game` reads as
/// `TriggerValue`1[System.Int64]`. The assembly that another writer names for a class, or for any argument of a generic
/// one, says where that writer found the type, not which type it is.
std::string WithoutAssemblies(std::string_view recorded);

}  // namespace Zanvo::Nrbf
