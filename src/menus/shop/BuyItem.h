/*
 * Gives each kind of shop item a fixed number and a text name, so that content can refer to a kind
 * by name.
 */
#pragma once

#include "platform/scene/EnumNames.h"

namespace zarn {

/// The icon a single store row shows for its item.
enum class BUY_ITEM {
    MEAT = 0,
    IMMORTALITY = 1,
    LIFE = 2,
    POWER = 3,
    REBORN = 4,
    LEVEL = 5,
    MACHINE = 6,
    // The numbers are written out and 7 is left free, so a kind keeps its value when others are
    // added around it.
    ADDITIONALLIFE = 8,
    DOUBLE_JUMP = 9,
    SLOW_MOTION = 10,
    TOUGH_SKIN = 11,
};

// A new kind needs an entry here and a case in SingleStoreRow::setItemType; without the case its
// row falls back to the meat icon.
template <>
inline const EnumNames<BUY_ITEM> enumNames<BUY_ITEM>{{"MEAT", BUY_ITEM::MEAT},
                                                     {"IMMORTALITY", BUY_ITEM::IMMORTALITY},
                                                     {"LIFE", BUY_ITEM::LIFE},
                                                     {"POWER", BUY_ITEM::POWER},
                                                     {"REBORN", BUY_ITEM::REBORN},
                                                     {"LEVEL", BUY_ITEM::LEVEL},
                                                     {"MACHINE", BUY_ITEM::MACHINE},
                                                     {"ADDITIONALLIFE", BUY_ITEM::ADDITIONALLIFE},
                                                     {"DOUBLE_JUMP", BUY_ITEM::DOUBLE_JUMP},
                                                     {"SLOW_MOTION", BUY_ITEM::SLOW_MOTION},
                                                     {"TOUGH_SKIN", BUY_ITEM::TOUGH_SKIN}};

}  // namespace zarn
