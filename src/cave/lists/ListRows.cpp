/*
 * Shared building steps for the cave's lists: find the tagged container, then add the header and
 * the rows under it. A missing container is an error, not an empty list.
 */
#include "cave/lists/ListRows.h"

#include <string>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace zarn::ListRows {

Object& container(const char* tag) {
    Object* found = world().findWithTag(tag);
    if (!found) throw ContentError(std::string("the cave has no list container tagged ") + tag);
    return *found;
}

Object& add(Object& container, std::string_view templatePath, float y) {
    Object& row = instantiate(world().assets().requireTemplate(templatePath), &container);
    // The rows stand on the container's own x, wherever its closed panel waits.
    const glm::vec3 at = row.transform().position();
    // Both coordinates are world ones, so y ignores the container's own height; z stays as
    // instantiated.
    row.transform().setPosition(glm::vec3(container.transform().position().x, y, at.z));
    return row;
}

// The lists call this before adding rows, which puts the header ahead of them among the children.
Object& addHeader(Object& container, const char* title, float y) {
    Object& header = add(container, headerPath, y);
    if (Object* name = header.child("CanvasText/NameText"))
        if (auto* text = name->get<TextRenderer>()) text->text = title;
    return header;
}

}  // namespace zarn::ListRows
