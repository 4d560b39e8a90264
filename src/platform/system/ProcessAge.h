#pragma once

namespace zarn {

/// How long this process has been running, counted from its exec as the kernel recorded it, so the loading of
/// its libraries is included. Linux keeps that moment in scheduler ticks (a hundredth of a second); elsewhere,
/// or when it cannot be read, -1.
double processAgeSeconds();

/// The wall clock now, in seconds since 1970, for matching a moment in this process with one measured outside.
double wallClockSeconds();

}  // namespace zarn
