// Host registry look-ups of the rigorous exchanger programs.
#pragma once

#include <cstddef>

// The installed plate-fin program's version text (cut to `size`); nonzero
// when found.
int KvRegGetPLFXCurVer(char* version, std::size_t size);
// The install folder of an RGDX program ("SHTX", "PLFX"), cut to `size`;
// nonzero when found.
int KvRegGetRGDXAPPPath(const char* program, char* folder, std::size_t size);
// The clipboard folder handed to the RGDX launcher, cut to `size`; nonzero
// when the installation names one. Never taken from a project document.
int KvRegGetRGDXClipboardDir(char* folder, std::size_t size);
// Nonzero when `card_db` is the card-address database's path and the
// project defines its own layout there that the installation does not let
// stand: the installation's layout is used instead.
int KvRegRGDXCardLayoutIgnored(const char* card_db);
