#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

class OneLineLabel;

// The top of the home screen: the program's own icon (64 points, with its shadow), its name and
// a one-line subtitle, centred. The soft glow around the icon is painted by the screen behind it
// (it reaches past the hero's bounds); `iconCenter()` says where.
class HomeHero final : public QWidget {
    Q_OBJECT
public:
    explicit HomeHero(QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &subtitle);
    void setFonts(const QFont &title, const QFont &subtitle);
    QString title() const;
    QString subtitle() const;
    QPoint iconCenter() const;

    // The program's icon: "AppIcon.icns" beside the executable (the application's own bundle
    // folder on this platform), else the application's window icon, else the generic app icon.
    static QImage appIconImage();

private:
    QWidget *m_icon;
    OneLineLabel *m_title;
    OneLineLabel *m_subtitle;
};

} // namespace velmora
