#pragma once

namespace eng {

class Prefs;

// The stored setting for calm motion: 1 asks for it, anything else (or none) leaves the full motion.
inline constexpr char kReducedMotionKey[] = "ReducedMotion";

// Whether the system itself asks for reduced motion: the browser's prefers-reduced-motion in the
// browser build (SystemMotionBrowser.cpp); the desktop reports no such preference.
bool SystemPrefersReducedMotion();

// Calm motion is on: the stored setting or the system asks for it. Bursts of particles, hops,
// wags and attention pulses give way to nothing; every timing of play stays as it is.
bool ReducedMotion(const Prefs& prefs);

}  // namespace eng
