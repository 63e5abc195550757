// The ceiling of the display path: shows one fixed picture as often as it
// can for a given time, each frame a synchronous repaint of the whole picture
// as the program's benchmarks do it, and prints the frame rate. The
// program's own frame rates are read against this figure on the same display,
// with the picture at the size of the program's frame (512 x 512 unless
// told), in the window's pixels: on a high-density screen the picture has the
// screen's device pixels, so like is compared with like.
// Usage: vandrel_display_ceiling [--seconds N] [--width W] [--height H]
//        [Qt options such as -platform]
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>

#include "bench/display_ceiling/ceiling_view.h"

namespace {

constexpr int kExposeTimeoutMs = 10000;

// A window that is not yet exposed drops its repaints, which would make the
// figure meaningless; waits, bounded, until the display shows it.
bool WaitUntilExposed(QWidget& view) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kExposeTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QWindow* window = view.windowHandle();
        if (window != nullptr && window->isExposed()) {
            return true;
        }
    }
    return false;
}

bool WholeNumber(const QString& text, int low, int high, int& value) {
    bool valid = false;
    value = text.toInt(&valid);
    return valid && value >= low && value <= high;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows a picture as often as the display allows.");
    parser.addHelpOption();
    const QCommandLineOption secondsOption("seconds", "How long to run (default 1).", "N", "1");
    const QCommandLineOption widthOption("width", "Picture width (default 512).", "W", "512");
    const QCommandLineOption heightOption("height", "Picture height (default 512).", "H", "512");
    parser.addOptions({secondsOption, widthOption, heightOption});
    parser.process(app);
    int seconds = 0;
    int width = 0;
    int height = 0;
    if (!WholeNumber(parser.value(secondsOption), 1, 3600, seconds) ||
        !WholeNumber(parser.value(widthOption), 1, 8192, width) ||
        !WholeNumber(parser.value(heightOption), 1, 8192, height)) {
        std::fprintf(stderr, "--seconds takes 1 to 3600, --width and --height 1 to 8192\n");
        return 2;
    }

    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    vandrel::bench::CeilingView view(QSize(width, height), ratio);
    view.setWindowTitle("Display ceiling");
    view.show();
    if (!WaitUntilExposed(view)) {
        std::fprintf(stderr, "the window was not shown within %d ms\n", kExposeTimeoutMs);
        return 1;
    }

    const QRect whole(0, 0, width, height);
    const qint64 budgetMs = qint64{seconds} * 1000;
    long long frames = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < budgetMs) {
        view.repaint(whole);
        ++frames;
    }
    const double elapsedSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf("frames: %lld in %.3f seconds\n", frames, elapsedSeconds);
    std::printf("picture: %d x %d at device pixel ratio %g\n", width, height, ratio);
    std::printf("frames per second: %.0f\n", static_cast<double>(frames) / elapsedSeconds);
    return 0;
}
