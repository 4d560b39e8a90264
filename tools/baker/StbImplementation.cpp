// The one place where the single-header rectangle packer is compiled.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
