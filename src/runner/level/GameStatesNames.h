#pragma once

#include "core/state/Model.h"
#include "platform/scene/EnumNames.h"

namespace zarn {

/// The names under which level templates write their mode.
template <>
inline const EnumNames<Model::GameStates> enumNames<Model::GameStates>{
    {"State_Standard", Model::GameStates::State_Standard}, {"State_VS", Model::GameStates::State_VS},
    {"State_Chase", Model::GameStates::State_Chase},       {"State_Escape", Model::GameStates::State_Escape},
    {"State_Inactive", Model::GameStates::State_Inactive}, {"State_Endless", Model::GameStates::State_Endless}};

}  // namespace zarn
