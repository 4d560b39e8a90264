#include "vs/sweeps/Register.h"

namespace zarn {

void registerVsSweepsComponents() {}

}  // namespace zarn
