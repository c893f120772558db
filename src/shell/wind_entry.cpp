/*
 * Picks the version text: 9.3К for heading and speed, else 9.3.
 */
#include "shell/wind_entry.h"

const char* VersionTextUtf8(WindEntry windEntry) {
  return windEntry == WindEntry::kHeadingAndSpeed ? "Версия 9.3К" : "Версия 9.3";
}
