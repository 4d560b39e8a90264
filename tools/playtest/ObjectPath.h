#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn {
class Object;
class World;
}  // namespace zarn

namespace zarn::playtest {

/// How a script names an object: its name or the end of its path ("PauseDialog", "GUI/PauseDialog"), or
/// "tag:Hero". Each part may leave out a trailing "(Clone)". Of several matches in the live scenes (the active
/// scene first, then the kept one, parents before children in file order), the first active one wins, else
/// the first inactive one. Templates are never matched.
class ObjectPath {
public:
    /// Throws ScriptError for an empty name, an empty part ("A//B") or an empty tag.
    explicit ObjectPath(std::string_view text);

    bool matches(const Object& object) const;
    /// The best match, or null.
    Object* find(World& world) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string tag_;                 ///< Set for "tag:NAME".
    std::vector<std::string> parts_;  ///< Otherwise the names, outermost first.
};

}  // namespace zarn::playtest
