/*
 * Maps a blit path to its row kernels and says which paths this build and processor can run. Each
 * kernel getter checks IsBlitPathSupported first and falls back to the scalar kernel, so a caller
 * may pass any path. FastestBlitPath walks kAllBlitPaths with the same check, and RowKernelsOf
 * bundles the three getters' choices for one path.
 */
#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi {

// Scalar always runs; the x86 paths are checked at run time, and NEON only by whether this build
// compiled it in.
bool IsBlitPathSupported(BlitPath path) {
    switch (path) {
        case BlitPath::kScalar:
            return true;
#if VANDREL_X86_ROW_PATHS
        // These checks include the operating system's consent to save the
        // wide registers, not only the CPU's feature bits.
        case BlitPath::kAvx2:
            return __builtin_cpu_supports("avx2");
        case BlitPath::kAvx512Vbmi:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vbmi");
#else
        case BlitPath::kAvx2:
        case BlitPath::kAvx512Vbmi:
            return false;
#endif
        // Every 64-bit ARM processor has Advanced SIMD.
        case BlitPath::kNeon:
            return VANDREL_NEON_ROW_PATH != 0;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

BlitPath FastestBlitPath() {
    BlitPath fastest = BlitPath::kScalar;
    // The last supported path in kAllBlitPaths wins, so that list's order decides which path is
    // taken; with none supported, scalar stays.
    for (BlitPath path : kAllBlitPaths) {
        if (IsBlitPathSupported(path)) {
            fastest = path;
        }
    }
    return fastest;
}

std::string_view BlitPathName(BlitPath path) {
    switch (path) {
        case BlitPath::kScalar:
            return "scalar";
        case BlitPath::kNeon:
            return "neon";
        case BlitPath::kAvx2:
            return "avx2";
        case BlitPath::kAvx512Vbmi:
            return "avx512vbmi";
    }
    return "unknown";
}

DoubleRowKernel DoubleRowKernelOf(BlitPath path) {
    // Checked first, so a kernel compiled into the build never runs on a processor that lacks its
    // instructions.
    if (!IsBlitPathSupported(path)) {
        return detail::DoubleRowScalar;
    }
    switch (path) {
#if VANDREL_X86_ROW_PATHS
        case BlitPath::kAvx2:
            return detail::DoubleRowAvx2;
        case BlitPath::kAvx512Vbmi:
            return detail::DoubleRowAvx512Vbmi;
#endif
#if VANDREL_NEON_ROW_PATH
        case BlitPath::kNeon:
            return detail::DoubleRowNeon;
#endif
        // Covers kScalar and any path whose kernel this build left out.
        default:
            return detail::DoubleRowScalar;
    }
}

LookUpRowKernel LookUpRowKernelOf(BlitPath path) {
    if (!IsBlitPathSupported(path)) {
        return detail::LookUpRowScalar;
    }
    switch (path) {
#if VANDREL_X86_ROW_PATHS
        case BlitPath::kAvx2:
            return detail::LookUpRowAvx2;
        case BlitPath::kAvx512Vbmi:
            return detail::LookUpRowAvx512Vbmi;
#endif
#if VANDREL_NEON_ROW_PATH
        case BlitPath::kNeon:
            return detail::LookUpRowNeon;
#endif
        default:
            return detail::LookUpRowScalar;
    }
}

StretchRowKernel StretchRowKernelOf(BlitPath path) {
    if (!IsBlitPathSupported(path)) {
        return detail::StretchRowScalar;
    }
    switch (path) {
#if VANDREL_X86_ROW_PATHS
        case BlitPath::kAvx2:
            return detail::StretchRowAvx2;
        case BlitPath::kAvx512Vbmi:
            return detail::StretchRowAvx512;
#endif
#if VANDREL_NEON_ROW_PATH
        case BlitPath::kNeon:
            return detail::StretchRowNeon;
#endif
        default:
            return detail::StretchRowScalar;
    }
}

// All three kernels share the same support check, so they fall back to scalar together.
RowKernels RowKernelsOf(BlitPath path) {
    return {DoubleRowKernelOf(path), LookUpRowKernelOf(path), StretchRowKernelOf(path)};
}

}  // namespace vandrel::gdi
