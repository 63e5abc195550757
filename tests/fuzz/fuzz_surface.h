// What the view does with a picture source: create a surface and its
// identity palette from it, then load the same source into that surface
// again, as choosing the picture once more does. The surface runs on the GDI
// path, which needs neither the WinG component nor a display.
#pragma once

#include "palette/pal_id.h"
#include "platform/base/exceptions.h"
#include "surface/dibg.h"

namespace vandrel::fuzzing {

inline void CreateAndReload(const CString& name, int kind) {
    static const bool started = [] {
        CDibG::InitWinG("Fuzzing", TRUE, CDibG::kTopDown);
        return true;
    }();
    (void)started;
    CPalId pal;
    CDibG surface;
    try {
        surface.Create(name, &pal, kind);
        surface.Load(name, &pal, kind);
        // A refused source raises; a sound one leaves a whole surface.
        if (!surface.IsCreated()) {
            __builtin_trap();
        }
    } catch (const CException&) {
        // Refusing the source is the program's answer to bad bytes.
    }
}

}  // namespace vandrel::fuzzing
