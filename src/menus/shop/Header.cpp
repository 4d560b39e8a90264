/*
 * Stores the title apart from the text that shows it, so a title set while headerTitle is empty is
 * kept for the next updateHeader.
 */
#include "menus/shop/Header.h"

#include "platform/render/TextRenderer.h"

namespace zarn {

void Header::describe(Schema<Header>& s) {
    s.field("headerTitle", &Header::headerTitle).field("title", &Header::title_);
    s.method("updateHeader", &Header::updateHeader);
}

void Header::setTitle(std::string value) {
    title_ = std::move(value);
    updateHeader();
}

void Header::updateHeader() {
    if (TextRenderer* text = headerTitle.tryGet()) text->text = title_;
}

}  // namespace zarn
