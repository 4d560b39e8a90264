#pragma once

namespace zarn {

/// The shared libraries in the process, and keeping them there.
///
/// SDL loads the graphics driver (on Linux, Mesa and the LLVM it compiles shaders with) when a renderer is made and
/// unloads it when the window closes. What the driver keeps for the whole run then loses its owners, and the leak
/// checker reports it against code that is no longer there, where it cannot be told from our own leaks; the next
/// window loads the driver all over again. Keeping the libraries loaded for the life of the process avoids both.
class LoadedLibraries {
public:
    /// Marks every shared library loaded now so that it stays loaded until the process ends. Libraries the program
    /// was linked with stay anyway; this holds those loaded since, such as the graphics driver.
    static void keep();
};

}  // namespace zarn
