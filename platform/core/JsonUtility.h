#pragma once
// The engine's JSON object serializer. A record lists its fields once, in file order:
//   template <class Self, class Visit> static void VisitFields(Self& self, Visit& visit) {
//     visit("name", self.name); ... }
// and that one list serves writing and reading. Members missing from a text keep the record's own
// values, unknown members are ignored, and a wrong value fails the read naming the field (or, in a
// repairing read, keeps that field's own value and is listed).
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/JsonError.h"
#include "platform/core/JsonSyntax.h"
#include "platform/core/Ref.h"
#include "platform/core/Text.h"

namespace Engine {

using Json = nlohmann::ordered_json;

namespace JsonDetail {

struct FieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A shared pointer to a const object names a loaded asset; a Ref names a registered template object.
template <class T>
struct IsAssetReference : std::false_type {};
template <class T>
struct IsAssetReference<std::shared_ptr<const T>> : std::true_type {};
template <class T>
struct IsAssetReference<Ref<T>> : std::true_type {};

template <class>
inline constexpr bool unsupported = false;

// What a repairing read could not read, one line per field ("field 'a.b': expected an integer").
using Repairs = std::vector<std::string>;

inline std::string FieldPath(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

inline std::string FieldMessage(const std::string& path, std::string_view problem) {
  return path.empty() ? std::string(problem) : "field '" + path + "': " + std::string(problem);
}

[[noreturn]] inline void Fail(const std::string& path, std::string_view problem) {
  throw JsonError(FieldMessage(path, problem));
}

}  // namespace JsonDetail

template <class T>
concept JsonRecord = requires(T& value, JsonDetail::FieldProbe& probe) {
  std::remove_const_t<T>::VisitFields(value, probe);
};

// Dictionaries fill their serialised lists before a write and rebuild themselves after a read.
template <class T>
concept HasBeforeSerialize = requires(T& value) { value.OnBeforeSerialize(); };
template <class T>
concept HasAfterDeserialize = requires(T& value) { value.OnAfterDeserialize(); };

class JsonWriter {
 public:
  // Not const: writing runs the before-write step of every dictionary met on the way.
  template <class T>
  static Json ToValue(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
      return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      // Through the shortest text, so 0.995f is written as 0.995 and not as its double expansion.
      return Json(std::strtod(ToText(value).c_str(), nullptr));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Json(value);
    } else if constexpr (JsonDetail::IsVector<T>::value) {
      Json array = Json::array();
      for (auto& element : value) array.push_back(ToValue(element));
      return array;
    } else if constexpr (JsonRecord<T>) {
      if constexpr (HasBeforeSerialize<T>) value.OnBeforeSerialize();
      JsonWriter writer;
      T::VisitFields(value, writer);
      return std::move(writer.object_);
    } else {
      static_assert(JsonDetail::unsupported<T>, "this field type cannot be written as JSON");
    }
  }

  template <class T>
  void operator()(const char* name, T& field) {
    object_[name] = ToValue(field);
  }

 private:
  Json object_ = Json::object();
};

// Resolver is the asset database when the record holds references to other assets; void otherwise.
template <class Resolver = void>
class JsonReader {
 public:
  // repairs: null for a strict read.
  JsonReader(const Json& object, std::string path, Resolver* resolver, JsonDetail::Repairs* repairs = nullptr)
      : object_(object), path_(std::move(path)), resolver_(resolver), repairs_(repairs) {}

  template <class T>
  void operator()(const char* name, T& field) {
    const auto member = object_.find(name);
    if (member == object_.end() || member->is_null()) return;
    ReadOrKeep(*member, field, JsonDetail::FieldPath(path_, name), resolver_, repairs_);
  }

  // Without repairs, Read. With them, a value that cannot be read leaves out as it was and is
  // listed; a record whose own rule fails after its fields were read still fails the whole read.
  template <class T>
  static void ReadOrKeep(const Json& json, T& out, const std::string& path, Resolver* resolver,
                         JsonDetail::Repairs* repairs) {
    if (!repairs) {
      Read(json, out, path, resolver, nullptr);
      return;
    }
    T kept = out;
    try {
      Read(json, out, path, resolver, repairs);
    } catch (const JsonStructureError&) {
      throw;
    } catch (const JsonError& error) {
      out = std::move(kept);
      repairs->push_back(error.what());
    }
  }

