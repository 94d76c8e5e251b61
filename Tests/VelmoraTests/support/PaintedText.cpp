/*
 * Renders a widget into a paint device whose engine discards shapes and pixmaps and appends the
 * string of each text item it is handed. The device owns the engine and the engine holds the text,
 * so the result is read once render() has returned. Graphics effects that are on in the widget
 * tree are switched off before the render and on again after it, which leaves the widget as it
 * was.
 */
#include "PaintedText.h"

#include <QGraphicsEffect>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace velmora {

namespace {

// Keeps the text items and draws nothing else.
class TextRecordingEngine final : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating missing ones, which could turn text into
    // paths or images before it reaches drawTextItem().
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { text += item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QString text;
};

class TextRecordingDevice final : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    QString text() const { return m_engine.text; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres at 96 dpi, 25.4 / 96 in whole numbers: 192 pixels give 192 * 254 / 960 = 50.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

} // namespace

QString paintedText(QWidget *widget)
{
    // An effect (a drop shadow) draws its widget through a pixmap, which would hide the text:
    // switched off while recording.
    QList<QGraphicsEffect *> effects;
    // findChildren() searches the whole subtree but leaves out the widget itself, hence the
    // append.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.append(widget);
    for (QWidget *w : std::as_const(widgets)) {
        // Only effects that are on are collected, so one that was already off stays off
        // afterwards.
        if (QGraphicsEffect *effect = w->graphicsEffect(); effect && effect->isEnabled()) {
            effect->setEnabled(false);
            effects.append(effect);
        }
    }
    TextRecordingDevice device(widget->size());
    widget->render(&device);
    for (QGraphicsEffect *effect : effects)
        effect->setEnabled(true);
    return device.text();
}

} // namespace velmora
