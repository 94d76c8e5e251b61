#pragma once

#include "ChromeButton.h"

class QHBoxLayout;
class QVBoxLayout;

namespace velmora {

class Keycap;
class OneLineLabel;
class PlainParagraph;

// One of the home screen's two ways in: a large card with a row of preview tiles and a keycap
// label at the top, then its title, a subtitle of up to two lines and a count line with an arrow.
// The whole card is one button (`clicked()`): a screen reader hears its title as the name and the
// subtitle and count line as its description. The keycap is a label only.
class EntryModeCard final : public ChromeButton {
    Q_OBJECT
public:
    // The card takes ownership of `preview`.
    EntryModeCard(QWidget *preview, QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &subtitle, const QString &meta);
    void setShortcut(const QString &shortcut);
    // Compact: the pinned panel's smaller paddings and type.
    void setCompact(bool compact);

    QString subtitle() const;
    QString meta() const;
    QString shortcut() const;
    QWidget *preview() const { return m_preview; }
    // The card's rounded rectangle as last painted, in the card's coordinates: it grows a little
    // about its centre as the hover eases in.
    QRectF paintedOutline() const { return m_paintedOutline; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;
    qreal outlineRadius() const override;

private:
    void hoverChanged(qreal value);
    void applyMetrics();

    QWidget *m_preview;
    Keycap *m_keycap;
    OneLineLabel *m_title;
    PlainParagraph *m_subtitle;
    OneLineLabel *m_meta;
    QVBoxLayout *m_column;
    bool m_compact = false;
    QRectF m_paintedOutline;
};

} // namespace velmora
