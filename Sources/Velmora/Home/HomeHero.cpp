/*
 * Paints the icon itself and leaves the two lines of text to child labels in a column. The icon is
 * loaded once, at construction, and paintEvent fits it into iconRect, the space the column keeps
 * free above the title. Fading takes two paths, both set by setOpacity: the painter's opacity for
 * the icon and a reduced alpha in the labels' colours.
 */
#include "HomeHero.h"

#include "AppBundleIcon.h"
#include "OneLineLabel.h"
#include "VT.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr int iconSize = 64;
}

HomeHero::HomeHero(QWidget *parent)
    : QWidget(parent)
    , m_icon(appIconImage())
    , m_title(new OneLineLabel(QString(), QFont(), VT::textPrimary(), this))
    , m_subtitle(new OneLineLabel(QString(), QFont(), VT::textSecondary(), this))
{
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The icon is not a layout item, so its 64 points and a gap of 11 are reserved by hand.
    // iconRect relies on this space being at the very top.
    column->addSpacing(iconSize + 11);
    column->addWidget(m_title);
    column->addSpacing(4);
    column->addWidget(m_subtitle);
}

void HomeHero::setTexts(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
}

void HomeHero::setFonts(const QFont &title, const QFont &subtitle)
{
    m_title->setTextFont(title);
    m_subtitle->setTextFont(subtitle);
}

void HomeHero::setOpacity(qreal opacity)
{
    m_opacity = std::clamp<qreal>(opacity, 0, 1);
    // The alpha starts from the theme colour each time, not from the label's current one, so
    // repeated calls do not add up: 0.5 set twice is still half.
    m_title->setColor(VT::withOpacity(VT::textPrimary(), VT::textPrimary().alphaF() * m_opacity));
    m_subtitle->setColor(VT::withOpacity(VT::textSecondary(), VT::textSecondary().alphaF() * m_opacity));
    update();
}

QString HomeHero::title() const
{
    return m_title->text();
}

QString HomeHero::subtitle() const
{
    return m_subtitle->text();
}

QRect HomeHero::iconRect() const
{
    return QRect((width() - iconSize) / 2, 0, iconSize, iconSize);
}

void HomeHero::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = iconRect();
    QSizeF drawn = m_icon.deviceIndependentSize();
    // An icon that is not square keeps its shape and is centred: 128 by 96 pixels at ratio 2 is
    // drawn 64 by 48, starting 8 points down.
    drawn.scale(frame.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(frame.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn), m_icon);
}

QImage HomeHero::appIconImage()
{
    const int pixels = iconSize * 2;
    QImage image;
    const QString bundledPath = QCoreApplication::applicationDirPath() + QStringLiteral("/AppIcon.icns");
    if (QFileInfo(bundledPath).isFile())
        image = QImageReader(bundledPath).read();
    // A failed read also leaves the image null, so this covers an unreadable icon file as well as
    // an absent one.
    if (image.isNull() && !QGuiApplication::windowIcon().isNull())
        image = QGuiApplication::windowIcon().pixmap(pixels, pixels).toImage();
    if (image.isNull())
        return AppBundleIcon::genericIcon(pixels);
    image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At ratio 2 the 128 pixels count as 64 points, which keeps the icon sharp on a high-density
    // screen.
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace velmora
