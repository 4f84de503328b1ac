/*
 * Finds every node of a scene document and can produce the same document with one of them removed.
 * A node is identified by the child indexes that lead to it from the root, so a path from the
 * listing can be handed to withoutNode together with the same JSON text.
 */
#include "SceneDocumentEditing.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <stdexcept>

namespace deepfin_robustness {
namespace {

rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    // The order matters: HasMember may be called only on an object. The callers then use "root"
    // without checking again.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("root"))
        throw std::invalid_argument("not a scene document");
    return document;
}

bool hasChildren(const rapidjson::Value& node) {
    return node.HasMember("children") && node["children"].IsArray();
}

// Collects the node's own name, then those below it in document order; repeated names are kept.
void collectNames(const rapidjson::Value& node, std::vector<std::string>& names) {
    if (node.HasMember("name") && node["name"].IsString())
        names.emplace_back(node["name"].GetString());
    if (hasChildren(node))
        for (const rapidjson::Value& child : node["children"].GetArray())
            collectNames(child, names);
}

// path is one shared scratch list, pushed and popped around each child, and every entry takes its
// own copy. The root gets {}, and the first child of its second child gets {1, 0}.
void listFrom(const rapidjson::Value& node, std::vector<size_t>& path, std::vector<DocumentNode>& out) {
    DocumentNode entry{path, {}};
    collectNames(node, entry.subtreeNames);
    out.push_back(std::move(entry));
    if (!hasChildren(node))
        return;
    const auto children = node["children"].GetArray();
    for (size_t i = 0; i < children.Size(); ++i) {
        path.push_back(i);
        listFrom(children[static_cast<rapidjson::SizeType>(i)], path, out);
        path.pop_back();
    }
}

}  // namespace

std::vector<DocumentNode> listDocumentNodes(const std::string& json) {
    const rapidjson::Document document = parse(json);
    std::vector<DocumentNode> nodes;
    std::vector<size_t> path;
    listFrom(document["root"], path, nodes);
    return nodes;
}

std::string withoutNode(const std::string& json, const std::vector<size_t>& path) {
    rapidjson::Document document = parse(json);
    auto& allocator = document.GetAllocator();
    // The root has no parent to be erased from, so it is replaced by a bare node and the document
    // keeps its required "root".
    if (path.empty()) {
        rapidjson::Value emptyRoot(rapidjson::kObjectType);
        emptyRoot.AddMember("kind", "node", allocator);
        document["root"] = emptyRoot;
    } else {
        rapidjson::Value* parent = &document["root"];
        // Stops one index early to reach the parent: {2, 0, 1} goes through child 2 and its child
        // 0, then erases child 1 there.
        for (size_t i = 0; i + 1 < path.size(); ++i)
            parent = &(*parent)["children"][static_cast<rapidjson::SizeType>(path[i])];
        rapidjson::Value& children = (*parent)["children"];
        // Later siblings move down by one, so paths listed before may not fit the returned text.
        children.Erase(children.Begin() + static_cast<std::ptrdiff_t>(path.back()));
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

}  // namespace deepfin_robustness
