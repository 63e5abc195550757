/*
 * Maps each RenderPath to its row kernel and decides which paths this build and this CPU can run.
 * KernelOf turns a path into a detail::FrameKernel, and IsRenderPathSupported checks both the
 * build flags and the CPU. FastestRenderPath walks kAllRenderPaths and keeps the last path that is
 * supported. RenderFrameWithPath checks support before handing its kernel to
 * detail::RenderWithKernel. RenderFrame resolves the fastest kernel once and reuses it for every
 * frame.
 */
#include "engine/render_paths.h"

#include "engine/frame_driver.h"
#include "engine/kernels/frame_kernels.h"

#include <stdexcept>

namespace vandrel::engine {

namespace {

detail::FrameKernel KernelOf(RenderPath path) {
    switch (path) {
#if VANDREL_ENGINE_X86_PATHS
        case RenderPath::kAvx512Vbmi:
            return detail::RenderRowsAvx512Vbmi;
        case RenderPath::kAvx2:
            return detail::RenderRowsAvx2;
#else
        case RenderPath::kAvx512Vbmi:
        case RenderPath::kAvx2:
            break;
#endif
#if VANDREL_ENGINE_NEON_PATH
        case RenderPath::kNeon:
            return detail::RenderRowsNeon;
#else
        case RenderPath::kNeon:
            break;
#endif
        case RenderPath::kScalar:
            return detail::RenderRowsScalar;
    }
    // A path ends up here when its case was compiled out. The preprocessor branches match those in
    // IsRenderPathSupported, so a path that passed that check never throws here.
    throw std::invalid_argument("render path not built");
}

}  // namespace

bool IsRenderPathSupported(RenderPath path) {
    switch (path) {
        case RenderPath::kScalar:
            return true;
#if VANDREL_ENGINE_X86_PATHS
        // The checks include the operating system's consent to save the wide
        // registers, not only the CPU's feature bits.
        case RenderPath::kAvx2:
            return __builtin_cpu_supports("avx2");
        case RenderPath::kAvx512Vbmi:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vbmi");
#else
        case RenderPath::kAvx2:
        case RenderPath::kAvx512Vbmi:
            return false;
#endif
        // Every 64-bit ARM processor has Advanced SIMD.
        case RenderPath::kNeon:
            return VANDREL_ENGINE_NEON_PATH != 0;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

RenderPath FastestRenderPath() {
    // Listed slowest first, so the last one the CPU can run wins.
    RenderPath fastest = RenderPath::kScalar;
    // For example, an x86 build on a CPU with AVX2 but no AVX-512 VBMI finds scalar yes, neon no,
    // avx2 yes and avx512vbmi no, so it returns kAvx2.
    for (RenderPath path : kAllRenderPaths) {
        if (IsRenderPathSupported(path)) {
            fastest = path;
        }
    }
    return fastest;
}

std::string_view RenderPathName(RenderPath path) {
    switch (path) {
        case RenderPath::kScalar:
            return "scalar";
        case RenderPath::kNeon:
            return "neon";
        case RenderPath::kAvx2:
            return "avx2";
        case RenderPath::kAvx512Vbmi:
            return "avx512vbmi";
    }
    // Reached only for a value outside the four enumerators.
    return "unknown";
}

void RenderFrameWithPath(RenderPath path, std::span<const std::int32_t, kWaveEntries> wave,
                         std::uint32_t colPhase, std::uint32_t rowPhase, MemoryRowOrder order,
                         RowAccessor destRow) {
    // The check comes first because KernelOf alone would return any kernel this build contains,
    // even one whose instructions the CPU lacks.
    if (!IsRenderPathSupported(path)) {
        throw std::invalid_argument("render path not supported on this CPU");
    }
    detail::RenderWithKernel(KernelOf(path), wave, colPhase, rowPhase, order, destRow);
}

void RenderFrame(std::span<const std::int32_t, kWaveEntries> wave, std::uint32_t colPhase,
                 std::uint32_t rowPhase, MemoryRowOrder order, RowAccessor destRow) {
    // The CPU does not change while we run: choose once, then every frame is
    // one indirect call.
    static const detail::FrameKernel kFastest = KernelOf(FastestRenderPath());
    // kFastest is initialised on the first call, once even with concurrent callers, by the
    // language's rule for function-local statics. KernelOf cannot throw there, because
    // FastestRenderPath returns only a supported path, kScalar at worst.
    detail::RenderWithKernel(kFastest, wave, colPhase, rowPhase, order, destRow);
}

}  // namespace vandrel::engine
