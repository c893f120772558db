#pragma once
// How the wind is entered: the one difference between the two programs.
// perfcalc takes the runway heading and the wind's direction and speed and
// resolves them into components; perfcalc_wc takes the components.
enum class WindEntry { kHeadingAndSpeed, kComponents };

// The version text of the main menu.
const char* VersionTextUtf8(WindEntry windEntry);
