#pragma once

#include <string>

namespace engine {

/// The file of the fallback font, which has both Latin and Chinese characters. Throws when it is not installed.
std::string FallbackFontFile();

}  // namespace engine
