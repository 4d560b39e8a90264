/*
 * Places the counter rows and fills in their numbers, with ItemsLeftList::layOut doing the work
 * for both list components. ItemsLeftList passes its own object, while ItemsListGenerator looks
 * the list up by name. The counts are read from CaveManager during start, so they have to be
 * copied there before that.
 */
#include "cave/lists/ItemsLeftList.h"

#include <string>

#include "cave/catalogue/CaveManager.h"
#include "cave/lists/RowParts.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// The counters' first entry in the cave manager's counts.
constexpr size_t firstCount = 2;
constexpr size_t counterCount = 3;

}  // namespace

void RowLeftViewItems::describe(Schema<RowLeftViewItems>& s) {
    s.field("MultiplierText", &RowLeftViewItems::MultiplierText);
}

void RowLeftViewItems::onCreate() { MultiplierObject = rowPart<TextRenderer>(object(), "CanvasText/Counter"); }

// Without a Counter text the number is still stored in MultiplierText.
void RowLeftViewItems::show(int count) {
    MultiplierText = count;
    if (TextRenderer* counter = MultiplierObject.tryGet()) counter->text = std::to_string(count);
}

void ItemsLeftList::describe(Schema<ItemsLeftList>& s) {
    s.field("startYLeftRow", &ItemsLeftList::startYLeftRow)
        .field("itemsLeftRowYDiferrence", &ItemsLeftList::itemsLeftRowYDiferrence);
}

// With top 2 and step 1 the rows land at 2, 1 and 0 and show entries 2, 3 and 4 of the counts. A
// list with fewer children stops early.
void ItemsLeftList::layOut(Object& list, float top, float step) {
    for (size_t k = 0; k < counterCount && k < list.children().size(); ++k) {
        Object& row = *list.children()[k];
        row.transform().setLocalPosition({0.0f, top - static_cast<float>(k) * step, row.transform().localPosition().z});
        if (auto* counter = row.get<RowLeftViewItems>()) counter->show(CaveManager::itemsListCount[k + firstCount]);
    }
}

void ItemsListGenerator::describe(Schema<ItemsListGenerator>& s) {
    s.field("startYLeftRow", &ItemsListGenerator::startYLeftRow)
        .field("itemsLeftRowYDiferrence", &ItemsListGenerator::itemsLeftRowYDiferrence);
}

void ItemsListGenerator::onStart() {
    if (Object* list = world().find(ItemsLeftList::objectName))
        ItemsLeftList::layOut(*list, startYLeftRow, itemsLeftRowYDiferrence);
}

}  // namespace zarn
