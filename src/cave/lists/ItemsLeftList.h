#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TextRenderer;

/// One of the cave's three item counters: how many of a consumable the hero owns.
class RowLeftViewItems final : public Component {
public:
    static void describe(Schema<RowLeftViewItems>& s);

    /// Shows a count.
    void show(int count);

    int MultiplierText = 0;

private:
    void onCreate() override;

    Ref<TextRenderer> MultiplierObject;
};

/// The item counters on "ItemsLeftList": indestructibility, super attack and extra life, one under the other, each
/// showing the count the cave read when it woke. Tapping them leads to the shop, where they are sold.
class ItemsLeftList final : public Component {
public:
    static constexpr const char* objectName = "ItemsLeftList";

    static void describe(Schema<ItemsLeftList>& s);

    /// Places the counters under `list` and shows their counts.
    static void layOut(Object& list, float top, float step);

    float startYLeftRow = 2.0f;
    float itemsLeftRowYDiferrence = 1.0f;

private:
    void onStart() override { layOut(object(), startYLeftRow, itemsLeftRowYDiferrence); }
};

/// The same counters set up from elsewhere in the scene, for the object "ItemsLeftList".
class ItemsListGenerator final : public Component {
public:
    static void describe(Schema<ItemsListGenerator>& s);

    float startYLeftRow = 2.0f;
    float itemsLeftRowYDiferrence = 1.0f;

private:
    void onStart() override;
};

}  // namespace zarn
