#include "platform/render/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace zarn {

void LoadedLibraries::keep() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The program itself has no name; the kernel's virtual library cannot be opened and is skipped below.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Opened again after the walk, which holds the loader's lock. NOLOAD opens only what is loaded already and
    // NODELETE keeps it loaded past every dlclose; the handles are never closed.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace zarn