  template <class T>
  static void Read(const Json& json, T& out, const std::string& path, Resolver* resolver,
                   JsonDetail::Repairs* repairs = nullptr) {
    using JsonDetail::Fail;
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) Fail(path, "expected true or false");
      out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      Read(json, raw, path, resolver);
      out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
      static_assert(std::is_signed_v<T>, "saved integers are signed");
      if (!json.is_number_integer()) Fail(path, "expected an integer");
      const bool fits = json.is_number_unsigned()
                            ? json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : json.get<int64_t>() >= std::numeric_limits<T>::min() &&
                                  json.get<int64_t>() <= std::numeric_limits<T>::max();
      if (!fits) Fail(path, "integer out of range");
      out = static_cast<T>(json.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) Fail(path, "expected a number");
      out = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) Fail(path, "expected a string");
      out = json.get<std::string>();
    } else if constexpr (JsonDetail::IsVector<T>::value) {
      if (!json.is_array()) Fail(path, "expected an array");
      out.clear();
      for (size_t i = 0; i < json.size(); ++i) {
        // A repaired element keeps its place: the inventory's counts pair with its keys by position.
        typename T::value_type element{};
        ReadOrKeep(json[i], element, path + "[" + std::to_string(i) + "]", resolver, repairs);
        out.push_back(std::move(element));
      }
    } else if constexpr (JsonDetail::IsAssetReference<T>::value) {
      if constexpr (std::is_void_v<Resolver>) {
        static_assert(JsonDetail::unsupported<T>, "asset references are read through the asset database");
      } else {
        if (!json.is_string()) Fail(path, "expected the name of an asset");
        resolver->Resolve(json.get<std::string>(), out, path);
      }
    } else if constexpr (JsonRecord<T>) {
      if (!json.is_object()) Fail(path, "expected an object");
      JsonReader reader(json, path, resolver, repairs);
      T::VisitFields(out, reader);
      if constexpr (HasAfterDeserialize<T>) {
        try {
          out.OnAfterDeserialize();
        } catch (const JsonError& error) {
          throw JsonStructureError(error.what());
        } catch (const std::exception& error) {
          throw JsonStructureError(JsonDetail::FieldMessage(path, error.what()));
        }
      }
    } else {
      static_assert(JsonDetail::unsupported<T>, "this field type cannot be read from JSON");
    }
  }

 private:
  const Json& object_;
  std::string path_;
  Resolver* resolver_;
  JsonDetail::Repairs* repairs_;
};

class JsonUtility {
 public:
  // Real records nest a few levels; a file far deeper or larger is broken or hostile, and walking
  // it (writing it back, copying it) would run out of stack or memory.
  static constexpr int MaxDepth = 100;
  static constexpr size_t MaxTextBytes = size_t{16} << 20;

  // One line, no indentation, members in field order.
  template <class T>
  static std::string ToJson(T& record) {
    return JsonWriter::ToValue(record).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  // Throws JsonError for invalid JSON, a value of the wrong kind, or a failed after-read step.
  // Refuses texts beyond MaxTextBytes or MaxDepth before building them.
  static Json Parse(std::string_view text) {
    if (text.size() > MaxTextBytes) {
      throw JsonError("invalid JSON: " + std::to_string(text.size()) + " bytes, more than the " +
                      std::to_string(MaxTextBytes) + " a text may hold");
    }
    const Json::parser_callback_t depthCheck = [](int depth, Json::parse_event_t event, Json&) {
      const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
      if (opens && depth >= MaxDepth) throw JsonError("invalid JSON: nested more than " + std::to_string(MaxDepth) + " levels deep");
      return true;
    };
    try {
      return Json::parse(text, depthCheck);
    } catch (const Json::parse_error& error) {
      throw JsonError(JsonSyntax::Describe(text, error.byte, error.what()),
                      JsonSyntax::PositionAt(text, error.byte > 0 ? error.byte - 1 : 0));
    } catch (const Json::exception& error) {
      throw JsonError(JsonSyntax::Describe(error.what()));
    }
  }

  // A whole file; one larger than MaxTextBytes is refused unread (IoError).
  static Json ParseFile(const std::string& path) { return Parse(Files::ReadAllText(path, MaxTextBytes)); }

  template <class T>
  static void FromJsonOverwrite(std::string_view text, T& record) {
    ReadRecord<void>(Parse(text), record, nullptr);
  }

  template <class T>
  static T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }

  template <class Resolver, class T>
  static void ReadRecord(const Json& json, T& record, Resolver* resolver) {
    static_assert(JsonRecord<T>, "only records are read from a JSON object");
    JsonReader<Resolver>::Read(json, record, "", resolver);
  }

  // A value that cannot be read keeps the record's own and is listed in repairs, so one bad field
  // does not cost the rest. Still throws JsonError when the text is not an object or a record's own
  // rule fails (JsonStructureError).
  template <class T>
  static void ReadRecordRepairing(const Json& json, T& record, JsonDetail::Repairs& repairs) {
    static_assert(JsonRecord<T>, "only records are read from a JSON object");
    JsonReader<void>::Read(json, record, "", nullptr, &repairs);
  }

};

}  // namespace Engine
