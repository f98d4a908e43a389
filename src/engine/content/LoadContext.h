#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;
class Content;

// Broken content: the message names the file and the JSON path.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state of reading one content file: where in the JSON we are (for messages), the local ids
// defined so far, and the references to resolve once the whole file is read.
class LoadContext {
public:
    LoadContext(Content& content, std::string file) : content_(content), file_(std::move(file)) {}

    Content& GetContent() { return content_; }
    const std::string& File() const { return file_; }

    void Push(std::string key) { path_.push_back(std::move(key)); }
    void Push(size_t index) { path_.push_back(std::to_string(index)); }
    void Pop() { path_.pop_back(); }
    // The JSON pointer of the value being read, like "/objects/0/components/1/speed".
    std::string Pointer() const;
    [[noreturn]] void Fail(const std::string& message) const;

    void DefineId(const std::string& id, Object* obj);
    Object* FindId(const std::string& id) const;

    // Reads a reference ({"$ref"}, {"$asset"}, {"$template"} or null). `accept` stores the target
    // when it is of the wanted type and returns false otherwise. Local references wait until
    // ResolveDeferred; assets and templates are loaded at once.
    void ReadReference(const Json& value, std::function<bool(Object*)> accept, const char* wanted);
    void ResolveDeferred();
    // Runs `fn` once the deferred references are resolved (at once when there are none waiting):
    // for values built from fields that hold such references.
    void AfterResolve(std::function<void()> fn);

    // Objects outside a copied tree, referenced by index ({"$ptr": n}) while copying.
    std::vector<Object*>* external = nullptr;
    // Allows local references ($ref); assets have none.
    bool allowLocalRefs = true;

private:
    struct Pending {
        std::string id;
        std::function<bool(Object*)> accept;
        std::string wanted;
        std::string pointer;
    };
    bool Offer(Object* target, const std::function<bool(Object*)>& accept);

    Content& content_;
    std::string file_;
    std::vector<std::string> path_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> afterResolve_;
};

// Keeps the JSON path in step with the reader.
class PathGuard {
public:
    PathGuard(LoadContext& ctx, std::string key) : ctx_(ctx) { ctx_.Push(std::move(key)); }
    PathGuard(LoadContext& ctx, size_t index) : ctx_(ctx) { ctx_.Push(index); }
    ~PathGuard() { ctx_.Pop(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    LoadContext& ctx_;
};

// The state of writing objects back to JSON (for copies): ids of the objects inside the copied
// tree and the table of objects outside it.
class SaveContext {
public:
    std::unordered_map<const Object*, std::string> localIds;
    std::vector<Object*> external;
    Json Reference(const Object* target);
};

}  // namespace engine
