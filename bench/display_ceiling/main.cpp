// The ceiling of the display path: shows one fixed picture as often as it
// can for a given time, each frame a synchronous repaint of the whole picture
// as the program's benchmarks do it, and prints the frame rate. The
// program's own frame rates are read against this figure on the same display,
// with the picture at the size of the program's frame (512 x 512 unless
// told), in the window's pixels: on a high-density screen the picture has the
// screen's device pixels, so like is compared with like.
// With --in-window the picture sits in the middle of a maximised window, as
// the program's frame sits in its main window, instead of being a window of
// its own. The place matters on an X server that draws in memory (Xvfb): it
// shows a window's whole rows with one memory copy, and any other area
// through a general blit that is slower on small pictures.
// Usage: vandrel_display_ceiling [--seconds N] [--width W] [--height H]
//        [--in-window] [Qt options such as -platform]
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QScreen>
#include <QWindow>
#include <cstdio>

#include "bench/display_ceiling/ceiling_view.h"

namespace {

constexpr int kExposeTimeoutMs = 10000;
// How long a shown window is left to the window manager, which may still
// place and size it after it is first exposed.
constexpr int kSettleMs = 300;

// A window that is not yet exposed drops its repaints, which would make the
// figure meaningless; waits, bounded, until the display shows it and the
// window manager is done with it.
bool WaitUntilShown(const QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kExposeTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            QElapsedTimer settling;
            settling.start();
            while (settling.elapsed() < kSettleMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            }
            return handle->isExposed();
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
    const QCommandLineOption inWindowOption(
        "in-window", "Shows the picture in the middle of a maximised window.");
    parser.addOptions({secondsOption, widthOption, heightOption, inWindowOption});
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
    const bool inWindow = parser.isSet(inWindowOption);
    QWidget host;
    // Declared after its host, so that it leaves the host before the host goes.
    vandrel::bench::CeilingView view(QSize(width, height), ratio);
    QWidget& window = inWindow ? host : view;
    window.setWindowTitle("Display ceiling");
    if (inWindow) {
        auto* layout = new QHBoxLayout(&host);
        layout->addWidget(&view, 0, Qt::AlignCenter);
        host.showMaximized();
    } else {
        view.show();
    }
    if (!WaitUntilShown(window)) {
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
    std::printf("picture: %d x %d at device pixel ratio %g%s\n", width, height, ratio,
                inWindow ? ", in a window" : "");
    std::printf("frames per second: %.0f\n", static_cast<double>(frames) / elapsedSeconds);
    return 0;
}
