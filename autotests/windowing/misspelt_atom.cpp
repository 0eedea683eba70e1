// Must not compile: an atom is named by a string of x11::kAtomNames, and
// this one is misspelt (see CMakeLists.txt).

#include "app/windowing/x11.h"

xcb_atom_t misspeltAtom()
{
    return velarin::x11::atom("_NET_FRAME_EXTENT");
}
