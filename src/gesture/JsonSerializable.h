#pragma once

#include <memory>
#include <rapidjson/document.h>

namespace com::kolta {

// An object that can be read from one parsed JSON value and, where supported, written to one.
// Objects are destroyed through their own type, so the destructor is protected and not virtual.
class JsonSerializable {
public:
    // Fills the object from `node` (read only). Returns false when the node does not have the
    // expected shape; the object may then hold part of the data and should be discarded.
    virtual bool parseFromJsonNode(const rapidjson::Value& node) = 0;
    // A JSON document describing the object, or null when writing is not supported.
    virtual std::unique_ptr<rapidjson::Document> toJsonNode() const = 0;

protected:
    JsonSerializable() = default;
    JsonSerializable(const JsonSerializable&) = default;
    JsonSerializable& operator=(const JsonSerializable&) = default;
    ~JsonSerializable() = default;
};

}  // namespace com::kolta
