#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TextRenderer;

/// A screen's title bar: shows the title it is given in its text.
class Header final : public Component {
public:
    static void describe(Schema<Header>& s);

    const std::string& title() const { return title_; }
    void setTitle(std::string value);
    /// Shows the stored title again.
    void updateHeader();

    Ref<TextRenderer> headerTitle;

private:
    void onCreate() override { updateHeader(); }

    std::string title_;
};

}  // namespace zarn
