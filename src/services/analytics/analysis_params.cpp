/*
 * Converts a flat list of alternating names and values into an ordered map, and such a map into
 * plain texts.
 */
#include "services/analytics/analysis_params.h"

#include "services/analytics/analysis_debug.h"

namespace Zanvo {

AnalysisParams AnalysisUtil::ParamToDic(std::span<const AnalysisValue> args) {
    if (args.size() % 2 != 0) {
        AnalysisDebug::Error("Param should be pair!");
    }
    AnalysisParams params;
    // `index` points at the value. Five arguments give the pairs (0, 1) and (2, 3), and an empty
    // list gives an empty map.
    for (std::size_t index = 1; index < args.size(); index += 2) {
        params.try_emplace(args[index - 1].ToString(), args[index]);
    }
    return params;
}

AnalysisTexts AnalysisUtil::ToTexts(const AnalysisParams& params) {
    AnalysisTexts texts;
    for (const auto& [name, value] : params) {
        texts[name] = value.ToString();
    }
    return texts;
}

}  // namespace Zanvo
