#include "engine/core/type_name.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_util.h"
#include "framework/data/json/json_writer.h"

namespace Zanvo::JsonUtil {
namespace {

using Kind = ValueType::Kind;

/// Pointers can form a ring, which JSON cannot hold.
constexpr int kMaxPointerDepth = 100;

template <class... Types>
bool IsOneOf(const ValueType& type) {
    return ((type.id == typeid(Types)) || ...);
}

std::vector<FieldInfo> MappedFields(const ClassType& type) {
    std::vector<FieldInfo> fields = type.fields;
    std::ranges::copy_if(type.saved, std::back_inserter(fields),
                         [&](const FieldInfo& saved) { return !type.FindField(saved.name); });
    return fields;
}

class ObjectWriter {
public:
    const std::string& Text() const { return writer.ToString(); }

    void Write(const ValueType& type, const void* value) {
        switch (type.kind) {
            case Kind::Scalar:
                return WriteScalar(type.As<ScalarType>(), value);
            case Kind::Class:
                return WriteFields(type.As<ClassType>(), value);
            case Kind::Pointer:
                return WritePointee(type.As<PointerType>().Get(value));
            case Kind::List:
                return WriteList(type.As<ListType>(), value);
            case Kind::Map:
                return WriteMap(type.As<MapType>(), value);
            case Kind::Optional:
                return WriteOptional(type.As<OptionalType>(), value);
            case Kind::Reference:
            case Kind::Event:
                return writer.WriteNull();
        }
    }

private:
    void WriteScalar(const ScalarType& type, const void* value) {
        const std::string text = type.Format(value);
        if (type.Enumerators()) {
            writer.Write(*static_cast<const int*>(value));
        } else if (IsOneOf<bool, int, unsigned, std::int64_t>(type) ||
                   (IsOneOf<float, double>(type) && std::isfinite(*ParseNumber<double>(text)))) {
            writer.WriteRaw(text);
        } else {
            writer.Write(text);
        }
    }

    void WriteFields(const ClassType& type, const void* instance) {
        writer.WriteObjectStart();
        for (const FieldInfo& field : MappedFields(type)) {
            if (!field.deprecated) {
                writer.WritePropertyName(field.name);
                Write(field.type(), field.In(instance));
            }
        }
        writer.WriteObjectEnd();
    }

    void WritePointee(const Object* object) {
        if (!object) {
            return writer.WriteNull();
        }
        ++pointerDepth;
        if (pointerDepth > kMaxPointerDepth) {
            throw JsonException("the objects are nested too deeply, or point at each other");
        }
        WriteFields(ClassOf(*object), AddressOf(*object));
        --pointerDepth;
    }

    void WriteList(const ListType& type, const void* list) {
        writer.WriteArrayStart();
        type.ForEach(list, [&](const void* item) { Write(type.Item(), item); });
        writer.WriteArrayEnd();
    }

    void WriteMap(const MapType& type, const void* map) {
        writer.WriteObjectStart();
        type.ForEach(map, [&](const void* key, const void* item) {
            writer.WritePropertyName(type.Key().As<ScalarType>().Format(key));
            Write(type.Item(), item);
        });
        writer.WriteObjectEnd();
    }

    void WriteOptional(const OptionalType& type, const void* optional) {
        const void* item = type.Get(optional);
        if (item) {
            Write(type.Item(), item);
        } else {
            writer.WriteNull();
        }
    }

    JsonWriter writer;
    int pointerDepth = 0;
};

void Read(const JToken& token, const ValueType& type, void* value);

void ReadScalar(const JToken& token, const ValueType& type, void* value) {
    const std::string text = std::visit([](const auto& plain) { return fmt::to_string(plain); }, token.AsValue());
    if (!type.As<ScalarType>().Parse(text, value)) {
        throw JsonException(fmt::format("\"{}\" is no {}", text, ShortName(type.id)));
    }
}

void ReadFields(const JObject& object, const ClassType& type, void* instance) {
    for (const FieldInfo& field : MappedFields(type)) {
        Read(object[field.name], field.type(), field.In(instance));
    }
}

void ReadPointee(const JObject& object, const PointerType& type, void* pointer) {
    const std::shared_ptr<Object> target = type.Target().CreateShared();
    ReadFields(object, type.Target(), AddressOf(*target));
    type.Set(pointer, target);
}

void ReadList(const JArray& array, const ListType& type, void* list) {
    type.Clear(list);
    for (const JToken& element : array) {
        type.Append(list, [&](void* item) { Read(element, type.Item(), item); });
    }
}

void ReadMap(const JObject& object, const MapType& type, void* map) {
    type.Clear(map);
    for (const JToken& member : object) {
        type.Insert(map, [&](void* key, void* item) {
            ReadScalar(member.Name(), type.Key(), key);
            Read(member, type.Item(), item);
        });
    }
}

void ReadNull(const ValueType& type, void* value) {
    if (type.kind == Kind::Optional) {
        type.As<OptionalType>().Reset(value);
    } else if (type.kind == Kind::Pointer) {
        type.As<PointerType>().Set(value, nullptr);
    }
}

void Read(const JToken& token, const ValueType& type, void* value) {
    if (token.IsNull()) {
        ReadNull(type, value);
    }
    if (!token.IsValid()) {
        return;
    }
    switch (type.kind) {
        case Kind::Scalar:
            return ReadScalar(token, type, value);
        case Kind::Class:
            return ReadFields(token.AsObject(), type.As<ClassType>(), value);
        case Kind::Pointer:
            return ReadPointee(token.AsObject(), type.As<PointerType>(), value);
        case Kind::List:
            return ReadList(token.AsArray(), type.As<ListType>(), value);
        case Kind::Map:
            return ReadMap(token.AsObject(), type.As<MapType>(), value);
        case Kind::Optional:
            return Read(token, type.As<OptionalType>().Item(), type.As<OptionalType>().Emplace(value));
        case Kind::Reference:
        case Kind::Event:
            return;
    }
}

}  // namespace

std::string ToJson(const ValueType& type, const void* value) {
    ObjectWriter writer;
    writer.Write(type, value);
    return writer.Text();
}

void ToObject(std::string_view jsonString, const ValueType& type, void* value) {
    Read(ReadJson(jsonString, JsonPrecision::Double), type, value);
}

}  // namespace Zanvo::JsonUtil
