#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarn {

class Object;
class Assets;

/// What a field's parser may ask of the content loader while a file is read: where it is (for errors),
/// which object owns the field, how to find assets, and a way to resolve a handle once the whole tree exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;

    /// Records a located error ("file:line: message"); loading fails at the end of the file.
    virtual void error(std::string message) = 0;
    /// The object whose element is being read; handle paths are relative to it.
    virtual Object& owner() = 0;
    virtual Assets& assets() = 0;
    /// Resolves an object path once the tree is built: "Child/Grandchild" below the owner, "." the owner,
    /// ".." its parent, "../Sibling", "/Root/Child" from the root of the file. A path that finds nothing is
    /// an error; `resolved` receives the object.
    virtual void resolveLater(std::string path, std::function<void(Object&)> resolved) = 0;
};

}  // namespace zarn
