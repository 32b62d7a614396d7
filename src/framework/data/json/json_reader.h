#pragma once

#include "framework/data/json/json.h"

namespace Zanvo {

/// What a real number within the range of a float is read as.
enum class JsonPrecision { Single, Double };

/// The first value of the text, of any kind. Throws JsonException.
JToken ReadJson(std::string_view json, JsonPrecision precision);

}  // namespace Zanvo
