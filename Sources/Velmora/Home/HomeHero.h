#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

class OneLineLabel;

// The top of the home screen: the program's own icon (64 points), its name and a one-line
// subtitle, centred. It draws through no effect (it fades by its own opacity), and its icon's
// glow and shadow, which reach past its bounds, are painted by the screen behind it at
// `iconRect()`.
class HomeHero final : public QWidget {
    Q_OBJECT
public:
    explicit HomeHero(QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &subtitle);
    void setFonts(const QFont &title, const QFont &subtitle);
    // 0 (hidden) to 1 (fully shown).
    void setOpacity(qreal opacity);
    QString title() const;
    QString subtitle() const;
    qreal opacity() const { return m_opacity; }
    QRect iconRect() const;
    const QImage &icon() const { return m_icon; }

    // The program's icon: "AppIcon.icns" beside the executable (the application's own bundle
    // folder on this platform), else the application's window icon, else the generic app icon.
    static QImage appIconImage();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_icon;
    OneLineLabel *m_title;
    OneLineLabel *m_subtitle;
    qreal m_opacity = 1;
};

} // namespace velmora
