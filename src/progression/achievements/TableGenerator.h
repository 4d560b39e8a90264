#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The base of a table whose rows, copies of `app` carrying a T, stand under this object from local y
/// `zeroPosition` downwards, `distance` apart. A subclass builds them in tableGenerator.
template <class T>
class TableGenerator : public Component {
public:
    template <class Derived>
    static void describeTable(Schema<Derived>& s) {
        s.field("zeroPosition", &Derived::zeroPosition)
            .field("distance", &Derived::distance)
            .field("app", &Derived::app);
    }

    /// Builds the rows afresh.
    virtual void tableGenerator() {}
    /// Takes the first and the last child as `firstRow` and `lastRow` (rows on their way out do not count).
    void assingChild() {
        firstRow = lastRow = Ref<Object>();
        for (const auto& row : object().children()) {
            if (row->destroyed()) continue;
            if (!firstRow) firstRow = row->self();
            lastRow = row->self();
        }
    }

    float zeroPosition = 3.5f;  ///< local y of the first row
    float distance = 2.5f;      ///< row pitch
    Ref<Object> firstRow;
    Ref<Object> lastRow;
    TemplateRef app;  ///< the row template
};

}  // namespace zarn
