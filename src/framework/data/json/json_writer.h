#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"

namespace Zanvo {

/// Writes JSON text in plain ASCII, in the exact form that saved files have.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout = Layout::Compact) : layout(layout) {}

    void WriteObjectStart() { Open('{'); }
    void WritePropertyName(std::string_view name);
    void WriteObjectEnd() { Close('}'); }
    void WriteArrayStart() { Open('['); }
    void WriteArrayEnd() { Close(']'); }

    void WriteNull() { WriteRaw("null"); }
    void Write(bool value) { WriteRaw(value ? "true" : "false"); }
    void Write(int value) { WriteRaw(std::to_string(value)); }
    void Write(std::int64_t value) { WriteRaw(std::to_string(value)); }
    /// To 7 and 15 significant digits. JSON has no infinity or not-a-number; they are written as null.
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    /// A value that is JSON text already.
    void WriteRaw(std::string_view json);

    const std::string& ToString() const { return text; }

private:
    struct Level {
        bool isEmpty = true;
        std::size_t longestName = 0;
    };

    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    Layout layout;
    std::string text;
    std::vector<Level> levels;
    bool afterName = false;
};

}  // namespace Zanvo
