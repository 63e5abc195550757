// A widget that shows one fixed picture the way the program's painted windows
// show their frames: a 32-bit image drawn in paintEvent, so that repainting
// it costs what the display path costs and nothing else. The image has the
// screen's device pixel ratio and one pixel per device pixel, so that it is
// drawn unscaled on a high-density screen too.
#pragma once

#include <QImage>
#include <QWidget>

namespace vandrel::bench {

class CeilingView final : public QWidget {
public:
    // `size` in the window's own pixels; `devicePixelRatio` the screen's.
    CeilingView(QSize size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

}  // namespace vandrel::bench
